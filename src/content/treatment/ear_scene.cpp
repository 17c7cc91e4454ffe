/*
 * Builds the ear treatment: the girl, the tools, the marks to be treated and the hints that lead
 * from one to the next. Each Add method creates one stage of the work, gives its objects the ids,
 * tags and triggers that tie them to the rules, and stores its hints in the item and tool data of
 * the indication manager. Many places are worked out backwards from the scripted positions of the
 * tools, so a tool must be turned and sized before its targets are placed. Later stages also look
 * up objects that earlier ones made.
 */
#include "content/kit/kit.h"
#include "content/treatment/scenes.h"
#include "content/treatment/stage.h"
#include "treatment/ear/cotton_stick_animation_controller.h"
#include "treatment/ear/ear_bud.h"
#include "treatment/ear/ear_category_game_manager.h"
#include "treatment/ear/item_trigger_checks.h"
#include "treatment/ear/multi_touch_detection.h"

// Whatever a scripted move treats is placed from that move: where the tool's tip then is.
namespace content {

using namespace salon;
using namespace treatment;

namespace {

// The lumps of wax are placed around this point, as children of the girl.
constexpr Vec2 kCanal{-1.1, 0.95};

/// A pimple squeezed in stages shows its tap again only once the last squeeze has played and the next will be taken.
bool SqueezeTakesATouch() { return MultiTouchDetection::Instance && MultiTouchDetection::Instance->touchDetection; }

// Needed only while the scene is being built. The objects it creates stay behind, along with
// callbacks that run during play, so those callbacks must hold on to scene objects and not to this
// builder or its members.
class EarScene {
public:
    EarScene()
        : game(CreateObject("Ear Treatment").Add<EarCategoryGameManager>()),
          stage(game, CreateObject("Tool Slides").Add<AnimationManager>()),
          hints(CreateObject("Hint Holder").Add<EarCategoryIndicationManager>()),
          items(hints.indicationItemsData),
          tools(hints.indicationToolsData),
          coach(stage.coach),
          girl(CreateObject("Girl")) {}

    // The order matters. AddEarBud hands its places to AddPimples, whose first hint covers them
    // too, and AddPimples looks up by name the tweezer that AddEarRings makes.
    void Build() {
        kit::AddEarSoundBank();
        game.nextButton = kit::AddNextButton(stage.hud, {});
        stage.Register(CreateObject("Multi-Touch-Detection")).Add<MultiTouchDetection>().SetEnabled(false);

        AddInPlace(girl, "ear/girl", Layer::kGirl);
        AddInPlace(girl, "ear/ear", Layer::kFeatures);
        AddInPlace(girl, "ear/table", Layer::kTable);
        AddTray();
        const std::vector<Thing> canal = AddEarBud();
        AddEarRings();
        AddPimples(canal);
        AddBlackHeads();
        AddExtraPimples();
        AddSpray();
        AddRepairGlue();

        // These fields still get a real hint object, so that none of them is left null. It has no
        // targets, so showing it brings up neither glove nor ring.
        for (Thing* hint : {&items.injury1HandIndication, &items.injury2HandIndication, &items.injury3HandIndication,
                            &items.injury4HandIndication, &items.pimple5HandIndication, &tools.dropperHandIndication}) {
            *hint = coach.Unused();
        }
    }

private:
    void AddTray() {
        GameObject& parent = stage.Register(CreateObject("Tray Parent"));
        GameObject& tray = stage.Tray(parent, "Tray Collider", SprayDropperAnimationData::PreviousTrayPosition.xy());
        // The box starts disabled, so the tray cannot be touched until it is enabled.
        AddBox(tray.SetTag("Tray")).SetEnabled(false);
        items.trayHandIndication = stage.TrayHint(tray);
    }

    /// Returns the places to rub.
    std::vector<Thing> AddEarBud() {
        GameObject& jar = stage.Tool("Ear Bud Box", Sprite("kit/tools/bud_jar"), {0.26, -3.6});
        const Sprite sprite = Art("tools/ear_bud");
        GameObject& bud = stage.Tool("Ear Bud", sprite, {1.9, -0.9}).SetLocalAngle(60);
        // The tip's box is what the hints take for the bud's working end: WorkingEndOf looks for a
        // child whose name ends in " Tip" and that has a box. Renaming it would move the glove's
        // aim.
        GameObject& tip = bud.AddChild("Ear Bud Tip", sprite.Point("tip"));
        tip.Add<BoxCollider>(Vec2(0.3, 0.3));
        tip.Add<EarBudTriggerChecks>();
        game.boundedDragToolsData.push_back({"Ear Bud", 0.05f, 2.6f, -1.2f, 0.9f});
        tools.earBudHandIndication = coach.PointAt({bud, jar});

        for (const Vec2 offset : {Vec2(0, 0), Vec2(0.12, 0.42), Vec2(-0.05, -0.45)}) {
            GameObject& bone = girl.AddChild("Ear Canal", kCanal + offset);
            GameObject& wax = AddPicture(bone, "Wax", Art("ear/wax_lump"), {}, Layer::kPus);
            // The tilt comes from the height, so that the three lumps do not look alike: 0, 63 and
            // -67.5 degrees.
            wax.SetLocalAngle(offset.y * 150);
            bone.Add<BoxCollider>(Vec2(0.6, 0.3));
            bone.Add<PimpleIK>().targetTransform = wax;
            game.earBudIKColliders.push_back(bone);

            // A bone that has lost its PimpleIK has given up its wax, which then sticks to the bud
            // and travels with it. The offset is captured by copy because it ends with the loop,
            // while the references lead to scene objects.
            stage.When([&bone] { return !bone.Get<PimpleIK>(); },
                       [&wax, &tip, offset] {
                           SpriteOf(wax.SetParent(tip))->sortingOrder = Layer::kTool + 1;
                           // The lumps gather on the tip in their old arrangement at about a third
                           // of its size, so that they do not cover each other exactly: (0.12,
                           // 0.42) becomes (0.042, 0.147).
                           Slide(wax, offset * 0.35f, 0.2f);
                           Tween::Scale(wax, 0.7f, 0.2f);
                       });
        }
        // The caller gets its own copy, and can add targets to it without changing the list in the
        // game.
        return game.earBudIKColliders;
    }

    // The tweezer has a single animator for all its work. The clips for the caps are added here,
    // and the one for pulling out the string in AddPimples.
    void AddEarRings() {
        GameObject& tweezer = stage.Tweezer();
        Animator& clips = AddClip(tweezer, "Still");
        tweezer.Child(0).Add<ItemTriggerChecks>().animator = clips;
        tools.tweezerHandIndication = coach.PointAt({tweezer});

        GameObject& jewellery = stage.Group(girl, "Ear Ring Main Object");
        const auto earring = [&](const char* id, const char* art) -> GameObject& {
            const Sprite sprite = Art(art);
            GameObject& ring = stage.Mark(jewellery, id, sprite, sprite.Home(), Layer::kJewellery).SetTag("Ear Pin");
            return coach.LeadTo({ring});
        };
        items.earRing1HandIndication = earring("Earring 1", "ear/pin_1");
        items.earRing2HandIndication = earring("Earring 2", "ear/pin_2");
        items.earRing3HandIndication = earring("Earring 3", "ear/hoop");
        items.earRing4HandIndication = earring("Earring 4", "ear/stud");

        // A cap's holder stands so that the cap's scripted move takes it along its pin, and just off the end.
        const auto cap = [&](int number, const char* tag, Vec2 onPin, Vec2 loosened, Vec3 scripted) -> GameObject& {
            // In the space of the jewellery, the cap's scripted position now falls on `loosened`,
            // and its starting place `at` falls on `onPin`. The first cap therefore moves by
            // (0.14, -0.26), from (-0.98, -1.04) to (-0.84, -1.3), whatever the scripted figures
            // are.
            GameObject& holder = jewellery.AddChild("Cap Holder", loosened - scripted.xy());
            const std::string id = fmt::format("Ear Ring Cap {}", number),
                              trigger = fmt::format("EarRingCap{}", number);
            const Vec2 at = onPin - holder.LocalPosition().xy();
            GameObject& loose = stage.Mark(holder, id, Art("ear/cap"), at, Layer::kJewellery + 2).SetTag(tag);
            // The cap makes two full turns in 0.9 seconds, as if it were being unscrewed, while
            // the tweezer grips it.
            clips.AddState(trigger, Gripping(tweezer, loose, 1).Angle(loose, {{0, 0}, {0.9f, 720}}));
            clips.WhenTrigger(trigger, trigger);
            const Vec2 gripped = TipOffset(tweezer) + Vec2(-0.05, -0.07);
            // A second picture of the cap travels with the tweezer, just off its tip. It starts
            // hidden, as the loose cap is still on its pin.
            stage.Mark(tweezer, "Tweezer " + id, Art("ear/cap"), gripped, Layer::kHeld).SetActive(false);
            return coach.LeadTo({loose});
        };
        items.earRingCap1HandIndication =
            cap(1, "Ear Cap", {-0.98, -1.04}, {-0.84, -1.3}, AnimationPoints::FirstEarCapAnimationPosition);
        items.earRingCap2HandIndication =
            cap(2, "Ear Cap 2", {-0.25, -0.64}, {-0.08, -0.86}, AnimationPoints::SecondEarCapAnimationPosition);
    }

    // The list is taken by value, because the targets of the first pimple are appended to it.
    void AddPimples(std::vector<Thing> firstHintTargets) {
        GameObject& parent = stage.Group(girl, "Pimple Parent");
        const auto prompt = [&](int number, Vec2 at) {
            stage.Prompt(fmt::format("Pimple-{} Pus Animation", number), coach.TapAt(at, SqueezeTakesATouch));
        };
        tools.tissueHandIndication = coach.PointAt({stage.Tissue("Tissue Box", 1)});

        // The first comes up on the lobe, where the old earrings were.
        GameObject& tweezer = game["Tweezer"];
        // The scripted position is that of the tweezer's pivot, so the offset of its tip is added
        // to find where it grips. The lobe's spot lies 0.1 to the left of that.
        const Vec2 lobe =
            AnimationPoints::TweezerPositionForFirstPusForFirstPimple.xy() + TipOffset(tweezer) - Vec2(0.1, 0);
        AddInPlace(stage.Group(parent, "Pimple-1 Layer-1"), "ear/sore_lobe", Layer::kSoreness);
        GameObject& piercings = stage.Group(parent, "Pimple-1 Layer-2");
        AddInPlace(piercings, "ear/bridge_1", Layer::kJewellery + 1);
        AddInPlace(piercings, "ear/bridge_2", Layer::kJewellery + 1);
        GameObject& pong = AddInPlace(stage.Group(parent, "Pimple-1 Layer-3"), "ear/pong", Layer::kDirt);
        // The picture is fully clear at both ends of the loop, so its jump from 0.2 back down to
        // -0.1 is not seen.
        pong.Add<Animator>().AddState("Rise", Clip(2)
                                                  .Loop()
                                                  .Shift(pong, {{0, {0, -0.1}}, {2, {0, 0.2}}})
                                                  .Alpha(*SpriteOf(pong), {{0, 0}, {0.6f, 1}, {1.4f, 1}, {2, 0}}));

        GameObject& boil = stage.Mark(parent, "Pimple-1 Layer-4", Mess("pimple", 1.15f), lobe, Layer::kSpots);
        AddClip(boil.SetActive(false), "Pimple1", Squeezing(boil, 1.25f));
        GameObject& string = stage.PusString(parent, "Pimple-1 Dirty Layer-1", "Pimple-1 Mask Layer-1", lobe, 1.5f);
        AddBox(string.SetTag("Pus"));
        // The name is taken from ItemTriggerChecks and not spelled out again, so that the state
        // and its trigger keep matching the one used there.
        const char* pull = ItemTriggerChecks::_tweezerEarRingString;
        tweezer.Get<Animator>()->AddState(pull, Gripping(tweezer, string, 1.6f)).WhenTrigger(pull, pull);
        prompt(1, lobe);

        // The first hint serves the ear canal too, before the pimple's turn.
        firstHintTargets.push_back(string);
        // A hint points at the first of its targets that can be touched, so the order of the list
        // is the order of the work: the ear canal, the string, then the pus. Numbering starts at 2
        // here, giving Pus-2 to Pus-4.
        for (const Thing pus : AddThreePus(parent, "Pimple-1", 2, lobe)) firstHintTargets.push_back(pus);
        items.pimple1HandIndication = coach.LeadTo(firstHintTargets, Gesture::Rub);

        // Each cheek pimple has a single pus, whose last figure depends on the number, 140 for the
        // second pimple and 210 for the third, so that the same art does not look the same twice.
        const auto onCheek = [&](int number, Vec2 at) -> GameObject& {
            const std::string id = fmt::format("Pimple-{}", number);
            AddPicture(parent, "Scar", Mess("pimple_healing"), at, Layer::kScars);
            stage.Mark(parent, id + " Layer-2", Mess("redness"), at, Layer::kSoreness);
            stage.Mark(parent, id + " Layer-1", Art("marks/pimple"), at, Layer::kSpots);
            prompt(number, at);
            return coach.LeadTo({stage.Pus(parent, id + " Pus-1", {"pus", 1, 70.0f * number}, at)}, Gesture::Rub);
        };
        items.pimple2HandIndication = onCheek(2, {-2.4, 0.85});
        items.pimple3HandIndication = onCheek(3, {-2.85, -1.6});

        constexpr Vec2 kBig{-2.6, -0.35};
        AddPicture(parent, "Scar", Mess("pimple_healing", 1.2f), kBig, Layer::kScars);
        stage.Mark(parent, "Pimple-4 Layer-1", Mess("redness", 1.5f), kBig, Layer::kSoreness);
        // The popped pimple is there from the start, one order below the whole one, which is drawn
        // over it until it goes.
        stage.Mark(parent, "Pimple-4 Layer-3", Mess("pimple_popped"), kBig, Layer::kSpots - 1);
        stage.Mark(parent, "Pimple-4 Layer-2", Mess("pimple", 1.2f), kBig, Layer::kSpots);
        prompt(4, kBig);
        items.pimple4HandIndication = coach.LeadTo(AddThreePus(parent, "Pimple-4", 1, kBig), Gesture::Rub);
    }

    // The numbers run on from `firstNumber`, so that a pimple can begin at 1 or continue after
    // something else. The ids must stay in this form, and the order returned is the order in which
    // a hint leads to them.
    std::vector<Thing> AddThreePus(GameObject& parent, std::string_view pimple, int firstNumber, Vec2 at) {
        std::vector<Thing> all;
        for (const PusShape shape : {PusShape{"pus_curl", 1, -20}, PusShape{"pus_drip"}, PusShape{"pus"}}) {
            all.push_back(stage.Pus(parent, fmt::format("{} Pus-{}", pimple, firstNumber++), shape, at));
        }
        return all;
    }

    void AddBlackHeads() {
        using Heads = BlackHeadAnimationData;
        game.selectedPimpleTool = Art("tools/extractor_held");
        // It lies turned and sized so that in each close-up its loop is in view, the fifth blackhead's too.
        GameObject& tool = stage.Tool("Pimple Tool", Art("tools/extractor_resting"), kRestPoint.xy());
        // This must come before the blackheads are placed, since TipOffset goes by the tool's turn
        // and scale at the time of the call.
        tool.SetLocalAngle(58).SetLocalScale(0.9f);
        AddGrip(tool, {1.3, 1.6});
        // The tip is placed by the held picture, although the tool is lying in its resting one.
        GameObject& tip = tool.AddChild("Pimple Tool Tip", game.selectedPimpleTool.Point("tip"));
        tip.Add<BoxCollider>(Vec2(0.55, 0.55));
        tip.Add<ItemTriggerChecks>();
        tools.pimpleToolHandIndication = coach.PointAt({tool});

        GameObject& parent = stage.Group(girl, "Black Head Parent");
        const auto blackHead = [&](int number, Vec3 pressFrom) -> GameObject& {
            // Each blackhead lies where the tool's tip is when its pivot stands at the scripted
            // position. A change to the tool's angle, scale or resting art therefore moves all
            // five.
            const Vec2 at = pressFrom.xy() + TipOffset(tool);
            const std::string id = fmt::format("Black Head-{}", number);
            AddPicture(parent, "Pore", Mess("pore", 0.6f), at, Layer::kScars);
            // The plug is there from the start but scaled to nothing, so it stays unseen until it
            // is made to grow.
            stage.Mark(parent, id + " Pus", Art("marks/plug"), at, Heads::SortingLayerForBlackHeadPus).SetLocalScale(0);
            GameObject& front = stage.Mark(parent, id + " Front Layer", Art("marks/blackhead"), at, Layer::kSpots);
            return coach.LeadTo({front.SetTag("Black Head Pus")});
        };
        items.blackHead1HandIndication = blackHead(1, Heads::FirstBlackheadPimpleToolPosition1);
        items.blackHead2HandIndication = blackHead(2, Heads::SecondBlackheadPimpleToolPosition1);
        items.blackHead3HandIndication = blackHead(3, Heads::ThirdBlackheadPimpleToolPosition1);
        items.blackHead4HandIndication = blackHead(4, Heads::FourthBlackheadPimpleToolPosition1);
        items.blackHead5HandIndication = blackHead(5, Heads::FifthBlackheadPimpleToolPosition1);
        // The swabs are placed on the front layers, which they find by name, so all the blackheads
        // must exist by now.
        AddCottonSticks(parent);
    }

    void AddCottonSticks(GameObject& blackHeads) {
        using Events = CottonStickAnimationController;
        GameObject& bottle = stage.LotionBottle("Liquid Bottle");
        tools.liquidBottleHandIndication = coach.PointAt({bottle});
        // The same bottle needs two kinds of hint. The first points at it as a tool to be used;
        // this one carries the tool in play, such as the cotton stick, to it.
        tools.liquidBottleHandIndication2 = coach.LeadTo({bottle});

        // The callback is given the stick's name, because neither the stick nor its Events
        // component exists yet when the callback is made.
        GameObject& stick = stage.CottonStick(stage.Raise("Cotton Stick", &Events::CottonStickBottleAnimation));
        stick.SetTag("Cotton Stick").Add<Events>();
        tools.cottonStickHandIndication = coach.PointAt({stick});

        const auto place = [&](int number, void (Events::*cleaned)()) -> GameObject& {
            const std::string id = fmt::format("Cotton Stick-{}", number);
            // The sticks are numbered from 1 and the table from 0. It tells which blackhead each
            // stick cleans, and the stick is laid over that one's front layer.
            const Vec2 at = game.Numbered("Black Head-{} Front Layer", kSwabbedBlackHeads[number - 1]).Position().xy();
            GameObject& placed = stage.PlacedStick(id, id + " Mask-1", at, stage.Raise(id, cleaned));
            placed.Add<Events>();

            GameObject& sore = AddPicture(blackHeads, "Soreness", Mess("redness", 0.8f), at, Layer::kSoreness);
            // The soreness fades once its stick has done its work and gone. The counter is checked
            // as well because a stick may also be inactive when its turn has not come. The game is
            // captured by its own reference, since capturing `this` would leave the callback with
            // a builder that no longer exists.
            stage.When(
                [&game = game, &placed, number] { return game.counterForCottonStick >= number && !placed.IsActive(); },
                [&sore] { Tween::Fade(SpriteOf(sore), 0, 0.5f); });
            // The glove shows a press as long as the rub takes, so that a player who copies it
            // holds on long enough to finish.
            return HoldFor(coach.PointAt({placed.Child(1)}, Gesture::Hold), Stage::kRubSeconds);
        };
        items.cottonStick1HandIndication = place(1, &Events::OnCompleteCottonStickFirstAnimation);
        items.cottonStick2HandIndication = place(2, &Events::OnCompleteCottonStickSecondAnimation);
        items.cottonStick3HandIndication = place(3, &Events::OnCompleteCottonStickThirdAnimation);
    }

    void AddExtraPimples() {
        using Needle = ExtraPimpleAnimationData;
        GameObject& needle =
            stage.Tool("Pimple Removal Tool", Art("tools/needle"), Needle::PimpleRemovalStartPosition.xy());
        // As with the blackheads, the needle must have its final angle before TipOffset is used to
        // place the pimples.
        needle.SetLocalAngle(-76.5f).SetTag("Extra Pimple");
        AddGrip(needle, {1.1, 2.6});
        tools.pimpleRemovalHandIndication = coach.PointAt({needle});

        GameObject& parent = stage.Group(girl, "Extra Parent");
        const auto pimple = [&](int number, Vec3 pricked) -> GameObject& {
            const Vec2 at = pricked.xy() + TipOffset(needle);
            const std::string id = fmt::format("Extra-Pimple-{}", number);
            AddPicture(parent, "Scar", Mess("pimple_healing", 0.8f), at, Layer::kScars);
            GameObject& bump = stage.Mark(parent, id, Art("marks/pimple").Scaled(0.85f), at, Layer::kSpots);
            // The dot is a child of the bump, at its centre and one order above it, so it moves
            // and hides with the bump. It starts fully clear.
            SpriteOf(stage.Mark(bump, id + "-Black Dot", Mess("pore", 0.4f), {}, Layer::kSpots + 1))->color.a = 0;
            stage.Prompt(id + " Pus Animation", coach.TapAt(at, SqueezeTakesATouch));
            // The hint leads to the bump for as long as that can be touched, and then to its pus.
            return coach.LeadTo({bump, stage.Pus(parent, id + "-Pus", {"pus", 0.9f, 40.0f * number}, at)});
        };
        items.extraPimple1HandIndication = pimple(1, Needle::FirstPimpleRemovalSecondPosition);
        items.extraPimple2HandIndication = pimple(2, Needle::SecondPimpleRemovalSecondPosition);
    }

    void AddSpray() {
        using Spray = SprayDropperAnimationData;
        const Sprite bottle = Sprite("kit/tools/spray_bottle").Scaled(0.75f);
        GameObject& spray = stage.Tool("Spray", bottle, Spray::kSprayRest.xy()).SetTag("Spray");
        // The jet sits at the nozzle, scaled to nothing until the bottle sprays.
        GameObject& jet = AddPicture(spray, "Jet", Art("props/jet").Scaled(0.8f), bottle.Point("tip"), Layer::kHeld);
        // The flutter ends at the angle it began with, -4 degrees, so that the loop does not jerk.
        AddClip(jet.SetLocalScale(0), "Flutter", Clip(0.16f).Loop().Angle(jet, {{0, -4}, {0.08f, 4}, {0.16f, -4}}));
        tools.sprayHandIndication = coach.PointAt({spray});

        // The dish is held to the ear, under each spot in turn.
        GameObject& holder = stage.tools.AddChild("Dish Holder", {-1.1, 0.3});
        // The dish waits far out to the right, at the height of its first place under the ear, so
        // that it comes in level.
        const Vec2 away{9.16, Spray::FirstSprayTrayPosition.y};
        stage.Mark(holder, "Spray Tray", Art("props/dish").Scaled(0.8f), away, Layer::kStrip).SetActive(false);

        // From the bottle's pivot to where the jet lands: the point 0.82 to the left of the
        // nozzle, turned by the angle at which the bottle sprays. TipOffset would not do here, as
        // it goes by the angle at which the bottle rests.
        const Vec2 reach = Rotated(bottle.Point("tip") - Vec2(0.82, 0), Spray::SprayAngle.z);
        const auto dust = [&](int number, Vec3 sprayedFrom) -> GameObject& {
            const Sprite mud = Mess(fmt::format("mud_{}", number), 0.6f);
            return coach.LeadTo(
                {stage.Mark(girl, fmt::format("Dust {}", number), mud, sprayedFrom.xy() + reach, Layer::kDirt)});
        };
        items.extraDust1HandIndication = dust(1, Spray::FirstSprayPosition);
        // The hints are not numbered like the dust: the third hint serves Dust 2, sprayed from the
        // second position, and the second hint serves Dust 3.
        items.extraDust3HandIndication = dust(2, Spray::SecondSprayPosition);
        items.extraDust2HandIndication = dust(3, Spray::ThirdSprayPosition);
    }

    void AddRepairGlue() {
        using Events = CottonStickAnimationController;
        constexpr Vec2 kScratch{-0.95, 3.95};
        GameObject& injuries = stage.Group(girl, "Injury Parent");
        stage.Mark(injuries, "InJury-4", Mess("scratch", 0.6f), kScratch, Layer::kScars);

        GameObject& tube = stage.GlueTube("Repair Glue Tool", 1.7f, -3.6f);
        Animator& clips = AddClip(tube, "Still");
        tools.repairGlueHandIndication = coach.PointAt({tube});

        GameObject& parent = stage.Group(girl, "Repair Glue Parent");
        GameObject& dollops = stage.Group(parent, "First Glue Parent").SetActive(false);
        GameObject& smears = stage.Group(parent, "Second Glue Parent").SetActive(false);
        constexpr Vec2 kSpots[] = {{-1.25, -0.6}, {-2.6, 0.1}, {0, 2.05}, kScratch};
        std::vector<Thing> allSmears;
        // The smears are made first and kept clear, one at each spot, because the first spot's
        // hint needs the whole list of them.
        for (const Vec2 at : kSpots) {
            GameObject& smear = AddPicture(smears, "Smear", Mess("gel_smear", 1.1f), at, Layer::kSmear);
            SpriteOf(smear.SetLocalAngle(15))->color.a = 0;
            allSmears.push_back(smear);
        }

        Thing* const spotHints[] = {&items.repairGlue1HandIndication, &items.repairGlue2HandIndication,
                                    &items.repairGlue3HandIndication, &items.repairGlue4HandIndication};
        // The number runs from 1 to 4 beside the spots, while the array of hints is counted from
        // 0. It goes up in the last statement of the loop, so anything added after that would see
        // the next spot's number.
        for (int number = 1; const Vec2 at : kSpots) {
            GameObject& dollop = AddPicture(dollops, fmt::format("Glue {}", number), Mess("gel"), at, Layer::kGel);
            AddPicture(dollop, "Bubble", Mess("bubble", 0.3f), {0.3, 0.25}, Layer::kGel + 1).SetActive(false);
            Events& events = dollop.Add<Events>();
            // The second dollop reports to a handler of its own, and the first, third and fourth
            // share the other. The number is captured by copy, as the loop goes on changing it.
            MaskDollop(dollop, [&events, number] {
                number == 2 ? events.OnCompleteSecondGlueAnimation() : events.OnCompleteFirstGlueAnimation();
            });

            const std::string trigger = fmt::format("RepairGlue{}", number);
            clips.AddState(trigger, Gluing(tube, at)).WhenTrigger(trigger, trigger);
            // This prompt is a ring alone, with no glove.
            stage.Prompt(fmt::format("Gel-{} Animation", number), AddMarker(girl, {}, at));

            // The first spot's hint comes back to lead the tissue over the smears.
            std::vector<Thing> targets{dollop};
            // The dollop stays at the front of the list, so the hint goes to the smears only when
            // the dollop can no longer be touched.
            if (number == 1) targets.insert(targets.end(), allSmears.begin(), allSmears.end());
            *spotHints[number++ - 1] = coach.LeadTo(targets, Gesture::Rub);
        }
    }

    // Members are initialised in this order, whatever the order in the constructor's list: the
    // stage needs the game, the items and tools are parts of the hints' manager, and the coach
    // belongs to the stage.
    EarCategoryGameManager& game;
    Stage stage;
    EarCategoryIndicationManager& hints;
    IndicationItemsData& items;
    IndicationToolsData& tools;
    Coach& coach;
    GameObject& girl;
};

}  // namespace

// The builder is a temporary that is gone once Build returns, while the scene it has made lives
// on.
void BuildEarTreatmentScene() {
    kit::AddMainCamera(EarCategoryGameManager::kWide, CameraTransition::kDefaultPosition.xy());
    EarScene().Build();
}

}  // namespace content
