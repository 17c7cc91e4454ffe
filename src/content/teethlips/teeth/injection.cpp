/*
 * Builds the injection stage: three pictures of the lips from closed to open, bad breath beside
 * them, a swipe hint and a syringe. BuildInjection stores lips, hint and tool in injectionData.
 * The syringe's clip waits, disabled, and reports its end through the animation events.
 */
#include "content/teethlips/teeth/surgery.h"
#include "teethlips/hub/position_data.h"
#include "teethlips/teeth/teeth_animation_events.h"

namespace content::teeth {
namespace {

void AddBadBreath(GameObject& parent) {
    for (const float side : {-1.0f, 1.0f}) {
        GameObject& whiff =
            AddSprite(parent, "Whiff", Sprite("teeth/lips/whiff"), InMouth({side * 270, -70}), Order::kMark);
        // The sign of the side mirrors both the picture and its tilt, so the left whiff leans 25
        // degrees and the right one -25.
        whiff.SetLocalScale({side, 1, 1}).SetLocalAngle(side * -25);
        // The whiff is invisible from 1.7 s to 2 s, which hides its jump back to the start of the
        // loop.
        whiff.Add<Animator>().AddState(
            "Rise", Clip(2)
                        .Loop()
                        .Shift(whiff, {{0, {}}, {2, {side * 0.14f, 0.3f}}})
                        .Alpha(*whiff.Get<SpriteRenderer>(), {{0, 1}, {1.2f, 1}, {1.7f, 0}, {2, 0}}));
    }
}

GameObject& AddSyringe(GameObject& parent) {
    constexpr float kScale = 1.9f;
    // The stand is placed so that the needle meets pixel (-50, -104) when the tool is at
    // InjectionPosition; changing the tip alone keeps that true.
    const ToolPlan plan =
        ToolPlan{.name = "Syringe", .tweenPrefix = "Injection", .tip = {-0.08, 0.14}, .rest = {0.37, -2.3}}.Reaching(
            InMouth({-50, -104}), Positions::InjectionPosition);
    GameObject& syringe = AddTool(parent, plan);
    GameObject& barrel = AddPicture(syringe, Sprite("teeth/tools/syringe"), plan.tip, kScale);
    // Held by the front of the barrel, near the needle, which is where it is taken and what meets her lips.
    SetGrip(syringe, {{-0.45, -0.9}, {0.45, 0.2}});
    const Sprite liquid("teeth/tools/syringe_dose");
    // Glass, dose and plunger are stacked behind the barrel in that order. As its children they
    // share its tilt and its scale of 1.9.
    AddSprite(barrel, "Glass", Sprite("teeth/tools/syringe_glass"), {}, Order::kTool - 3);
    GameObject& dose = AddSprite(barrel, "Dose", liquid, liquid.Home(), Order::kTool - 2);
    GameObject& plunger = AddSprite(barrel, "Plunger", Sprite("teeth/tools/syringe_plunger"), {}, Order::kTool - 1);

    auto& events = syringe.Add<TeethAnimationEventController>();
    // The plunger and the dose move over the same span, 0.2 s to 1.7 s, so that the liquid seems
    // pushed out; their times must change together. The event comes at the end of the clip.
    AddWaitingAnimator(syringe).AddState("Inject", Clip(2)
                                                       .Shift(plunger, {{0.2f, {}}, {1.7f, {0, 136 * kPixel}}})
                                                       .Scale(dose, {{0.2f, {1, 1, 1}}, {1.7f, {1, 0.1, 1}}})
                                                       .At(2, [&events] { events.OnInjectionAnimationComplete(); }));
    return syringe;
}

}  // namespace

void BuildInjection(const Surgery& surgery) {
    InjectionData& data = surgery.data.injectionData;
    GameObject& group = AddHiddenGroup(surgery.root, "Injection");
    data.injectionActivityParent = group;
    for (const std::string stage : {"closed", "half", "open"}) {
        GameObject& lips = AddSprite(group, "Lips " + stage, Sprite("teeth/lips/" + stage), InMouth({}), Order::kMouth);
        // The list is still empty for the first stage, so only the closed lips start visible. The
        // later two get a short stretch from 0.8 of their height.
        lips.SetActive(data.lips.empty());
        if (!data.lips.empty()) {
            lips.Add<Animator>().AddState(
                "Part", Clip(0.25f).Easing(Ease::OutBack).Scale(lips, {{0, {1, 0.8, 1}}, {0.25f, {1, 1, 1}}}));
        }
        data.lips.push_back(lips);
    }
    AddBadBreath(group);

    // Her lips open in two swipes, and the glove shows both.
    data.hint = kit::AddSwipeHint(group, "Swipe Hint", InMouth({-330, 60}), InMouth({330, 60}), 2);
    data.tool = AddSyringe(group);
    // The target is the last stage, the open lips, so the guide passes over this lesson until they
    // can be touched.
    surgery.AddHint("Teeth Injection", {{data.tool, {data.lips.back()}}});
}

}  // namespace content::teeth
