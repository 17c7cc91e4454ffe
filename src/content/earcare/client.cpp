/*
 * Builds the client from layered sprites and makes the face and ear answer to the work on them.
 * The ear's animator holds a looping swing for each entry of kReactions, picked by an integer
 * parameter, and goes back to rest at 0. Mood reads that state each frame to choose between open
 * and shut eyes, and reads the level manager's count to stop the blinking, change the pout for a
 * smile and put the tray away. BuildClient wires these together, and EarFlap relies on the order
 * in which it adds the ear's children.
 */
#include "content/earcare/client.h"

#include "content/kit/level_hud.h"
#include "earcare/level_manager.h"

namespace content::earcare {
namespace {

using namespace TrelvicNew;

constexpr const char* kAtRest = "rest";

/// The ear swings `beats` times a second between two poses about its root.
struct Reaction {
    EarsAnimations value;
    float beats;
    float fromAngle, toAngle;
    Vec2 fromScale, toScale;
};

// With `by` at 1.2 the angle swings between -1.2 and -3 while the height goes from 1.024 to 1.072,
// so the ear stays stretched through the whole beat.
constexpr Reaction TugDown(EarsAnimations value, float by) {
    return {value, 1.5f, -by, -2.5f * by, {1, 1 + 0.02f * by}, {0.99f, 1 + 0.06f * by}};
}
constexpr Reaction TugOut(EarsAnimations value, float by) {
    return {value, 1.5f, 0, -2 * by, {1 + 0.02f * by, 1}, {1 + 0.07f * by, 0.99f}};
}
// Starts from the ear's resting pose, so each beat lets go fully before it pinches again.
constexpr Reaction Squeeze(EarsAnimations value, float by) {
    return {value, 2, 0, by, {1, 1}, {1 - 0.04f * by, 1 + 0.015f * by}};
}
constexpr Reaction Wobble(EarsAnimations value, float beats, float by) {
    return {value, beats, -by, by, {1, 1}, {1, 1}};
}

using enum EarsAnimations;
constexpr Reaction kReactions[] = {
    TugDown(GirlEarLongEarRingBottom, 1.2f),
    TugDown(GirlEarLongEarRingTop, 0.8f),
    Squeeze(GirlEarPimplePinch1, 1),
    Squeeze(GirlEarPimplePinch2, 1.3f),
    Wobble(GirlEarTissue, 2, 1),
    TugDown(Level2EarRing1, 0.9f),
    TugOut(Level2EarRing2, 0.9f),
    Squeeze(Level2Pimple1, 0.8f),
    Squeeze(Level2Pimple2, 1.1f),
    Squeeze(Level3Pimple1, 0.9f),
    Squeeze(Level3Pimple2, 1.2f),
    Squeeze(Level3PimplePinch1, 1.1f),
    Squeeze(Level3PimplePinch2, 1.4f),
    Squeeze(Level3BlackHead1, 0.6f),
    Squeeze(Level3BlackHead2, 0.8f),
    TugOut(Level4EarDirt, 0.6f),
    TugOut(Level4EarRing, 1.1f),
    Wobble(Level4ChainEarRing1, 5, 1.6f),
    Wobble(Level4ChainEarRing2, 6, 2),
    Wobble(Level4Scrubber, 5, 0.6f),
    Wobble(Level4CottonBud, 2.5f, 0.8f),
};
// One reaction for each animation but the rest at 0. Only the count is checked, not which values
// the entries carry.
static_assert(std::size(kReactions) == kEarsAnimationCount - 1);

Animator& AddReactions(GameObject& ear) {
    constexpr float kSettle = 0.35f;
    const std::string parameter(EarAnimatorController::EarAnimation);
    auto& animator = ear.Add<Animator>();
    // Rest is a tween from wherever the ear happens to be, not a keyed pose, so a swing that stops
    // halfway springs back instead of jumping.
    animator.AddState(kAtRest, Clip(kSettle).At(0, [&ear] {
        Tween::LocalRotate(ear, {}, kSettle).SetEase(Ease::OutBack);
        Tween::Scale(ear, 1.0f, kSettle).SetEase(Ease::OutBack);
    }));
    animator.WhenInteger(parameter, 0, kAtRest);
    for (const Reaction& r : kReactions) {
        // At 1.5 beats a period is 0.67 s, with the far pose at 0.33 s. The last key repeats the
        // first, so the loop closes without a jump.
        const float period = 1 / r.beats;
        const Vec3 from(r.fromScale, 1), to(r.toScale, 1);
        const std::string state = std::to_string(static_cast<int>(r.value));
        animator.AddState(state, Clip(period)
                                     .Loop()
                                     .Angle(ear, {{0, r.fromAngle}, {period / 2, r.toAngle}, {period, r.fromAngle}})
                                     .Scale(ear, {{0, from}, {period / 2, to}, {period, from}}));
        animator.WhenInteger(parameter, static_cast<int>(r.value), state);
    }
    return animator;
}

/// Winces while the ear is worked on, blinks now and then until the work is done, and smiles when it is clean, at which
/// the tools' tray is put away. The blink is an idle clip of the open eye, so that it plays at its own pace.
class Mood : public Component {
public:
    Handle<Animator> ear, blink;
    Handle<GameObject> openEye, shutEye, pout, smile, tray;
    // Both are compared with the count of finished modules: at cleanAfter the client smiles, at
    // moduleCount the blinking stops.
    int cleanAfter = 0, moduleCount = 0;

    void OnUpdate() override {
        const int done = LevelManager::Instance->activityCounter;
        const bool wince = ear->CurrentState() != kAtRest;
        openEye->SetActive(!wince);
        shutEye->SetActive(wince);
        // Nobody wants to be caught blinking in the photo.
        if (done >= moduleCount && blink->CurrentState() != kStill) blink->Play(kStill);

        // The smile doubles as the mark that the change has happened, so the tray's tween starts
        // only once.
        if (done < cleanAfter || smile->IsActiveSelf()) return;
        pout->SetActive(false);
        smile->SetActive(true);
        Tween::LocalMoveY(tray, -400 * kPx, 0.5f).SetEase(Ease::InBack).OnComplete([this] { tray->SetActive(false); });
    }

    static constexpr const char* kStill = "Still";
};

// Places the child at the sprite's own home, which lines the layers up only under a parent at the
// origin; a child further down needs its position corrected.
GameObject& AddInPlace(GameObject& parent, std::string name, const Sprite& sprite, int sortingOrder) {
    GameObject& layer = parent.AddChild(std::move(name), sprite.Home());
    layer.Add<SpriteRenderer>(sprite, sortingOrder);
    return layer;
}

}  // namespace

Vec2 Client::Point(std::string_view point) const {
    const Sprite ear = Art("ear");
    return ear.Home() + ear.Point(point);
}

Client ClientOf(EarTypes type) {
    static constexpr std::pair<const char*, bool> kClients[] = {
        {"boy", true},   {"clown", true}, {"miner", true},    {"elf", false},
        {"girl", false}, {"joker", true}, {"mermaid", false}, {"vampire", true},
    };
    // Indexed by the enum's number, so the rows must stay in the order of EarTypes.
    const auto [name, male] = kClients[static_cast<int>(type)];
    return {type, name, male};
}

void BuildClient(GameObject& root, const Client& client, int cleanAfter, int moduleCount) {
    root.name = "Client";
    AddInPlace(root, "Head", client.Art("head"), order::kHead);
    GameObject& ear = AddInPlace(root, "Ear", client.Art("ear"), order::kEar);
    // Undoes the ear's offset, so that at rest a position under this child equals the same
    // position under the root. It must stay the ear's first child, which is the one EarFlap
    // returns.
    ear.AddChild("On the ear", -ear.LocalPosition());

    auto& mood = root.Add<Mood>();
    mood.ear = ear.Add<EarAnimatorController>().earAnimator = AddReactions(ear);
    mood.openEye = AddInPlace(root, "Eye", client.Art("eye"), order::kFace);
    {
        // Shut for about a seventh of a second every 3.7 s: the open eye makes way for a shut one, drawn where the shut
        // eye stands.
        const Sprite open = client.Art("eye"), shut = client.Art("eye_shut");
        GameObject& eyes = *mood.openEye;
        // The eye's own sprite is hidden because the two children below draw in its place; the
        // object itself remains the switch with which Mood turns both off.
        eyes.Get<SpriteRenderer>()->SetEnabled(false);
        // AddInPlace would count the eye's home a second time under the eye, hence the zero.
        GameObject& opened = AddInPlace(eyes, "Open", open, order::kFace).SetLocalPosition({});
        GameObject& blinking = AddInPlace(eyes, "Blinking", shut, order::kFace);
        blinking.SetLocalPosition(shut.Home() - open.Home());
        Animator& blink = eyes.Add<Animator>();
        blink
            .AddState("Blink", Clip(3.7f)
                                   .Loop()
                                   .Active(opened, {{0, true}, {3.56f, false}})
                                   .Active(blinking, {{0, false}, {3.56f, true}}))
            .AddState(Mood::kStill, Clip().Active(opened, {{0, true}}).Active(blinking, {{0, false}}));
        mood.blink = blink;
    }
    mood.shutEye = AddInPlace(root, "Shut eye", client.Art("eye_shut"), order::kFace).SetActive(false);
    mood.pout = AddInPlace(root, "Pout", client.Art("pout"), order::kFace);
    mood.smile = AddInPlace(root, "Smile", client.Art("smile"), order::kFace).SetActive(false);
    mood.tray = AddInPlace(root, "Tray", Sprite("earcare/tools/tray"), order::kTray);
    mood.tray->layer = kit::kNoPhotoLayer;
    mood.cleanAfter = cleanAfter;
    mood.moduleCount = moduleCount;
}

// Needs a client that is already built, since it goes through the ear controller's Instance.
GameObject& EarFlap() { return EarAnimatorController::Instance->gameObject().Child(0); }

}  // namespace content::earcare
