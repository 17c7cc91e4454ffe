/*
 * Builds the sliding bar and dresses the tabs and option cards that go with it. AddBar leaves the
 * bar below the screen, with one tween to bring it in and one to take it out, while the other
 * functions only work out places or decorate objects that the caller has made.
 */
#include "content/earcare/decoration/bar.h"

#include "content/kit/widgets.h"

namespace content::earcare {
namespace {

constexpr float kShownY = -Screen::kHeight / 2;
/// Room for what stands on the bar's top edge.
constexpr float kHeadroom = 190;

}  // namespace

Sprite DecorationArt(std::string_view name) { return Sprite("earcare/decoration/" + std::string(name)); }

GameObject& AddBar(GameObject& canvas, std::string name, float height) {
    // A bar 200 high hides 390 below its shown place, which also takes the tabs above its top edge
    // out of sight.
    const float hiddenY = kShownY - height - kHeadroom;
    GameObject& bar = canvas.AddChild(std::move(name), {0, hiddenY});

    // Its sides and foot lie beyond the screen, so only the top edge shows, also when the slide overshoots.
    constexpr float kBelow = 110;
    // For a height of 200 the panel is 310 tall around y 45, so it reaches from -110 to exactly
    // 200.
    kit::AddPicture(bar, Sprite("kit/ui/panel"), {0, (height - kBelow) / 2}, {860, height + kBelow}).catchesTouches =
        true;

    auto& group = bar.Add<CanvasGroup>();
    bar.Add<AuthoredTween>("Start", [&group, hiddenY](GameObject& self) {
        // Set again at each start, because "End" leaves the bar deaf to touches.
        group.catchesTouches = true;
        return Tween::LocalMoveY(self, kShownY, 0.45f).From(hiddenY).SetDelay(0.15f).SetEase(Ease::OutBack);
    });
    bar.Add<AuthoredTween>("End", [&group, hiddenY](GameObject& self) {
        group.catchesTouches = false;
        return Tween::LocalMoveY(self, hiddenY, 0.5f).SetEase(Ease::InBack);
    });
    return bar;
}

Vec2 TabPlace(int index, float barHeight) { return {-276 + 134 * index, barHeight + 46}; }

Vec2 NextPlace(float barHeight) { return {270, barHeight + 68}; }

void DressTab(TrelvicNew::SelectionTab& tab, Sprite picture, bool open) {
    GameObject& object = tab.gameObject();
    object.Add<Image>(std::move(picture));
    object.Add<Button>();
    tab.activeIcon = object.AddChild("Open");
    tab.tickIcon = kit::AddPicture(object, kit::Icon("done"), {38, 42}, {56, 56}).gameObject().SetActive(false);
    kit::PopIn(*tab.tickIcon);

    // Shown open first, so that the halo is measured on the tab as it is when open; only then does
    // the tab take the state asked for.
    tab.ShowOpen(true);
    kit::AddPicture(*tab.activeIcon, Sprite("kit/ui/highlight"), {}, object.RectSize() + Vec2(6, 6));
    tab.ShowOpen(open);
}

Image& DressOption(TrelvicNew::SelectionOption& option, Vec2 size, Sprite picture, Vec2 pictureSize) {
    GameObject& object = option.gameObject().SetRectSize(size);
    object.Add<Image>(kit::Toned("kit/ui/card", kit::Tone::Cream));
    object.Add<Button>();

    Image& shown = object.AddChild("Picture", {0, 6}).SetRectSize(pictureSize).Add<Image>(std::move(picture));
    shown.preserveAspect = true;
    option.active = kit::AddPicture(object, Sprite("kit/ui/highlight"), {0, 3}, size + Vec2(4, 0)).gameObject();
    option.active->SetActive(false);
    return shown;
}

}  // namespace content::earcare
