/*
 * Builds the two last steps on the teeth: pressing the brackets on and snapping the wire into
 * place. Each step has a hidden group, and within it the lower and upper rows come from the same
 * builders, fed with a Row that holds their differences. A waiting animator on each row plays the
 * motion, and its clip ends by calling the event that reports that row as done.
 */
#include "teethlips/teeth/braces.h"

#include "content/teethlips/teeth/surgery.h"
#include "teethlips/teeth/teeth_animation_events.h"

namespace content::teeth {
namespace {

using Events = TeethAnimationEventController;

// Member pointers let one clip builder report to a different event for each row.
struct Row {
    std::string sprites;
    /// 1 for the upper row and -1 for the lower.
    float up;
    const char *wire, *wireHint;
    void (Events::*bracesOn)();
    void (Events::*wireOn)();

    Sprite Part(const char* name) const { return Sprite("teeth/mouth/" + sprites + "_" + name); }
    // The pixel y runs downwards, so the upper row's middle is at -56 and the lower's at 56.
    Vec2 Middle() const { return InMouth({0, up * -56}); }
};

const Row kUpper{"upper",
                 1,
                 BracesWireSwipe::kUpperWire,
                 "Teeth Braces Wire Upper",
                 &Events::OnUpTeethBracesAnimationComplete,
                 &Events::OnUpTeethWireAnimationComplete};
const Row kLower{"lower",
                 -1,
                 BracesWireSwipe::kBottomWire,
                 "Teeth Braces Wire Bottom",
                 &Events::OnBottomTeethBracesAnimationComplete,
                 &Events::OnBottomTeethWireAnimationComplete};

/// A part of the mouth's sheet, where it was drawn.
GameObject& AddOnTeeth(GameObject& parent, std::string name, const Sprite& sprite, int order, float alpha = 1) {
    // The sprite's home counts from the middle of the mouth. Subtracting the parent's world
    // position makes it local: a part due at height -0.5 under a parent at -0.9 gets a local 0.4.
    // This holds only for a parent that is neither scaled nor turned, and that already stands in
    // its place.
    return AddSprite(parent, std::move(name), sprite, InMouth({}) + sprite.Home() - parent.Position().xy(), order,
                     alpha);
}

/// The brackets show faintly until the tray presses them on.
GameObject& AddBracesRow(GameObject& group, const Row& row) {
    GameObject& teeth = group.AddChild(row.sprites + " row", row.Middle());
    AddTargetBox(teeth, {440, 40});
    GameObject& brackets = AddOnTeeth(teeth, "Brackets", row.Part("brackets"), Order::kBraces, 0.3f);
    GameObject& tray = AddSprite(teeth, "Tray", Sprite("teeth/tools/braces"), {0, -0.3}, Order::kTool, 0);
    auto& events = teeth.Add<Events>();
    // The tray rises by 0.35 seconds and squeezes until 0.75. Behind it the brackets go from their
    // faint 0.3 to solid between 0.4 and 0.7, so the change is done before the tray drops and
    // fades. The event waits until 1.3, after the last movement at 1.1.
    AddWaitingAnimator(teeth).AddState(
        "Fit",
        Clip(1.3f)
            .Position(tray, {{0, {0, -0.3}}, {0.35f, {0, -0.06}}, {0.75f, {0, -0.06}}, {1.1f, {0, -0.5}}})
            .Scale(tray, {{0, {1, 1, 1}}, {0.35f, {1.8, 1.15, 1}}, {0.55f, {1.75, 1, 1}}, {0.75f, {1.8, 1.15, 1}}})
            .Alpha(*tray.Get<SpriteRenderer>(), {{0.8f, 1}, {1.1f, 0}})
            .Alpha(*brackets.Get<SpriteRenderer>(), {{0.4f, 0.3f}, {0.7f, 1}})
            .At(1.3f, [&events, done = row.bracesOn] { (events.*done)(); }));
    return teeth;
}

/// The wire waits over the gum, and a tap on that half of the mouth snaps it onto its outline.
GameObject& AddWire(const Surgery& surgery, GameObject& group, const Row& row) {
    GameObject& wire = group.AddChild(row.wire, InMouth({0, row.up * -100}));
    // The box is 196 pixels high around a centre 100 from the mouth's middle, so it spans 2 to 198
    // on its own side. The two halves do not overlap, and a tap picks one wire.
    AddTargetBox(wire, {540, 196});
    GameObject& picture = AddOnTeeth(wire, "Picture", row.Part("wire"), Order::kWire);
    // The fitted place has to be read before the picture is moved away. Waiting is 76 pixels
    // further towards the gum: up for the upper row, down for the lower.
    const Vec3 fitted = picture.LocalPosition(), waiting = fitted + Vec3(0, row.up * 76 * kPixel);
    picture.SetLocalPosition(waiting);
    kit::PopIn(picture);
    auto& events = wire.Add<Events>();
    // The wire reaches its outline at 0.7 seconds, and the row is reported 0.2 seconds later, once
    // the bounce is over.
    AddWaitingAnimator(wire).AddState("Thread", Clip(0.9f)
                                                    .Easing(Ease::OutBounce)
                                                    .Position(picture, {{0, waiting}, {0.7f, fitted}})
                                                    .At(0.9f, [&events, done = row.wireOn] { (events.*done)(); }));
    // Mirrored by row.up, so that the two hints come from opposite sides.
    surgery.scene.Register(kit::AddTapHint(picture, row.wireHint, {row.up * -0.35f, 0}));
    return wire;
}

}  // namespace

void BuildBraces(const Surgery& surgery) {
    BracesData& braces = surgery.data.bracesData;
    GameObject& fitting = AddHiddenGroup(surgery.root, "Braces Fitting");
    braces.activityParent = fitting;
    braces.bracesTool = AddTool(fitting, {.name = "Braces", .rest = {0.24, -2.1}});
    braces.bracesTool->Add<SpriteRenderer>(Sprite("teeth/tools/braces"), Order::kTool);
    braces.bottomBracesParent = AddBracesRow(fitting, kLower);
    braces.upBracesParent = AddBracesRow(fitting, kUpper);
    // The hint leads the tray to the lower row first, then to the upper.
    surgery.AddHint("Teeth Braces", {{braces.bracesTool, {braces.bottomBracesParent, braces.upBracesParent}}});

    WireBracesData& wires = surgery.data.wireBracesData;
    GameObject& wiring = AddHiddenGroup(surgery.root, "Wiring");
    wires.activityParent = wiring;
    wires.bottomBracesWireOutline = AddOnTeeth(wiring, "Outline", kLower.Part("wire_outline"), Order::kBraces);
    wires.upBracesWireOutline = AddOnTeeth(wiring, "Outline", kUpper.Part("wire_outline"), Order::kBraces);
    wires.bottomBracesWire = AddWire(surgery, wiring, kLower);
    wires.upBracesWire = AddWire(surgery, wiring, kUpper);
    // Stages are added from 0 to 3, so a sprite's index is its stage number.
    for (int stage = 0; stage < 4; ++stage)
        wires.teethSprites.emplace_back("teeth/mouth/reveal_stage" + std::to_string(stage));
}

}  // namespace content::teeth
