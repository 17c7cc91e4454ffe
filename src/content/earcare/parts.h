#pragma once

#include <functional>
#include <optional>
#include <string>

#include "content/earcare/layout.h"
#include "content/kit/kit.h"
#include "earcare/tools/cover.h"

// What the tools' steps are made of.
namespace content::earcare {

/// So many pixels to the right and up, in world units.
constexpr Vec2 By(float right, float up) { return {right * kPx, up * kPx}; }

inline Sprite Mess(const std::string& name) { return Sprite("earcare/mess/" + name); }
inline Sprite Mess(const std::string& name, const Client& client) { return Mess(name + "_" + client.name); }
inline Sprite Oddment(const std::string& name) { return Sprite("earcare/oddments/" + name); }
/// A tool or a hint, which is drawn for another camera, at `size` times its size on its sheet.
inline Sprite Prop(const Sprite& sprite, float size) { return sprite.Scaled(size * 128 * kPx); }

void EveryFrame(GameObject& object, std::function<void()> work);
/// Runs `work` once, in the first frame in which `condition` holds.
void Cue(GameObject& object, std::function<bool()> condition, std::function<void()> work);

// Targets.

/// An empty object at a target's place, on the ear if it is there, named with the index that the rules read.
GameObject& AddHolder(GameObject& item, int index, Vec2 spot);
SpriteRenderer& AddLayer(GameObject& parent, std::string name, Sprite sprite, int sortingOrder, Vec2 at = {});
/// Gives it the tag and a box that is off until its activity starts.
GameObject& MakeTarget(GameObject& object, std::string tag, Vec2 size = By(76, 76));
/// A hidden, pulsing ring that marks where the tool is wanted.
GameObject& AddMark(GameObject& parent, Vec2 at = {}, float size = 1);
/// Twinkles at the holder once the layer has faded, been hidden or been carried away.
void SparkleWhenGone(GameObject& holder, SpriteRenderer& layer);
/// Makes the objects throb while the parameter is anything but 0, or a value that the caller has other plans for.
Animator& AddThrob(GameObject& host, std::string_view parameter, const std::vector<GameObject*>& objects,
                   float swell = 1.08f, std::optional<TrelvicNew::EarsAnimations> except = {});
/// A hidden parent of markers at these world points.
GameObject& AddMarkers(GameObject& module, const std::vector<Vec2>& points, const std::string& tag);

// Tools.

/// The zoom on one target, and the camera's place for it.
inline constexpr float kCloseUp = 10.5f;
Vec2 CloseUpOn(Vec2 spot);

struct ToolArt {
    /// Upright, with a point named "tip".
    Sprite sprite;
    float size = 0.8f;
    /// Degrees to the left. Nearly upright, the tip reaches the whole ear wherever the finger holds the tool.
    float tilt = 20;
    /// How far the tip reaches, in pixels.
    float reach = 24;
    /// Where the tip rests: clear of every target.
    Vec2 rest = Px(545, 968);

    /// A sprite in register with the tool's own, ready for its picture.
    Sprite Fitted(const Sprite& part) const { return Prop(part.PivotedAt(sprite.Point("tip")), size); }
    TrelvicNew::Berth Berth() const { return {{rest + By(90, -560)}, {rest}}; }
};

/// A tool that is held flat in the hand, such as the soap.
ToolArt PadArt(Sprite sprite);

struct ToolBody {
    /// It stands at the tip, and takes the presses.
    GameObject& object;
    /// For clips to move; the picture is under it.
    GameObject& art;
    SpriteRenderer& picture;
};

ToolBody AddToolBody(GameObject& module, const ToolArt& art);
/// The tool's tip, with its collider, and a hint to drag it to `firstTarget`.
GameObject& AddTip(TrelvicNew::ToolController& controller, const ToolArt& art, Vec2 firstTarget);

template <class Controller, class Trigger>
struct Tool : ToolBody {
    Controller& controller;
    Trigger& trigger;
};

template <class Controller, class Trigger>
Tool<Controller, Trigger> AddTool(GameObject& module, const ToolArt& art, const std::string& tag, Vec2 firstTarget) {
    const ToolBody body = AddToolBody(module, art);
    auto& controller = body.object.Add<Controller>();
    auto& trigger = AddTip(controller, art, firstTarget).template Add<Trigger>();
    trigger.toolTag = tag;
    return {body, controller, trigger};
}

template <class Positions>
Positions& AddPositions(GameObject& module, const ToolArt& art) {
    auto& positions = module.Add<Positions>();
    positions.toolDefaultPosition = art.Berth().away;
    positions.toolStartPosition = art.Berth().rest;
    return positions;
}

/// Makes the tool's strokes, `width` pixels wide, a mask for those sorting orders.
void LetDraw(TrelvicNew::StrokeController& controller, GameObject& nozzle, float width, OrderRange orders);

/// Makes a sweep's glove, shown again after a let-go, go over what is left of the area: from the spot nearest the
/// tool's nozzle to the next nearest, and so on, along the way the finger takes for the nozzle to pass over them.
void SweepOverWhatIsLeft(GameObject& hint, TrelvicNew::StrokeController& controller,
                         TrelvicNew::MarkerTrigger& trigger);

/// An animator that stands still until the rules enable it.
Animator& AddHeldClip(GameObject& object, Clip clip);

}  // namespace content::earcare
