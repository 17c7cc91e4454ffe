/*
 * Builds the nose treatment level: camera, girl, tools, blemishes, hints and sounds, all made up
 * front and wired together before play. Each Add method makes one treatment's tool and the marks
 * it works on, then stores their hints in the item and tool indication sets of one shared manager.
 * Clips added to those objects end by raising an Events callback, which is how a finished
 * animation reports back to the treatment logic. The builder itself lives only while Build runs,
 * and the objects it made stay in the scene. Meanwhile Expression picks the girl's face on each
 * update from the camera, the sounds, the tool in play and her soreness.
 */
#include "content/kit/kit.h"
#include "content/treatment/scenes.h"
#include "content/treatment/stage.h"
#include "treatment/nose/nose_activities.h"
#include "treatment/nose/nose_category_animation_controller.h"
#include "treatment/nose/nose_category_multi_touch_detection.h"

// Whatever a scripted move treats is placed from that move: where the tool's tip then is.
namespace content {

using namespace salon;
using namespace treatment;

namespace {

using Events = NoseCategoryAnimationController;

/// The girl winces in a close-up, shuts her eyes while she is rubbed, and smiles when a step is over.
class Expression : public Component {
public:
    // AddFace fills these handles along with coach and soreness. OnUpdate dereferences all five
    // without a null test, so they must be set before the first update.
    Handle<SpriteRenderer> eyes, brows, mouth;
    Handle<Coach> coach;
    /// She stays glad once this has gone.
    Thing soreness;

    void OnUpdate() override {
        // The margin of 1 lets sizes a little above kCloseUp count as a close-up too, so the test
        // does not depend on the camera resting at one exact value.
        const bool closeUp = Camera::Main()->orthographicSize < NoseCategoryGameManager::kCloseUp + 1;
        // Reads the jingles through the manager's Instance, so AddSoundBank must have run before
        // the first update. With an empty list of jingles this is simply false.
        const bool cheered = std::ranges::any_of(NoseCategoryAudioManager::Instance->noseCategoryAudioData.achievements,
                                                 [](const auto& jingle) { return jingle->IsPlaying(); });
        const Thing tool = coach->ToolInPlay();
        // The tool may be empty, so it is tested before it is dereferenced. The two names must
        // match those given to stage.Tissue in Build and to stage.Tool in AddFaceGlow; renaming
        // either there stops her closing her eyes.
        const bool rubbed = tool && IsHeld(*tool) && (tool->name == "Tissue" || tool->name == "Face Glow");

        // The first match wins: a close-up outranks rubbing, rubbing outranks cheering, and sad is
        // the fallback. A tissue held during a close-up therefore still shows the wince, and a
        // jingle does not open her eyes while she is being rubbed.
        const Mood& mood = closeUp ? _hurt : rubbed ? _soothed : cheered || !soreness->IsActive() ? _glad : _sad;
        eyes->sprite = mood.eyes;
        brows->sprite = mood.brows;
        mouth->sprite = mood.mouth;
    }

private:
    // The sprites are looked up once, when the component is made, so OnUpdate just swaps ready
    // sprites. Each look name becomes part of an art path: "wince" for the eyes gives
    // "nose/eyes_wince".
    struct Mood {
        Mood(const std::string& eyesLook, const std::string& browsLook, const std::string& mouthLook)
            : eyes(Art("nose/eyes_" + eyesLook)),
              brows(Art("nose/brows_" + browsLook)),
              mouth(Art("nose/mouth_" + mouthLook)) {}
        Sprite eyes, brows, mouth;
    };
    const Mood _sad{"sad", "sad", "sad"}, _hurt{"wince", "sad", "wince"}, _soothed{"closed", "glad", "glad"},
        _glad{"glad", "glad", "glad"};
};

void AddSoundBank() {
    GameObject& holder = CreateObject("Nose Sounds");
    const auto once = [&](const std::string& clip) -> AudioSource& {
        return holder.Add<AudioSource>("effects/" + clip);
    };
    const auto held = [&](const std::string& clip) -> AudioSource& {
        return holder.Add<AudioSource>("effects/" + clip, true);
    };
    // Designated initialisers must follow the order in which the struct declares its members, so a
    // new sound goes in at its declared place and not simply at the end.
    holder.Add<NoseCategoryAudioManager>().noseCategoryAudioData = {
        .selectItems = once("pick_up"),
        .thingsGetInScene = once("whoosh_in"),
        .thingsGetOutScene = once("whoosh_out"),
        .bottleCapOpen = once("cap_open"),
        .pimpleSqueezeForSpa = once("squeeze"),
        .pimpleSqueezeForBlackHead = once("pop"),
        .pimpleSqueezeForTweezer = once("tug"),
        .tissueCleaning = held("wipe"),
        .syringeSound = once("prick"),
        .stickPassFromNose = held("cotton_rub"),
        .repairGlue = once("gel"),
        .pullOutTissueFromTissueBox = once("tissue_pull"),
        .pickEarRingWithTweezer = once("metal_pick"),
        .earRingRemove = once("jiggle"),
        .earRingsDropsOnTray = once("tray_drop"),
        .removeDirtFromNose = once("hair_pluck"),
        .noseMaskRemove = once("peel"),
        .makeUpFaceGlow = held("puff"),
        .dropperDrops = once("dropper"),
        .achievements = kit::AddAchievementJingles(holder),
    };
}

class NoseScene {
public:
    // Members are initialised in the order they are declared, whatever the order written here. The
    // game must come before the stage, the stage before coach, hints before items and tools, and
    // girl before scars, because each is used to make the next.
    NoseScene()
        : game(CreateObject("Nose Treatment").Add<NoseCategoryGameManager>()),
          stage(game, CreateObject("Tool Slides").Add<NoseCategoryAnimationManager>()),
          hints(CreateObject("Hint Holder").Add<NoseCategoryIndicationManager>()),
          items(hints.itemsHandIndication),
          tools(hints.toolHandIndication),
          coach(stage.coach),
          girl(CreateObject("Girl")),
          scars(stage.Group(girl, "Pimple")) {}

    void Build() {
        AddSoundBank();
        game.nextButton = kit::AddNextButton(stage.hud.AddChild("Checkpoint").SetActive(false), {});
        Show(game.nextButton->gameObject());
        game.noseCategoryMultiTouchDetection = game.gameObject().Add<NoseCategoryMultiTouchDetection>();
        game.noseCategoryMultiTouchDetection->SetEnabled(false);

        AddFace();
        GameObject& tray = stage.Tray(CreateObject("Tray Parent"), "Tray", TrayForBlackHead::TrayMovePosition.xy());
        items.trayHandIndication = stage.TrayHint(tray);
        tools.tissueHandIndication = coach.PointAt({stage.Tissue("Tissue", 0.85f)});
        AddBlackHead();
        AddFaceGlow();
        AddNoseMask();
        // Has to run before AddSimplePimple, which fetches the tweezer by name from the game and
        // adds its own clip to it.
        AddRingAndHairs();
        AddSimplePimple();
        AddSpaPimples();
        AddDropper();
        AddCottonStick();
        AddRepairGlue();
    }

private:
    void AddFace() {
        AddInPlace(girl, "nose/girl", Layer::kGirl);
        AddInPlace(girl, "nose/nose", Layer::kFeatures);
        AddInPlace(girl, "nose/table", Layer::kTable);
        // The redness sits in a group of its own. Expression watches whether this group is active,
        // so switching it off takes away the redness and leaves her glad by default.
        GameObject& soreness = stage.Group(girl, "Nose");
        AddInPlace(soreness, "nose/redness", Layer::kSoreness);

        Expression& expression = girl.Add<Expression>();
        expression.eyes = SpriteOf(AddInPlace(girl, "nose/eyes_sad", Layer::kFeatures));
        expression.brows = SpriteOf(AddInPlace(girl, "nose/brows_sad", Layer::kFeatures));
        expression.mouth = SpriteOf(AddInPlace(girl, "nose/mouth_sad", Layer::kFeatures));
        expression.coach = coach;
        expression.soreness = soreness;
    }

    void AddBlackHead() {
        GameObject& tool = stage.Tool("Spa Pimple Tool", Art("tools/extractor_resting"), {0.4, -4.2});
        // The scale and the angle are set before TipOffset is asked for the tip below, because
        // both change where the tip lies relative to the tool.
        tool.SetLocalScale(0.8f).SetLocalAngle(80).Add<TouchArea>(Vec2(1.25, 4.3), Vec2(0, 0.25));
        tools.pimpleToolHandIndication = coach.PointAt({tool});

        const Vec2 at = BlackHeadPimpleTool::FirstPimpleToolPosition.xy() + TipOffset(tool);
        // The pore hangs under scars and not under the blackhead, so it does not move or vanish
        // with the head when that is taken out.
        AddPicture(scars, "Pore", Mess("pore", 0.5f), at, Layer::kScars);
        GameObject& head = stage.Mark(girl, "Black Head Pimple", Art("marks/blackhead"), at, Layer::kSpots);
        // An x scale of 0 gives the plug no width, so it is active but unseen until its x scale
        // grows.
        AddPicture(head, "Plug", Art("marks/plug").Scaled(0.8f), {}, Layer::kHeld).SetLocalScale({0, 1, 1});
        items.blackHeadHandIndication = coach.LeadTo({head});
    }

    void AddFaceGlow() {
        // Both looks must be stored before the tool is made, since the resting one is also the
        // tool's first sprite. They share the scale 0.9, so swapping them does not resize the
        // puff.
        game.unSelectedFaceGlow = Art("props/puff_resting").Scaled(0.9f);
        game.selectedFaceGlow = Art("props/puff_working").Scaled(0.9f);
        const Vec2 rest = FacePowderActivity::FacePowderStartPosition.xy();
        tools.faceGlowHandIndication = coach.PointAt({stage.Tool("Face Glow", game.unSelectedFaceGlow, rest)});

        // Mud comes off in the first pass, and the finer dust in the second.
        const std::pair<const char*, Vec2> layers[] = {
            {"mud_1", {-2.1, -0.15}}, {"mud_2", {0.85, 3.9}}, {"mud_3", {2.05, -0.2}},
            {"dust", {1.3, -1.1}},    {"dust", {-0.05, 2.7}}, {"dust", {-1.3, -1.1}},
        };
        std::vector<Thing> all;
        for (const auto& [mess, at] : layers) {
            // The number is taken before the push, so ids run from 1 to 6 in array order: mud gets
            // 1 to 3 and dust 4 to 6. Reordering the array renumbers the layers.
            const std::string id = fmt::format("Dust Layer {}", all.size() + 1);
            all.push_back(stage.Mark(girl, id, Mess(mess, 0.85f), at, Layer::kDirt));
            stage.StaysPut(*all.back());
        }
        items.dustHandIndication = coach.LeadTo(all, Gesture::Rub);
    }

    void AddNoseMask() {
        // The tool and the strip lying on the nose share this touch size and offset, because both
        // use the same strip art. kSeconds likewise serves both the hold and the peel clip, which
        // keeps the two equally long.
        constexpr Vec2 kSize{1.9, 1.1}, kMiddle{-0.203, -0.18};
        constexpr float kHalfWidth = 0.88f, kSeconds = 1.8f;
        const Sprite strip = Art("nose/strip");
        GameObject& tool = stage.Tool("Nose Mask Drag", strip, {0.55, -4.05});
        tool.Add<TouchArea>(kSize, kMiddle);
        tools.noseMaskHandIndication = coach.PointAt({tool});

        const Sprite dots = Art("nose/specks");
        GameObject& specks = stage.Mark(girl, "Nose Black Head", dots, dots.Home(), Layer::kDirt);
        AddClip(specks, "Lifted", Clip(0.1f).Alpha(*SpriteOf(specks), {{0, 1}, {0.1f, 0}}));

        GameObject& mask = stage.Mark(girl, "Nose Mask Down", strip, strip.Home(), Layer::kStrip);
        mask.Add<TouchArea>(kSize, kMiddle);
        // Only the strip's renderer is switched off. The object stays active with its touch area,
        // hints and clip in place, ready for the strip to be shown on the nose.
        SpriteOf(mask)->SetEnabled(false);
        items.noseMaskHandIndication = coach.LeadTo({mask});
        items.noseMaskTappingHandIndication = coach.PointAt({mask}, Gesture::Hold);
        HoldFor(*items.noseMaskTappingHandIndication, kSeconds);

        // A fold runs from left to right. Only what is beyond it shows, of the strip and of its turned-over back.
        GameObject& back = AddPicture(mask, "Back", Art("nose/strip_back"), {}, Layer::kStrip + 1);
        GameObject& beyondFold = mask.AddChild("Beyond The Fold").SetLocalScale({3, 2, 1});
        // The order range covers exactly the two layers in use, kStrip for the front and kStrip +
        // 1 for the back. Moving either picture to another layer would take it out of the mask's
        // reach.
        beyondFold.Add<SpriteMask>(Art("marks/block"), OrderRange{Layer::kStrip, Layer::kStrip + 1});
        for (GameObject* side : {&mask, &back}) SpriteOf(side)->maskInteraction = MaskInteraction::VisibleInsideMask;
        // The fold lies at middle + x, and the back is the strip mirrored about it, so its centre
        // moves twice as far. The 1.5 is half the window's x scale of 3, which puts the left edge
        // of a block one unit wide on the fold. With x = 0.88 the fold is at 0.677 and the back's
        // centre at 1.557. The value of middle is copied because the clip calls this after the
        // method has returned.
        const auto foldAt = [&back, &beyondFold, middle = kMiddle.x](float x) {
            back.SetLocalPosition({middle + 2 * x, 0});
            beyondFold.SetLocalPosition({middle + x + 1.5f, 0});
        };
        // Sets the pose of the clip's first key before the clip ever plays: the fold is at the
        // strip's left end, so the whole front shows and none of the back. Starting the peel then
        // causes no jump.
        foldAt(-kHalfWidth);

        // The reference is captured by the clip's callback, which runs long after this method has
        // ended. That works because it names a component owned by the mask and not a local object;
        // the other clips here rely on the same rule.
        Events& events = mask.Add<Events>();
        AddClip(mask, "Peel",
                Clip(kSeconds)
                    .Easing(Ease::Linear)
                    .Value(mask, {{0, -kHalfWidth}, {kSeconds, kHalfWidth}}, foldAt)
                    .At(kSeconds, [&events] { events.OnCompleteNoseMaskActivity(); }));
    }

    void AddRingAndHairs() {
        GameObject& tweezer = stage.Tweezer();
        tweezer.Child(0).SetTag("Tweezer");
        // The offset is relative, so the shake works wherever the tweezer is. Fourteen loops of
        // 0.2 seconds last 2.8 seconds, and as their number is even the last one swings back to
        // the starting place. An odd number would leave the tweezer displaced.
        tweezer.Add<AuthoredTween>("Shake", [](GameObject& self) {
            return Slide(self, {0.06, -0.04}, 0.2f).Relative().SetEase(Ease::InOutSine).SetLoops(14, LoopType::Yoyo);
        });
        tools.tweezerHandIndication = coach.PointAt({tweezer});

        const Sprite hoop = Art("nose/ring"), nostril = Art("nose/ring_mask");
        GameObject& ring = stage.Mark(girl, "Nose Pin", hoop, hoop.Home(), Layer::kJewellery);
        // The ring is hidden where the nostril art covers it, so that part seems to pass inside
        // the nose. The mask's order range is kJewellery alone, which leaves the hairs, one layer
        // lower, uncut.
        SpriteOf(ring)->maskInteraction = MaskInteraction::VisibleOutsideMask;
        stage.Group(girl, "Nose Pin Mask", nostril.Home())
            .Add<SpriteMask>(nostril, OrderRange{Layer::kJewellery, Layer::kJewellery});
        items.nosePinHandIndication = coach.LeadTo({ring});

        const Vec2 away = NosePinActivity::EarRingBoxStartPosition.xy();
        GameObject& box = stage.Mark(stage.tools, "Nose Pin Box", Art("props/ring_box"), away, Layer::kOnTray);
        box.SetActive(false).Add<TouchArea>(Vec2(2.2, 2.4), Vec2(-0.14, -0.1));
        items.nosePinBoxHandIndication = coach.LeadTo({box});

        // Each tuft's box starts disabled, so the hair can be seen but not picked until the box is
        // enabled.
        const auto hair = [&](const char* id, const char* art) -> GameObject& {
            const Sprite sprite = Art(art);
            GameObject& tuft = stage.Mark(girl, id, sprite, sprite.Home(), Layer::kJewellery - 1);
            AddBox(tuft).SetEnabled(false);
            return coach.LeadTo({tuft});
        };
        items.noseLeftHairHandIndication = hair("Left Nose Hair", "nose/left_hair");
        items.noseRightHairHandIndication = hair("Right Nose Hair", "nose/right_hair");
    }

    void AddSimplePimple() {
        constexpr Vec2 kAt{-0.98, 0.12};
        // The tweezer's clip outlasts the close-up, so that the tray's hint shows before the tray can be reached.
        constexpr float kPullSeconds = 2, kClipSeconds = 2.65f;
        AddPicture(scars, "Scar", Mess("pimple_healing", 0.8f), kAt, Layer::kScars);
        GameObject& pimple = stage.Mark(girl, "Bones Pimple", Art("marks/pimple"), kAt, Layer::kSpots);
        // The first and last keys are both size 1, so the loop restarts without a visible step.
        pimple.Add<Animator>().AddState("Throb", Clip(1.4f).Loop().Size(pimple, {{0, 1}, {0.7f, 1.07f}, {1.4f, 1}}));

        GameObject& string = stage.PusString(girl, "Dirty Layer 1", "Dirty Layer-1 Mask", kAt, kPullSeconds);
        // This is the tweezer made in AddRingAndHairs, now given a second use. Its callback fires
        // at 2.65 seconds, 0.65 after the 2 seconds allowed for pulling the string.
        GameObject& tweezer = game["Tweezer"];
        Events& events = tweezer.Add<Events>();
        AddClip(tweezer, "Pull", Gripping(tweezer, string, kClipSeconds).At(kClipSeconds, [&events] {
            events.OnCompleteTweezerAnimationForPus();
        }));

        stage.Prompt("Nose Pus Animation", coach.TapAt(kAt));
        items.noseSimplePimpleHandIndication =
            coach.LeadTo({string, stage.Pus(girl, "Dirty Layer 2", {"pus", 0.9f}, kAt)});
    }

    void AddSpaPimples() {
        using Spa = SpaPimpleActivity;
        GameObject& needle = stage.Tool("Pimple Removal", Art("tools/needle"), Spa::PimpleRemovalStartPosition.xy());
        // Posed before the pimple lambda runs, since that lambda calls TipOffset on the needle to
        // put each pimple under its tip.
        needle.SetLocalScale(0.68f).SetLocalAngle(-80).SetTag("Pimple Removal").Add<TouchArea>(Vec2(1.55, 3.7));
        tools.pimpleRemovalHandIndication = coach.PointAt({needle});

        const auto pimple = [&](int number, Vec3 pricked) -> GameObject& {
            constexpr float kSeconds = 1.2f;
            const Vec2 at = pricked.xy() + TipOffset(needle);
            AddPicture(scars, "Scar", Mess("pimple_healing", 0.5f), at, Layer::kScars);
            const Sprite sprite = Art("marks/pimple").Scaled(0.55f);
            GameObject& bump = stage.Mark(girl, fmt::format("SPA Pimple-{}", number), sprite, at, Layer::kSpots);
            // All three bumps end up with this same name, so it cannot tell them apart. The number
            // lives on in the id passed to Mark and in the name of the prompt.
            bump.name = "Spa_Pimple_1";
            GameObject& pus = AddPicture(bump, "Pus", Art("marks/pus").Scaled(0.6f), {}, Layer::kPus).SetLocalScale(0);

            Events& events = bump.Add<Events>();
            // The pus grows from 0.2 to 1.2 seconds while the bump fades from 0.6 to 1.2, so both
            // are finished when the event is raised. The fade acts on the bump's own renderer and
            // leaves its pus child opaque.
            AddClip(bump, "Squeeze",
                    Squeezing(bump, kSeconds)
                        .Size(pus, {{0.2f, 0}, {kSeconds, 1}})
                        .Alpha(*SpriteOf(bump), {{0.6f, 1}, {kSeconds, 0}})
                        .At(kSeconds, [&events] { events.OnCompleteSpaPimpleAnimation(); }));
            stage.Prompt(fmt::format("SPA Pus-{} Animation", number), coach.TapAt(at));
            return coach.LeadTo({bump});
        };
        items.noseSpaPimple1HandIndication = pimple(1, Spa::SecondPositionOfPimpleRemovalTool1);
        items.noseSpaPimple2HandIndication = pimple(2, Spa::SecondPositionOfPimpleRemovalTool2);
        items.noseSpaPimple3HandIndication = pimple(3, Spa::SecondPositionOfPimpleRemovalTool3);
    }

    void AddDropper() {
        using Drops = InJuryDropperActivity;
        // The dropper moves in its bottle's space, which is set off so that its drops fall on the cheek.
        constexpr Vec2 kOrigin{0.7, -0.75}, kGlass = Vec2(-0.3, -3.85) - kOrigin;
        // The root has no picture of its own, only a touch area and children. The glass is drawn
        // one layer above the dropper, so the part of the dropper inside the bottle appears behind
        // it.
        GameObject& bottle = stage.Tool("Dropper Bottle", {}, kOrigin);
        bottle.Add<TouchArea>(Vec2(1.6, 2.9), kGlass + Vec2(0, 0.5));
        AddPicture(bottle, "Glass", Art("props/drops_bottle"), kGlass, Layer::kTool + 1);
        tools.dropperHandIndication = coach.PointAt({bottle});

        constexpr float kUpright = -58;
        game.selectedDropper = Art("tools/dropper_held");
        const Vec2 inBottle = kGlass + Vec2(-0.233, 0.6);
        GameObject& dropper = stage.Mark(bottle, "Dropper", Art("tools/dropper_resting"), inBottle, Layer::kTool);
        // The dropper is made with Mark, as a child of the bottle, and not with Tool, so it is
        // entered in the coach's list of tools here by hand.
        coach.tools.push_back(dropper.SetLocalAngle(kUpright).SetTag("Dropper"));
        // Held by its tip, from which the drops fall: the glove, the finger and the tip end on the injury together.
        dropper.Add<HeldByItsEnd>().end = [&dropper] { return WorkingEndOf(dropper); };
        AddPicture(dropper, "Drop", Art("marks/drop"), Drops::DropsStartPosition.xy(), Layer::kHeld).SetLocalScale(0);

        Events& events = bottle.Add<Events>();
        // The dropper rises 1.5 in the first half second and only then moves sideways by 0.5. It
        // starts turning at 0.45, when it is nearly out, and reaches angle 0 at 0.9 together with
        // the end of the move, when the event is raised.
        AddClip(bottle, "Open",
                Clip(0.9f)
                    .Shift(dropper, {{0, {}}, {0.5f, {0, 1.5}}, {0.9f, {0.5, 1.3}}})
                    .Angle(dropper, {{0.45f, kUpright}, {0.9f, 0}})
                    .At(0.9f, [&events] { events.OnCompleteDropperAnimation(); }));

        // The landing is the dropper's position plus the drop's position within the dropper. They
        // can be added as they are because the dropper is at angle 0 once opened; a tilted one
        // would swing the drop elsewhere. Adding kOrigin then leads from the bottle's space back
        // to the scene.
        const auto injury = [&](const char* id, Vec3 landing, float nudge) -> GameObject& {
            const Vec2 at = kOrigin + landing.xy() + Vec2(nudge, 0);
            return coach.LeadTo({stage.Mark(girl, id, Mess("cut", 0.55f), at, Layer::kDirt).SetLocalAngle(58)});
        };
        items.injury1HandIndication =
            injury("Injury-1", Drops::DropperPositionForInJury1 + Drops::DropsPositionForInJury1, 0.06f);
        items.injury2HandIndication =
            injury("Injury-2", Drops::DropperPositionForInJury2 + Drops::DropsPositionForInJury2, 0);
    }

    void AddCottonStick() {
        GameObject& bottle = stage.LotionBottle("Cotton Stick Bottle");
        tools.liquidBottleHandIndication = coach.LeadTo({bottle});
        tools.liquidBottleHandIndication2 = coach.Unused();
        tools.cottonStickHandIndication = coach.PointAt({stage.CottonStick([] {}).SetTag("Cotton Stick Bottle")});

        constexpr Vec2 kAt{-0.42, 0.3};
        GameObject& pimple =
            stage.Mark(girl, "Pimple For Cotton Stick", Mess("pimple_bump", 0.55f), kAt, Layer::kSpots);
        items.cottonStickHandIndication = coach.LeadTo({pimple});

        const char* id = "Cotton Stick On Nose";
        // Raise is given an id and a member function because the placed stick does not exist yet
        // when the arguments are evaluated. The id must be the one passed to PlacedStick, and the
        // Events component added next must be there before the callback is due.
        GameObject& placed =
            stage.PlacedStick(id, "Cotton Stick Mask", kAt, stage.Raise(id, &Events::OnCompleteCottonStickAnimation));
        placed.Add<Events>();
        items.cottonStickTappingHandIndication = coach.PointAt({placed.Child(1)}, Gesture::Hold);
        HoldFor(*items.cottonStickTappingHandIndication, Stage::kRubSeconds);
        // The pimple starts to fade once the rubbing is more than half over and takes 0.6 seconds.
        // For a state 2 seconds long that is from just after 1 second, so it thins out under the
        // stick instead of vanishing at the end.
        stage.When([&rubbing = *placed.Get<Animator>()] { return rubbing.StateTime() > rubbing.StateLength() / 2; },
                   [&pimple] { Tween::Fade(SpriteOf(pimple), 0, 0.6f); });
    }

    void AddRepairGlue() {
        constexpr Vec2 kAt{0, 0.55};
        GameObject& tube = stage.GlueTube("Repair Glue", 1.45f, -3.6f);
        AddClip(tube, "Glue", Gluing(tube, kAt));
        tools.repairGlueHandIndication = coach.PointAt({tube});

        GameObject& layers = girl.AddChild("Gel Layers");
        // The dollop starts inactive, while the smear stays active and is hidden by an alpha of 0.
        // To show them, one has to be activated and the other faded in.
        GameObject& dollop = stage.Mark(layers, "Gel", Mess("gel"), kAt, Layer::kGel).SetActive(false);
        GameObject& smear = stage.Mark(layers, "Gel-2", Mess("gel_smear", 1.3f), kAt, Layer::kSmear);
        // As with the spa pimples, the names are replaced after Mark has received its ids, so
        // "Gel" and "Gel-2" are no longer the objects' names.
        dollop.name = "gel 01";
        smear.name = "gel 02";
        SpriteOf(smear)->color.a = 0;

        Events& events = dollop.Add<Events>();
        // The first glue step is reported when the dollop's own animation finishes, not when the
        // tube's clip does.
        MaskDollop(dollop, [&events] { events.OnCompleteFirstGlueAnimation(); });
        stage.Prompt("Gel Animation", AddMarker(girl, {}, kAt));
        items.repairGlueHandIndication = coach.LeadTo({dollop, smear});
    }

    NoseCategoryGameManager& game;
    // Held by value, unlike its neighbours, so it is destroyed with the builder. Callbacks stored
    // in the scene must therefore capture scene objects and never this member or the builder
    // itself.
    Stage stage;
    NoseCategoryIndicationManager& hints;
    ItemsHandIndication& items;
    ToolHandIndication& tools;
    Coach& coach;
    GameObject& girl;
    /// What the pimples leave behind, until the gel heals it.
    GameObject& scars;
};

}  // namespace

// The camera is made first because Expression asks for the main camera on every update. The photo
// is framed separately from it: a height of 8.75 centred on 1.55 runs from -2.825 to 5.925.
void BuildNoseTreatmentScene() {
    kit::AddMainCamera(NoseCategoryGameManager::kWide, {0, 0.12});
    // The face level's before-photo, framed like the after-photo of the decoration scene: the girl is drawn larger
    // here.
    kit::AddPhotographer({.centre = {0, 1.55f}, .height = 8.75f});
    // The builder is a temporary and is gone at the end of this statement, while what it created
    // stays behind in the scene.
    NoseScene().Build();
}

}  // namespace content
