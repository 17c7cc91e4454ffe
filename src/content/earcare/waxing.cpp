/*
 * Wax is spread over hair with a spatula and then pulled off, by strips on the outer areas and by
 * a stick in the canal. The ear halves build the later stages in advance, leave them inactive and
 * put handles to them in a data component. The tool halves share AddSpatula, which also sets up
 * the pot, and lay markers for the spatula to pass over. Both kinds of strip finish by calling
 * OnWaxAnimationCompleted on their WaxingAnimationEvent. In the canal the spatula's controller is
 * given the hidden stick, so AddWaxStick has to come after AddSpatula.
 */
#include "earcare/tools/waxing.h"

#include "content/earcare/parts.h"
#include "content/earcare/steps.h"
#include "earcare/pagecurl/waxing_animation.h"

namespace content::earcare {
namespace {

using namespace TrelvicNew;

constexpr const char* kMarker = "WaxMarker";
constexpr const char* kPlug = "WaxPlug";

/// In pixels.
constexpr Vec2 kStripSize{104, 212};
/// From the canal to the middle of the wax that fills it.
constexpr Vec2 kCanalWax = By(14, 0);

std::vector<Vec2> Grid(Vec2 centre, int columns, int rows, Vec2 pitch) {
    std::vector<Vec2> points;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Dividing by 2.0f keeps the grid centred for even counts as well: 3 columns give -1,
            // 0 and 1, while 4 give -1.5 to 1.5. Integer division would push an even grid off its
            // centre. A count of zero gives an empty list.
            points.push_back(centre + Vec2(column - (columns - 1) / 2.0f, row - (rows - 1) / 2.0f) * pitch);
        }
    }
    return points;
}

// The tool, its position data and the sweep hint each call this, which keeps them on one rest
// position.
ToolArt SpatulaArt() { return {.sprite = Sprite("kit/tools/wax_spatula"), .reach = 30, .rest = Px(560, 985)}; }

/// The spatula and its pot. `load` is given the wax on the spatula.
template <class Controller, class Trigger>
Tool<Controller, Trigger> AddSpatula(GameObject& module, WaxingPositionData& positions, Vec2 firstArea,
                                     Handle<GameObject> Controller::*load) {
    const ToolArt art = SpatulaArt();
    const auto tool = AddTool<Controller, Trigger>(module, art, kMarker, firstArea);
    LetDraw(tool.controller, tool.trigger.gameObject(), 100, {order::kWax, order::kWax});
    // The member pointer picks the controller's field to fill: waxLayer for the outer areas,
    // stickLayer for the canal. The wax on the spatula starts hidden.
    tool.controller.*load =
        AddLayer(tool.picture.gameObject(), "Wax", art.Fitted(Sprite("kit/tools/wax_load")), order::kTool + 1)
            .gameObject()
            .SetActive(false);

    const Sprite pot = Prop(Sprite("kit/tools/wax_pot"), 0.9f);
    const Vec2 stand = Px(230, 1160), wax = stand + pot.Point("tip");
    // The pot waits beyond the left edge, at x -220, and its start position is at 230. The two
    // animation points are measured from the pot's tip point: first 120 pixels above it, then 22.
    positions.waxBoxDefaultPosition = {Px(-220, 1160)};
    positions.waxBoxStartPosition = {stand};
    positions.toolFirstAnimationPoint = {wax + By(20, 120)};
    positions.toolSecondAnimationPoint = {wax + By(4, 22)};
    tool.controller.waxBox =
        AddLayer(module, "Pot", pot, order::kTool - 2, positions.waxBoxDefaultPosition.position.xy()).gameObject();
    // It is turned over for the dip, and back again.
    tool.object.template Add<Animator>().AddState(
        "dip", Clip(2.5f).Angle(tool.art, {{0.5f, 0}, {1, 140}, {2, 140}, {2.5f, 0}}));
    return tool;
}

GameObject& AddPage(GameObject& book, std::string name, Sprite sprite) {
    GameObject& page = book.AddChild(std::move(name)).SetRectSize(kStripSize).SetRectPivot({0, 0});
    page.Add<CanvasGroup>();
    page.Add<Image>(std::move(sprite));
    return page;
}

/// A strip whose corner is peeled by the finger. It is the right half of a book, and turns over to the left.
void AddCurlingStrip(GameObject& strip, const Client& client) {
    // The book is two strips wide, so its middle is moved left by half a strip. It then spans -156
    // to 52 pixels, and its right half, -52 to 52, lies exactly on the strip.
    GameObject& book = strip.AddChild("Book", By(-kStripSize.x / 2, 0));
    book.Add<Canvas>(Canvas::Mode::World, order::kStrip);
    book.SetLocalScale(kPx).SetRectSize({2 * kStripSize.x, kStripSize.y});
    auto& curl = book.Add<WaxingAnimation>();
    curl.bookPanel = book;
    // This is the foot of the spine, half a strip below the book's middle. Pages have their pivot
    // in the lower left corner, so one placed here covers the right half.
    curl.rightPageTransform = book.AddChild("Right page", {0, -kStripSize.y / 2});
    curl.clippingPlane = book.AddChild("Fold").SetActive(false);
    curl.clippingPlane->Add<RectMask>();
    curl.papers = {{AddPage(book, "Front", Mess("strip")), AddPage(book, "Back", Mess("strip_back", client))}};

    auto& peel = book.Add<AudioSource>("effects/peel");
    auto& corner = book.AddChild("Strip", {kStripSize.x / 2, 0}).SetRectSize(kStripSize).Add<Button>();
    corner.reach = 50;
    corner.squashes = false;
    corner.onRelease.Add([&curl] { curl.OnMouseRelease(); });
    GameObject& hint = kit::AddSwipeHint(strip, "Peel hint", By(36, -84), By(-130, -10)).SetActive(true);
    // The hint doubles as the sign of a first touch. It is tested before it is hidden, so the
    // peeling sound plays on the first press and not on later ones.
    corner.onPress.Add([&curl, &hint, &peel] {
        if (hint.IsActiveSelf()) peel.Play();
        hint.SetActive(false);
        curl.OnMouseDragRightPage();
    });
    auto& event = book.Add<WaxingAnimationEvent>();
    curl.onFlip.Add([&event] { event.OnWaxAnimationCompleted(); });
}

/// A strip that rolls up from its bottom edge for as long as the screen is held.
void AddRollingStrip(GameObject& strip, const Client& client) {
    constexpr float kSeconds = 1.6f;
    const Vec2 half = By(0, kStripSize.y / 2);
    // The front shrinks towards its top edge while the back, hinged at its bottom edge, rides up
    // with the roll. When the front's scale has reached 0.5, its lower edge is at 0, and the back
    // has moved just as far on its way from -106 to 106. Changing the keys of one alone would open
    // a gap or an overlap.
    GameObject& front = AddLayer(strip, "Front", Mess("strip").PivotedAt(half), order::kStrip, half).gameObject();
    GameObject& back =
        AddLayer(strip, "Back", Mess("strip_back", client).PivotedAt(-half), order::kStrip + 1, -half).gameObject();
    // Zero height hides the back until the clip runs; the clip's first key then shows it at 0.08.
    back.SetLocalScale({1, 0, 1});

    auto& event = strip.Add<WaxingAnimationEvent>();
    auto& peel = strip.Add<AudioSource>("effects/peel");
    auto& roll = AddHeldClip(strip, Clip(kSeconds)
                                        .Easing(Ease::InQuad)
                                        .Scale(front, {{0, {1, 1, 1}}, {kSeconds, {1, 0, 1}}})
                                        .Scale(back, {{0, {1, 0.08f, 1}}, {kSeconds, {1, 1, 1}}})
                                        .Position(back, {{0, -half}, {kSeconds, half}})
                                        .At(0.3f, [&peel] { peel.Play(); })
                                        .At(kSeconds, [&event] { event.OnWaxAnimationCompleted(); }));
    GameObject& hint = kit::AddHoldHint(strip, "Hold hint", By(0, -40), kSeconds);
    // The hint returns if the finger lifts halfway, and stays away once the clip is finished.
    EveryFrame(strip, [&hint, &roll] { hint.SetActive(!roll.IsEnabled() && !roll.IsFinished()); });
}

WaxingData::WaxData AddHairyArea(GameObject& holder, const Client& client, bool curls) {
    auto& wax = AddLayer(holder, "Wax", Mess("wax_patch"), order::kWax);
    wax.gameObject().SetActive(false);
    auto& hair = AddLayer(holder, "Hair", Mess("fuzz", client), order::kHair);

    // Wax and hair stay with the holder, while the carrier takes the strip away to the left: 0.3
    // seconds of waiting and 0.65 of movement, 0.95 in all.
    GameObject& carrier = holder.AddChild("Carrier");
    carrier.Add<AuthoredTween>("Move Wax Merge Layer", [](GameObject& self) {
        return Tween::LocalMove(self, By(-620, 160), 0.65f).SetDelay(0.3f).SetEase(Ease::InBack);
    });
    // An inactive strip hides its children too, even the peel hint, which is itself set active.
    GameObject& strip = carrier.AddChild("Wax strip").SetActive(false);
    curls ? AddCurlingStrip(strip, client) : AddRollingStrip(strip, client);
    SparkleWhenGone(holder, hair);
    return {wax, hair.gameObject(), AddMark(holder, {}, 1.7f), strip, carrier};
}

void AddWaxStick(GameObject& module, WaxingInsideEarPositionData& positions, WaxingInsideEarController& spatula,
                 Vec2 canal) {
    const ToolArt art{Sprite("earcare/tools/wax_stick")};
    positions.waxStickDefaultPosition = art.Berth().away;
    positions.waxStickStartPosition = art.Berth().rest;
    positions.waxStickAnimation = {{canal + By(62, -22), 48}, {canal + By(-12, 2), 48}};

    const auto stick = AddTool<WaxingStickController, WaxingStickTrigger>(module, art, kPlug, canal);
    spatula.waxStick = stick.object.SetActive(false);
    stick.controller.waxStick = stick.picture;
    stick.controller.waxStickSprite = art.Fitted(Sprite("earcare/tools/wax_stick_used"));
    // InsideWaxing gives its mask a range of just this one order, which is how the flap can hide
    // the stick. If one changes, the other must follow.
    stick.picture.sortingOrder = order::kStick + 1;
    AddHeldClip(stick.object, Clip(0.6f)
                                  .Loop()
                                  .Angle(stick.art, {{0, 0}, {0.15f, 9}, {0.45f, -9}, {0.6f, 0}})
                                  .Position(stick.art, {{0, {}}, {0.3f, By(4, -12)}, {0.6f, {}}})
                                  .At(0, [] { AnimateEar(EarsAnimations::Level4CottonBud); }));

    // Only a stick on its way in goes behind the flap; one that is dragged over the cheek stays in front.
    Cue(
        module, [stick] { return stick.controller.isDragging && !stick.controller.isDragEnable; },
        [stick] { stick.picture.maskInteraction = MaskInteraction::VisibleOutsideMask; });
    // The picture is compared with the used one handed to the controller above, so the swap to it
    // is what ends the ear animation begun by the held clip.
    Cue(
        module, [stick] { return stick.picture.sprite == stick.controller.waxStickSprite; },
        [] { AnimateEar(EarsAnimations::None); });
}

}  // namespace

Step OuterWaxing(int areas) {
    const auto item = [](GameObject& root, const Visit& visit) {
        auto& data = root.Add<WaxingData>();
        for (int i = 0; i < std::ssize(visit.spots); ++i) {
            data.waxData.push_back(AddHairyArea(AddHolder(root, i, visit.spots[i]), visit, i == 0));
        }
    };
    const auto module = [](GameObject& root, const Visit& visit) {
        auto& positions = AddPositions<WaxingPositionData>(root, SpatulaArt());
        const auto tool =
            AddSpatula<WaxingController, WaxingTrigger>(root, positions, visit.spots[0], &WaxingController::waxLayer);
        tool.controller.waxingTrigger = tool.trigger;
        // The full number of areas, two giving 2, unlike the scrubber's total, which is one less
        // than its spots.
        tool.controller.totalCounter = std::ssize(visit.spots);
        // The wax is spread to and fro over the whole first patch, and the glove shows that, not one touch.
        Destroy(tool.controller.indication);
        std::vector<Vec2> sweep{{}};
        // Six turns zigzag 40 pixels to either side and step down from 100 to -100, which stays
        // inside a strip of 104 by 212. Each is made relative to the spatula's rest, since the
        // hint hangs on the tool.
        for (const Vec2 turn : {By(-40, 100), By(40, 60), By(-40, 20), By(40, -20), By(-40, -60), By(40, -100)})
            sweep.push_back(visit.spots[0] + turn - SpatulaArt().rest);
        tool.controller.indication = kit::AddPathHint(tool.object, "Sweep hint", sweep);
        SweepOverWhatIsLeft(*tool.controller.indication, tool.controller, tool.trigger);
        for (Vec2 area : visit.spots) {
            // One entry for each area, in the same order as waxData. The 21 markers reach 30
            // pixels to the sides and 90 up and down, within the strip's half size of 52 by 106.
            tool.trigger.colliderParents.push_back(AddMarkers(root, Grid(area, 3, 7, By(30, 30)), kMarker));
        }
    };
    return {"Outer waxing", item, module, Room::Strip, areas};
}

Step InsideWaxing() {
    const auto item = [](GameObject& root, const Visit& visit) {
        GameObject& holder = AddHolder(root, 0, visit.spots[0]);
        auto& wax = AddLayer(holder, "Wax", Mess("canal_wax"), order::kWax);
        wax.gameObject().SetActive(false);
        auto& hair = AddLayer(holder, "Hair", Mess("canal_hair", visit), order::kHair);
        SparkleWhenGone(holder, hair);

        // With the mask comes what the stick pulls out, which lies under the wax until then.
        GameObject& flap = holder.AddChild("Flap").SetActive(false);
        flap.Add<SpriteMask>(Mess("canal_mask"), OrderRange{order::kStick + 1, order::kStick + 1});
        GameObject& lump = AddLayer(flap, "Lump", Mess("wax_lump", visit), order::kWax - 1).gameObject().SetTag(kPlug);
        // The handle turns false once the collider is destroyed, and the callback below then hides
        // the mark without a flag of its own.
        const Handle<Collider> untouched = lump.Add<BoxCollider>(By(110, 130), kCanalWax);
        GameObject& mark = AddMark(flap, kCanalWax, 1.3f).SetActive(true);
        EveryFrame(flap, [&mark, untouched] { mark.SetActive(static_cast<bool>(untouched)); });
        root.Add<WaxingInsideEarData>().waxData = {wax, hair.gameObject(), AddMark(holder, kCanalWax, 1.5f), flap};
    };
    const auto module = [](GameObject& root, const Visit& visit) {
        const Vec2 canal = visit.spots[0];
        auto& positions = AddPositions<WaxingInsideEarPositionData>(root, SpatulaArt());
        const auto tool = AddSpatula<WaxingInsideEarController, WaxingInsideEarTrigger>(
            root, positions, canal, &WaxingInsideEarController::stickLayer);
        tool.controller.waxingInsideEarTrigger = tool.trigger;
        // Fifteen markers reach 36 pixels to the sides and 60 up and down. They are centred by
        // kCanalWax, as are the mark and the lump's collider, and not on the canal itself.
        tool.trigger.colliderParents = AddMarkers(root, Grid(canal + kCanalWax, 3, 5, By(36, 30)), kMarker);
        SweepOverWhatIsLeft(*tool.controller.indication, tool.controller, tool.trigger);
        AddWaxStick(root, positions, tool.controller, canal);
    };
    return {"Inside waxing", item, module, Room::Canal, 1};
}

}  // namespace content::earcare
