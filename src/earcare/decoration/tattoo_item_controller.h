#pragma once

#include "earcare/decoration/color_painting.h"
#include "earcare/decoration/tattoo_controller.h"

namespace TrelvicNew {

/// The skin's side of the tattoo module, which stays when the panels have gone.
class TattooItemController : public Component {
public:
    /// The newest.
    static inline Handle<TattooItemController> Instance;

    /// Size and rotation act on the parent, which carries the stencil (the base), the tattoo and its mask.
    Handle<GameObject> earTattooParent, neckTattooParent;
    Handle<SpriteRenderer> earTattooBase, neckTattooBase, earTattoo, neckTattoo;
    Handle<SpriteMask> earTattooMask, neckTattooMask;
    Vec3 earCameraPos, neckCameraPos;
    float earCameraSize = 0, neckCameraSize = 0;
    /// The framing to go back to.
    float cameraSize = 0;
    Vec3 cameraPosition;
    /// The painters of the area being worked.
    Handle<ColorPainting> colorPainting;
    Handle<GlitterAndTexturePainting> glitterAndTexturePainting;

    /// The ear's or the neck's share of the fields above.
    struct Area {
        Handle<GameObject> parent;
        Handle<SpriteRenderer> stencil, tattoo;
        Handle<SpriteMask> mask;
        Vec3 cameraPos;
        float cameraSize;
    };
    Area AreaOf(TattooType type) const;
    Area WorkedArea() const { return AreaOf(TattooController::Instance->tattooType); }

    void OnCreate() override { Instance = *this; }
    void ShowEarTattoo(const Sprite& baseLayer, const Sprite& tattoo) { Show(TattooType::Ear, baseLayer, tattoo); }
    void ShowNeckTattoo(const Sprite& baseLayer, const Sprite& tattoo) { Show(TattooType::Neck, baseLayer, tattoo); }
    void StartPainting();
    void StopPainting();
    void ResetCameraPos();

private:
    void Show(TattooType type, const Sprite& baseLayer, const Sprite& tattoo);
};

}  // namespace TrelvicNew
