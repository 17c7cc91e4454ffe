/*
 * Checks how the hub's events call their handlers and how the lips scene's controller and sound
 * and hint managers answer them. The first two tests raise a bare HubEvent at listeners that write
 * down what they hear. The others boot to the map, load the bottom lips, raise events through the
 * hub's static On... functions and then look at probes, counters or scene objects. The hub, the
 * sound switch and the controller instance are reached statically, so a test that mutes the sound
 * or disables the controller sets it back before it ends.
 */
#include "teethlips/hub/hub.h"
#include "frame/audio/audio_manager.h"
#include "frame/played_game.h"
#include "playtest/steps.h"
#include "support/engine_test.h"
#include "teethlips/hub/game_manager.h"
#include "teethlips/hub/scene_services.h"
#include "teethlips/lips/tool_drags.h"

namespace {

using namespace playtest;
using namespace teethlips;
using testing::ElementsAre;
using Hub = TeethAndLipsEventsManager;
using HubEvents = EngineTest;
using TheController = PlayedGame;

/// Writes its name down when it is called; `Leave` also takes itself off `event` and puts `late` on.
struct Listener {
    std::vector<std::string>& heard;
    std::string name;
    // Only Leave uses these two, and it dereferences both without a check, so a listener that is
    // added with Hear alone may leave them null.
    HubEvent<>* event = nullptr;
    Listener* late = nullptr;

    void Hear() { heard.push_back(name); }
    void Leave() {
        Hear();
        // This runs inside a raise of the same event: the handler takes off its own entry while it
        // is executing, and the list changes under the raise.
        event->Remove<&Listener::Leave>(*this);
        event->Add<&Listener::Hear>(*late);
    }
};

TEST_F(HubEvents, AHandlerGoesOnOnceForEachAddAndARemoveTakesOffOnlyTheLastOfItsKind) {
    std::vector<std::string> heard;
    HubEvent<> event;
    Listener a{heard, "a"}, b{heard, "b"}, c{heard, "c"};
    // The object a goes on twice with b in between, so that the order heard later tells which of
    // its two entries was removed.
    event.Add<&Listener::Hear>(a);
    event.Add<&Listener::Hear>(b);
    event.Add<&Listener::Hear>(a);
    event();
    EXPECT_THAT(heard, ElementsAre("a", "b", "a"));

    heard.clear();
    // From a, b, a the last entry goes and a, b is left; taking the first one would leave b, a.
    event.Remove<&Listener::Hear>(a);
    // The same object with another method, and an object that was never added, are not equal to any handler.
    event.Remove<&Listener::Leave>(b);
    event.Remove<&Listener::Hear>(c);
    event();
    EXPECT_THAT(heard, ElementsAre("a", "b"));
}

TEST_F(HubEvents, ARaiseRunsOnTheListAsItWasWhenTheRaiseBegan) {
    std::vector<std::string> heard;
    HubEvent<> event;
    Listener late{heard, "late"};
    Listener leaving{heard, "leaving", &event, &late};
    Listener after{heard, "after"};
    event.Add<&Listener::Leave>(leaving);
    event.Add<&Listener::Hear>(after);
    // Here leaving removes itself and adds late, yet after is still reached and late is not heard
    // until the next raise.
    event();
    EXPECT_THAT(heard, ElementsAre("leaving", "after"));

    heard.clear();
    // The list is now after, late: the entry added during the first raise stands at the end.
    event();
    EXPECT_THAT(heard, ElementsAre("after", "late"));
}

struct SoundRequests {
    std::vector<std::string> heard;
    // The id is formatted into a string of its own, so the record does not depend on how long the
    // caller's view stays valid.
    void Play(std::string_view id) { heard.push_back(fmt::format("play {}", id)); }
    void Stop(std::string_view id) { heard.push_back(fmt::format("stop {}", id)); }
    void Jingle() { heard.emplace_back("jingle"); }
};

void LoadLips(Player& player, TeethAndLips part) {
    // The count is read before the load is asked for, and a change in it ends the wait. A wait on
    // the scene's name would end at once when the same scene is loaded again, as the controller
    // test below does.
    const int loads = Scenes::LoadCount();
    TeethAndLipsSelector::teethAndLips = part;
    Scenes::Load(SceneNames::kTeethAndLips);
    player.WaitUntil("the scene", [loads] { return Scenes::LoadCount() != loads; });
}

TEST_F(TheController, WithTheSoundSwitchedOffOnlyStopsReachTheSoundsAndAStepStillStarts) {
    BootToMap(player);
    LoadLips(player, TeethAndLips::BottomLips);
    SoundRequests sounds;
    // Declared after the object its handlers point at, and therefore destroyed before it.
    Subscriptions probe;
    probe.Add<&SoundRequests::Play>(Hub::PlayAudioController, sounds);
    probe.Add<&SoundRequests::Stop>(Hub::StopAudioController, sounds);
    probe.Add<&SoundRequests::Jingle>(Hub::SoundForSmallTaskEvent, sounds);
    // The muted pass comes first; the second pass proves that the same probes do hear a play and a
    // jingle once the sound is on.
    for (const bool muted : {true, false}) {
        sounds.heard.clear();
        AudioManager::instance->SetSoundMute(muted);
        Hub::OnPlayAudioController("Girl crying or whinning");
        Hub::OnStopAudioController("Girl crying or whinning");
        Hub::OnSoundForSmallTaskEvent();
        if (muted) {
            EXPECT_THAT(sounds.heard, ElementsAre("stop Girl crying or whinning"));
        } else {
            EXPECT_THAT(sounds.heard,
                        ElementsAre("play Girl crying or whinning", "stop Girl crying or whinning", "jingle"));
        }
    }
    // A step with its celebration runs whatever the switch says.
    AudioManager::instance->SetSoundMute(true);
    // This step is one of the celebrated ones, so its jingle is held back here. The drag found on
    // the tool afterwards is the sign that the step itself started.
    Hub::OnBottomLipsPimplePopEvent();
    EXPECT_TRUE(
        teethlips::Game().bottomLipsTreatmentData.bottomLipsPimplesData.tool->Get<BottomLipsPimpleRemovalDrag>());
    // A failed EXPECT_TRUE does not return from the test, so the sound is switched on again either
    // way.
    AudioManager::instance->SetSoundMute(false);
}

// Both methods write to one list, which is what makes the order between two different events
// visible.
struct Heard {
    std::vector<std::string>& heard;
    void Jingle() { heard.emplace_back("jingle"); }
    void Step() { heard.emplace_back("step"); }
};

// A step that the rules celebrate plays the small-task jingle before it starts; the parts' starts, their double taps
// and the injection start without it.
TEST_F(TheController, EveryStepThatIsCelebratedPlaysTheJingleBeforeItStartsAndNoOtherDoes) {
    struct Raise {
        const char* name;
        Hub::Step& event;
        void (*raise)();
        bool celebrated;
    };
    // The last column is the expectation, written out by hand for each step and not taken from the
    // code under test.
    const Raise raises[] = {
        {"BottomLipsStart", Hub::BottomLipsStartEvent, &Hub::OnBottomLipsStartEvent, false},
        {"BottomLipsDoubleTap", Hub::BottomLipsDoubleTapEvent, &Hub::OnBottomLipsDoubleTapEvent, false},
        {"BottomLipsInjury", Hub::BottomLipsInjuryEvent, &Hub::OnBottomLipsInjuryEvent, false},
        {"BottomLipsPimplePop", Hub::BottomLipsPimplePopEvent, &Hub::OnBottomLipsPimplePopEvent, true},
        {"BottomLipsWorms", Hub::BottomLipsWormsEvent, &Hub::OnBottomLipsWormsEvent, true},
        {"BottomLipsRepairGlue", Hub::BottomLipsRepairGlueEvent, &Hub::OnBottomLipsRepairGlueEvent, true},
        {"UpperLipsStart", Hub::UpperLipsStartEvent, &Hub::OnUpperLipsStartEvent, false},
        {"UpperLipsDoubleTap", Hub::UpperLipsDoubleTapEvent, &Hub::OnUpperLipsDoubleTapEvent, false},
        {"UpperLipsWorms", Hub::UpperLipsWormsEvent, &Hub::OnUpperLipsWormsEvent, true},
        {"UpperLipsRepairGlue", Hub::UpperLipsRepairGlueEvent, &Hub::OnUpperLipsRepairGlueEvent, true},
        {"TeethStart", Hub::TeethStartEvent, &Hub::OnTeethStartEvent, false},
        {"TeethInjection", Hub::TeethInjectionEvent, &Hub::OnTeethInjectionEvent, false},
        {"TeethDirt", Hub::TeethDirtEvent, &Hub::OnTeethDirtEvent, true},
        {"TeethInjury", Hub::TeethInjuryEvent, &Hub::OnTeethInjuryEvent, true},
        {"TeethPainChecker", Hub::TeethPainCheckerEvent, &Hub::OnTeethPainCheckerEvent, true},
        {"TeethMarker", Hub::TeethMarkerEvent, &Hub::OnTeethMarkerEvent, true},
        {"BrokenTeeth", Hub::BrokenTeethEvent, &Hub::OnBrokenTeethEvent, true},
        {"TissueTeeth", Hub::TissueTeethEvent, &Hub::OnTissueTeethEvent, true},
        {"TeethGlue", Hub::TeethGlueEvent, &Hub::OnTeethGlueEvent, true},
        {"TeethGlueSucker", Hub::TeethGlueSuckerEvent, &Hub::OnTeethGlueSuckerEvent, true},
        {"TeethCLeaning", Hub::TeethCLeaningEvent, &Hub::OnTeethCLeaningEvent, true},
        {"TeethBraces", Hub::TeethBracesEvent, &Hub::OnTeethBracesEvent, true},
        {"TeethBracesWire", Hub::TeethBracesWireEvent, &Hub::OnTeethBracesWireEvent, true},
    };
    BootToMap(player);
    LoadLips(player, TeethAndLips::BottomLips);
    // The controller's own handlers are taken off, so that no step really starts.
    teethlips::Game().SetEnabled(false);
    // Each pass has its own list and subscriptions and listens to a single step. ElementsAre
    // compares the whole list, so a jingle that came twice, or after the step, would fail as well:
    // TeethDirt must give exactly jingle, step, and TeethInjection just step.
    for (const Raise& raise : raises) {
        std::vector<std::string> heard;
        Heard probe{heard};
        Subscriptions listening;
        listening.Add<&Heard::Jingle>(Hub::SoundForSmallTaskEvent, probe);
        listening.Add<&Heard::Step>(raise.event, probe);
        raise.raise();
        if (raise.celebrated) {
            EXPECT_THAT(heard, ElementsAre("jingle", "step")) << raise.name;
        } else {
            EXPECT_THAT(heard, ElementsAre("step")) << raise.name;
        }
    }
    teethlips::Game().SetEnabled(true);
}

TEST_F(TheController, ANextPressRunsItsContinuationOnceAndHidesTheButtonInTheSamePress) {
    BootToMap(player);
    LoadLips(player, TeethAndLips::BottomLips);
    TeethAndLipsGameManager& game = teethlips::Game();
    GameObject& next = game.nextButton->gameObject();
    EXPECT_FALSE(next.IsActive());

    int runs = 0;
    bool shownWhileRunning = false;
    // The continuation holds references to this test's locals, so it has to run while they exist;
    // the tap below runs it.
    game.AwaitNextButton([&] {
        ++runs;
        shownWhileRunning = next.IsActive();
    });
    // No frame has passed since the call, so arming the button must show it at once.
    EXPECT_TRUE(next.IsActive());
    player.Tap(game.nextButton->gameObject());
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(shownWhileRunning) << "the next step starts before the button goes";
    EXPECT_FALSE(next.IsActive());
    // The continuation is dropped after its run, so a further press has nothing to repeat.
    EXPECT_FALSE(game.OnNextButton);

    // With nothing armed a press only clicks.
    game.OnOnNextButtonEvent();
    EXPECT_EQ(runs, 1);
}

TEST_F(TheController, OneControllerHoldsTheSceneAndItsHandlersWhateverIsAddedOrSwitchedOffAndOn) {
    BootToMap(player);
    LoadLips(player, TeethAndLips::BottomLips);
    TeethAndLipsGameManager& game = teethlips::Game();
    // A value other than the starting one, so that the check after the reload can tell a new
    // controller from this one.
    game.counterForLipsInjury = 2;

    GameObject& intruder = CreateObject("Second Controller");
    intruder.Add<TeethAndLipsGameManager>();
    // The second controller is looked for only after a frame has passed, when it must be gone from
    // its object.
    player.Frame();
    EXPECT_FALSE(intruder.Get<TeethAndLipsGameManager>());
    EXPECT_EQ(TeethAndLipsGameManager::Instance.get(), &game);

    // If switching on added the handlers without switching off having removed them, the start
    // below would be reported twice.
    game.SetEnabled(false);
    game.SetEnabled(true);
    // Loading the scene may have sent events already; the count must cover the one raise that
    // follows.
    player.events.clear();
    Hub::OnBottomLipsStartEvent();
    EXPECT_EQ(TimesSent("Activity_0_Started"), 1) << "each handler is on the hub once";

    // The handle turns false when its object is destroyed, which a plain reference cannot show.
    // After the reload the reference taken above no longer names a live controller, so the checks
    // go through Game() again.
    const Handle<TeethAndLipsGameManager> first = TeethAndLipsGameManager::Instance;
    LoadLips(player, TeethAndLips::BottomLips);
    EXPECT_FALSE(first);
    // An ASSERT, because the lines after it dereference the instance.
    ASSERT_TRUE(TeethAndLipsGameManager::Instance);
    EXPECT_EQ(teethlips::Game().counterForLipsInjury, 0);
    EXPECT_FLOAT_EQ(teethlips::Game().fadingValueForPaste, 1);
}

TEST_F(TheController, EveryRecordOfAnIdIsServedAndALoopStartedBeforeTheSwitchWentOffStillStops) {
    BootToMap(player);
    LoadLips(player, TeethAndLips::BottomLips);
    auto& sounds = *FindComponent<TeethAndLipsAudioManager>();
    GameObject& speakers = CreateObject("Speakers");
    std::vector<Handle<AudioSource>> twins;
    for (int twin = 0; twin < 2; ++twin) {
        twins.push_back(speakers.Add<AudioSource>("effects/wipe", true));
        // Both records carry the same id, so a lookup that stopped at the first match would start
        // one source and the count would be 1 instead of 2.
        sounds.otherAudioSourceData.push_back({"Twin Wipe", twins.back()});
    }
    const auto playing = [&] {
        return std::ranges::count_if(twins, [](const Handle<AudioSource>& source) { return source->IsPlaying(); });
    };
    Hub::OnPlayAudioController("Twin Wipe");
    EXPECT_EQ(playing(), 2);
    AudioManager::instance->SetSoundMute(true);
    // A play request while muted must not get in the way of the stop after it, which has to
    // silence both sources that were started with the sound on.
    Hub::OnPlayAudioController("Twin Wipe");
    Hub::OnStopAudioController("Twin Wipe");
    EXPECT_EQ(playing(), 0);
    AudioManager::instance->SetSoundMute(false);

    auto& hints = *FindComponent<TeethAndLipsIndicationManager>();
    const Handle<GameObject> hint = hints.GetMultiSideIndicationData("Bottom Lips Tissue Indication").indication;
    ASSERT_TRUE(hint);
    Hub::OnPlayMultiSideIndicationEvent("Bottom Lips Tissue Indication");
    Hub::OnPlayMultiSideIndicationEvent("Bottom Lips Tissue Indication");
    EXPECT_TRUE(hint->IsActiveSelf());
    // Two plays and one stop: the hint must go at the first stop, so requests to show it are not
    // counted.
    Hub::OnStopMultiSideIndicationEvent("Bottom Lips Tissue Indication");
    EXPECT_FALSE(hint->IsActiveSelf());
    // An id that no record has changes nothing.
    Hub::OnPlayMultiSideIndicationEvent("No Such Hint");
    Hub::OnPlayAudioController("No Such Sound");
}

}  // namespace
