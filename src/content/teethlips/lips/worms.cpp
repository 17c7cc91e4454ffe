/*
 * Plants the worms in a lip and builds the tweezer that pulls them. AddWorms places the tweezer's
 * stretched space first and then derives every worm's grip from it, so that each worm stands where
 * the tweezer will close. Each worm watches for its own turn and grows and leans by itself. The
 * tweezer's clip tugs, reports to the Receiver and lifts.
 */
#include "content/teethlips/lips/worms.h"

#include "content/teethlips/lips/guides.h"
#include "content/teethlips/lips/tools.h"
#include "teethlips/hub/position_data.h"
#include "teethlips/lips/animation_events.h"

namespace content::lips {
namespace {

using namespace teethlips;

/// From a worm's hole to the place where it is gripped.
constexpr Vec2 kNeck{0, 0.19};

// Works in the tweezer's own space, before any stretch. It divides by the size of leans, which is
// 8, so the three spans must hold eight positions between them or the mean is off.
Vec2 MeanGrip(const WormBed& bed) {
    Vec2 sum;
    for (const auto& kind : {bed.white, bed.brown, bed.other}) {
        for (const Vec3& position : kind) sum += position.xy();
    }
    return sum / bed.leans.size();
}

/// Small and upright until its turn comes, then full size and leaning. Its hole heals once it is out.
GameObject& AddWorm(GameObject& lip, int index, const std::string& colour, Vec2 grip, float lean) {
    // Setting the hole back by the turned neck brings the neck onto the grip once the worm leans.
    // With a lean of 0 the hole lies 0.19 straight below the grip.
    GameObject& burrow = lip.AddChild(colour + " worm", grip - Rotated(kNeck, lean));
    GameObject& worm = burrow.AddChild(std::to_string(index)).SetLocalScale(0.7f);
    AddIdleBox(worm, {0.26, 0.36}, {0, 0.16});

    const auto frame = [&](char which) { return Sprite("lips/worms/" + colour + "_" + which); };
    // Puts the tail at the worm's origin, so that the later scaling and turning pivot in the hole.
    GameObject& body = worm.AddChild("Body", -frame('a').Point("tail"));
    auto& picture = body.Add<SpriteRenderer>(frame('a'), Order::kWorm);
    Animator& wriggle = body.Add<Animator>();
    wriggle.AddState("Wriggle",
                     Clip(0.8f).Loop().Frames(
                         picture, {{0, frame('a')}, {0.2f, frame('b')}, {0.4f, frame('c')}, {0.6f, frame('d')}}));
    // Uneven speeds keep the worms from wriggling in step.
    wriggle.speed = Random::Float(0.8f, 1.2f);

    GameObject& hole = AddSprite(burrow, "Hole", "lips/worms/hole", Order::kWorm - 1).SetLocalScale(0.85f);
    AddSprite(hole, "Rim", "lips/worms/hole_rim", Order::kWorm);
    // The body is a child of the worm, so the count is above 0 from the start. The hole goes only
    // when nothing is left under the worm.
    ShowWhile(
        hole, [&worm] { return worm.ChildCount() > 0; }, 1.6f);

    MarkWhileArmed(burrow, Rotated(kNeck, lean), worm);
    // The closure keeps a flag for each worm, so the tweens start once and not again on every
    // armed frame.
    EveryFrame(burrow, [&worm, &picture, &wriggle, lean, roused = false]() mutable {
        if (roused || !IsArmed(worm)) return;
        roused = true;
        picture.sortingOrder = Order::kCurrentWorm;
        wriggle.speed = 2;
        Tween::Scale(worm, 1, 0.4f).SetEase(Ease::OutBack);
        Tween::LocalRotate(worm, {0, 0, lean}, 0.4f);
    });
    return worm;
}

}  // namespace

template <class Receiver>
WormData AddWorms(const MouthScene& scene, GameObject& lip, GameObject& tools, GameObject& bin, const WormBed& bed) {
    const Vec2 gripReach = Rotated(bed.reach, bed.gripAngle);
    // A position p lands at origin + p * stretch, and the points reach gripReach further. Solving
    // for the origin puts the mean grip on the centre. Across, with centre 0.24, stretch 2, no
    // reach and positions 0.3 and -0.1, the mean is 0.1 and the origin 0.04; the worms land at
    // 0.64 and -0.16, whose mean is 0.24.
    GameObject& space = tools.AddChild("Worm Tweezer Space", bed.centre - gripReach - MeanGrip(bed) * bed.stretch);
    space.SetLocalScale({bed.stretch, 1});

    const auto& onTip = Positions::WhiteWormsPositionForTweezer;
    const Tweezer tweezer =
        AddTweezer(scene, space, "Tweezer For Lip-Worms", bed.reach, Lerp(onTip[0], onTip[1], 0.5f).xy());
    AddComeIn(tweezer.tool, "Bottom Lips Tweezer For Worms Come In", Positions::WormTweezerRestPosition.xy());
    AddComeOut(tweezer.tool, "Bottom Lips Tweezer For Worms Come Out");

    constexpr float kTugSeconds = 0.8f;
    // The tweezer is copied because the clip runs this long after AddWorms has returned.
    const auto pullOut = [tweezer, &receiver = tweezer.tool.Add<Receiver>()] {
        receiver.OnCompleteTweezerWhiteWormsAnimation();
        // The rules hold the worm for a second, then carry it to the tray and let go half a second later.
        Tween::LocalMoveY(tweezer.tool, 0.35f, 0.6f).Relative().SetEase(Ease::OutBack);
        tweezer.Pinch(false, 1.45f);
    };
    AddIdleAnimator(tweezer.tool)
        .AddState("Bottom_lips_Tweezer_Animation_For_Other_Worm_1",
                  tweezer.Tugging(0, kTugSeconds).At(kTugSeconds, pullOut));

    Targets all;
    // Names restart at 0 in each kind, while leans are counted over all the worms: after three
    // white ones, the first brown is named 0 but takes leans[3]. A ninth worm would make at()
    // throw.
    const auto addKind = [&](const std::string& colour, std::span<const Vec3> positions) {
        Targets kind;
        for (const Vec3& position : positions) {
            const Vec2 grip = space.TransformPoint(position).xy() + gripReach;
            kind.push_back(AddWorm(lip, kind.size(), colour, grip, bed.leans.at(all.size())));
            all.push_back(kind.back());
        }
        return kind;
    };
    // Braced initialisers run from left to right, so white worms take the first leans, then brown,
    // then the rest. The order of these calls is therefore part of the data, and `all` is complete
    // only after them.
    const WormData data{tweezer.tool,
                        bin,
                        tweezer.tip,
                        addKind("white", bed.white),
                        addKind("brown", bed.brown),
                        addKind("green", bed.other)};
    AddCarryHint(scene, bed.hint, tweezer.tool, tweezer.tip, all);
    AddArrowHint(scene, bed.dragHint, all);
    return data;
}

// The template's body is in this file, so another Receiver needs its own line here in order to
// link.
template WormData AddWorms<BottomLipsAnimationEventController>(const MouthScene&, GameObject&, GameObject&, GameObject&,
                                                               const WormBed&);
template WormData AddWorms<UpperLipsAnimationEventController>(const MouthScene&, GameObject&, GameObject&, GameObject&,
                                                              const WormBed&);

}  // namespace content::lips
