/*
 * Plays named situations that an ordinary run of the levels does not meet, such as no network, an
 * ad that fails or a remote flag that changes, and prints one line of JSON for each play. A
 * situation's name is turned into a list of parts, and each part holds a record's name, an
 * optional change to the remote values, and a play that drives the game through a Player.
 * PlaySituation goes through the parts in order: it prepares the remote file, makes or keeps the
 * Player, runs the play between the record's Begin and End, and reports. The plays share helpers,
 * which expect to be called from the screen where the previous one ended.
 */
#include "playtest/situations.h"

#include <unistd.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

#include "engine/runtime.h"
#include "frame/economy/skin_shop.h"
#include "frame/frame.h"
#include "platform/platform.h"
#include "playtest/plays.h"
#include "playtest/steps.h"
#include "services/ads/ads_manager.h"

namespace playtest {
namespace {

using Json = nlohmann::json;

/// The moment, in game seconds from a scene's opening, at which Home is pressed in each kind of scene.
constexpr float kHomeSeconds = 8;
/// The remote configuration is read again once a minute; a little more, and a change has been taken.
constexpr float kRemotePollSeconds = 61;
// The situation lacking-keys makes one part for each of these, with that key alone taken out of
// the shipped values.
const std::array<std::string, 7> kRemoteKeys{"reward",
                                             "internetConnectivity",
                                             "nextLevelLoading",
                                             "tattooModuleCheck",
                                             "levelChangesCheck",
                                             "tattooModuleSkipCheck",
                                             "levelSelectionAd"};
// The situation flag-changed flips these one at a time, so each must hold a boolean wherever the
// shipped file has it: reading another type as a boolean would throw.
const std::array<std::string, 5> kFlags{"nextLevelLoading", "tattooModuleCheck", "levelChangesCheck",
                                        "tattooModuleSkipCheck", "levelSelectionAd"};

// Reads the file afresh at each call, so a caller may change what it gets without touching another
// part's values. A missing or malformed file makes the parse throw.
Json ShippedRemote() { return Json::parse(std::ifstream(DefaultAssetFolder() / "remote-config.json")); }

/// A second network that has no ad to give, or one that it cannot show.
class EmptyNetwork : public platform::MediationAdNetwork {
public:
    // With false, a load ends in loadFailed and no unit is ever ready. With true, a load succeeds
    // and the showing ends in displayFailed.
    explicit EmptyNetwork(bool loadsButFails) : _loadsButFails(loadsButFails) {}

    void Start(const std::string&, std::function<void()> started) override { NextFrame(std::move(started)); }
    void LoadRewarded(const std::string& unit) override {
        // The unit is copied into the callback, because the reference passed in may no longer be
        // valid when the callback runs.
        NextFrame([this, unit] {
            // Returning here leaves the unit out of _ready, so IsRewardedReady goes on answering
            // false for it.
            if (!_loadsButFails) return platform::Notify(rewarded.loadFailed, "NoFill");
            _ready.insert(unit);
            platform::Notify(rewarded.loaded);
        });
    }
    bool IsRewardedReady(const std::string& unit) const override { return _ready.contains(unit); }
    void ShowRewarded(const std::string& unit) override {
        // A showing uses the loaded ad up even though it then fails; the unit is ready again only
        // after another LoadRewarded.
        _ready.erase(unit);
        NextFrame([this] { platform::Notify(rewarded.displayFailed, "DisplayFailed"); });
    }
    std::string CountryCode() const override { return "ZZ"; }
    void ShowDebugger() override {}

private:
    bool _loadsButFails;
    // Units loaded and not yet shown. It stays empty when _loadsButFails is false.
    std::set<std::string> _ready;
};

/// One record of a situation: the remote values it starts on, and its play.
struct Part {
    // Names the record's file, the temporary remote file and the "situation" of the printed line.
    // Two parts with the same name would overwrite each other's record, since Forget and Begin are
    // called with it.
    std::string record;
    /// Changes the shipped remote values; when empty, the remote file given to the playtest stands, if any.
    std::function<void(Json&)> remote;
    /// Runs before the first frame: members of the platform may still be replaced.
    std::function<void(Player&)> play;
};

// The rewarded entries that a child meets without a long play: the coin shop's free coins, a look of the skin shop and
// a locked entry of the category menu on the map, and Claim 2x at the end of the first level. `afterYes` is what
// follows the prompt's yes; a prompt still open is then answered no.

void CloseThePrompt(Player& player) {
    // The prompt may already have closed by itself, for instance after a reward, and then there is
    // nothing to tap and the wait below is met at once.
    if (IsPromptOpen()) player.Tap("Prompt No");
    player.WaitUntil("the prompt to close", [] { return !IsPromptOpen(); });
}

// Takes one rewarded entry from its prompt to the prompt's closing. The entry's button must have
// been tapped already. `entry` only names the steps, as in "free coins: the prompt" and "free
// coins: after the ad", while `afterYes` decides how the ad goes.
void SayYes(Player& player, const std::string& entry, const std::function<void(Player&)>& afterYes) {
    player.WaitUntil("the rewarded prompt", IsPromptOpen);
    player.Wait(0.5f);
    player.Step(entry + ": the prompt");
    player.Tap("Prompt Yes");
    afterYes(player);
    player.Step(entry + ": after the ad");
    CloseThePrompt(player);
}

/// The first card of the skin shop's page that shows the video sign: a look to be had for watching an ad.
Handle<GameObject> OfferedCard(Player& player) {
    Handle<GameObject> found;
    // The condition does the search as well as the test: it fills `found` through the reference in
    // the same call that returns true, so the handle is set once the wait is met.
    player.WaitUntil("a look offered for a video", [&found] {
        for (const Component* component : detail::AllComponents()) {
            const auto* sign = dynamic_cast<const Image*>(component);
            // The order of these tests matters: the cast gives null for a component that is not an
            // Image, and the sprite must be there before its name is read.
            if (!sign || !sign->sprite || sign->sprite.Name() != "kit/icons/video" || !sign->gameObject().IsActive())
                continue;
            const Handle<GameObject> card = sign->gameObject().Parent();
            // The same picture may be used elsewhere, so a sign counts only if its parent carries
            // ItemsData and can be pressed at this moment.
            if (card && card->Get<ItemsData>() && Player::CanPress(card)) {
                found = card;
                return true;
            }
        }
        return false;
    });
    return found;
}

// Goes from a fresh boot through the rewarded entries in a fixed order: free coins, a look for a
// video, the locked entry unless `lockedEntry` is false, and Claim 2x. Each shop has to be closed
// before the next button on the map is tapped, hence the wait after each one. It ends one second
// into the scene that follows the claim.
void AtEachEntry(Player& player, const std::function<void(Player&)>& afterYes, bool lockedEntry = true) {
    BootToMap(player);
    player.Step("coin shop");
    player.Tap("Plus Button");
    player.Tap("Free Coins");
    SayYes(player, "free coins", afterYes);
    // Coins granted close the shop.
    if (FindObject("Coin Shop Popup")) player.Tap("Close Coin Shop");
    player.WaitUntil("the coin shop to close", [] { return !FindObject("Coin Shop Popup"); });

    player.Step("skin shop");
    player.Tap("Shop Button");
    const Handle<GameObject> card = OfferedCard(player);
    player.Tap(card);
    player.Tap("Buy Button");
    SayYes(player, "a look for a video", afterYes);
    // A look granted is chosen, and that closes the shop.
    if (Player::CanPress(FindObject("Back Button"))) player.Tap("Back Button");
    player.WaitUntil("the skin shop to close", [] { return !Player::CanPress(FindObject("Back Button")); });

    if (lockedEntry) {
        player.Step("a locked entry");
        const Handle<GameObject> locked = player.WaitFor("Up Lips");
        // The entry may lie outside the visible part of the menu, so it is scrolled to before the
        // tap.
        ScrollTo(player, locked);
        player.Tap(locked);
        SayYes(player, "the locked entry", afterYes);
    }

    player.Step("level 1");
    OpenLevel(player, 1);
    // PlayToClaim would go on to claim the level. This condition breaks it off with Interrupted as
    // soon as Claim 2x can be pressed, and the empty catch below is therefore the expected way
    // out. Coming back normally means that the moment was missed, which is a Stall.
    player.interruption = [] { return Player::CanPress(FindObject("Claim 2x Button")); };
    try {
        PlayToClaim(player);
        throw Stall("the level was claimed before Claim 2x could be pressed");
    } catch (const Interrupted&) {
    }
    player.Wait(1.2f);
    player.Step("finish panel");
    // Taken before the tap, so that a scene opened by the reward cannot be missed. Comparing
    // counts rather than names also notices the same scene loaded again: from 4, any other count
    // means that a new scene has come.
    const int load = Scenes::LoadCount();
    const auto nextScene = [load] { return Scenes::LoadCount() != load; };
    player.Tap("Claim 2x Button");
    SayYes(player, "claim 2x", afterYes);
    // A reward granted claims at once; with none, the plain claim is still there.
    player.WaitUntil("the claim", [&] { return nextScene() || Player::CanPress(FindObject("Claim Button")); });
    // The wait above ends in one of two ways, so the check is made again: if the scene has already
    // changed, the reward has claimed the level and the plain button must not be looked for.
    if (!nextScene()) player.Tap("Claim Button");
    player.WaitUntil("the next scene", nextScene);
    player.Wait(1);
    player.Step("after the claim");
}

// An `afterYes` that lets the ad run for 1.5 seconds once its close button is there, then closes
// it. What becomes of the prompt is left to SayYes.
void CloseAdEarly(Player& player) {
    player.WaitFor("Close ad");
    player.Wait(1.5f);
    player.Step("the ad");
    player.Tap("Close ad");
    player.Wait(0.5f);
}

// An `afterYes` for when no ad can be had: it records the notice and closes it. It waits until the
// notice is gone, so that the next tap, perhaps on the prompt's no, is not made while it is still
// there.
void TakeNoVideo(Player& player) {
    player.WaitFor("Ads not available");
    player.Wait(0.5f);
    player.Step("no videos");
    player.Tap("Close notice");
    player.WaitUntil("the notice to close", [] { return !FindObject("Ads not available"); });
}

// Takes the closing of the prompt as the sign that the ad is over, so CloseThePrompt normally
// finds nothing left to tap afterwards.
void WatchToTheEnd(Player& player) {
    player.WaitUntil("the ad to end", [] { return !IsPromptOpen(); });
}

/// Presses Home `kHomeSeconds` into the scene, or at its end's first sight if it ends sooner.
void HomeAtAFixedMoment(Player& player) {
    // The time runs from this call, so the scene must have just opened. If it opened at 20.0, Home
    // is due at 28.0, or earlier if the Camera Button appears.
    const double opened = Time::RealNow();
    player.interruption = [opened] {
        const bool due = Time::RealNow() - opened >= kHomeSeconds || FindObject("Camera Button");
        // Being due is not enough: if Home cannot be pressed at that moment, the play goes on
        // until it can.
        return due && CanGoHome();
    };
    try {
        PlayToClaim(player);
        throw Stall("the level was claimed before Home could be pressed");
    } catch (const Interrupted&) {
    }
    player.Step("going home");
    GoHome(player);
    player.Wait(1);
    player.Step("the map again");
}

// May be called whether or not the popup is open, so callers need not know if an earlier tap left
// it open.
void OpenSettings(Player& player) {
    if (!FindObject("Settings Popup")) player.Tap("Settings Button");
    player.WaitFor("Close Settings");
    player.Wait(0.5f);
}

/// Taps a link of the settings: what it opens is a line of the record.
void PressLink(Player& player, const std::string& button) {
    OpenSettings(player);
    player.Tap(button);
    player.Wait(0.5f);
    player.Step("after " + button);
}

/// Drags the knob of the age slider to that share of its run.
void SlideAge(Player& player, float share) {
    const Handle<GameObject> run = player.WaitFor("Age slider");
    const Rect rect = run->LocalRect();
    // Turns a share of the run into a point on the screen, halfway up the slider. On a run from
    // -100 to 100, a share of 0.3 lies at x = -40 before it is turned into screen pixels.
    const auto at = [&](float t) {
        return ScreenPointOf(*run, Vec3(Lerp(rect.min.x, rect.max.x, t), rect.Centre().y, 0));
    };
    // The drag always starts 2 hundredths along the run, wherever an earlier slide ended. A slide
    // to 0 therefore still moves the finger, from 0.02 back to 0.
    player.PressAt(at(0.02f));
    player.MoveTo(at(share));
    player.Release();
    player.Wait(0.3f);
}

// Replaces the platform's settings with the shipped ones, changed in this one value, so it has to
// be called before the boot that is to read them. The file itself is not changed.
void ShowConsent(Player&) {
    Json settings = Json::parse(std::ifstream(DefaultAssetFolder() / "settings.json"));
    settings["ads"]["userConsent"] = "ShowConsent";
    platform::Current().settings = platform::Settings(settings.dump());
}

// Only builds the list; nothing is played until a part's `play` is called. SituationRecords relies
// on this to learn the names. The functions capture the loop's values by copy, as they run after
// the loops are over. An unknown name gives an empty list.
std::vector<Part> Parts(const std::string& name) {
    std::vector<Part> parts;
    if (name == "flags-off") {
        for (int level = 1; level <= 25; ++level) {
            parts.push_back({fmt::format("flags-off-level-{:02}", level), {}, [level](Player& player) {
                                 // The 25 parts share one game, so only the first boots it. Later
                                 // ones start where the claim before them led: on the map, where
                                 // the level is opened by hand, or in a level already opened.
                                 if (level == 1) BootToMap(player);
                                 if (IsOnMap()) OpenLevel(player, level);
                                 // CurrentLevelNumber counts from 0, so level 7 is expected to
                                 // show 6 here. The check keeps a level from being written under
                                 // another's record, for instance after an earlier part stalled.
                                 if (LevelData::CurrentLevelNumber + 1 != level)
                                     throw Stall(
                                         fmt::format("level {} opened instead", LevelData::CurrentLevelNumber + 1));
                                 PlayToClaim(player);
                             }});
        }
    } else if (name == "sound-off") {
        parts.push_back({"sound-off", {}, [](Player& player) {
                             BootToMap(player);
                             player.Step("settings");
                             OpenSettings(player);
                             player.Tap("Music On");
                             // Waiting for the button's other name shows that the tap was taken
                             // before the next switch is pressed.
                             player.WaitFor("Music Off");
                             player.Tap("Sound On");
                             player.WaitFor("Sound Off");
                             player.Step("music and sound off");
                             for (const char* link : {"Rate Us", "More Games", "Privacy"}) PressLink(player, link);
                             OpenSettings(player);
                             player.Tap("Close Settings");
                             player.WaitUntil("the settings to close", [] { return !FindObject("Settings Popup"); });
                             player.Step("level 1");
                             OpenLevel(player, 1);
                             PlayToClaim(player);
                             player.Step("started again");
                             // The game is started again after the switches were turned off, so
                             // that the last step records how they stand in a new start.
                             player.Restart();
                             BootToMap(player);
                             OpenSettings(player);
                             player.Step("the settings after a restart");
                             player.Tap("Close Settings");
                         }});
    } else if (name == "home") {
        // One scene of each kind: the ear salon, the nose's treatment, the leg, the teeth and the ear spa.
        const std::vector<std::pair<std::string, int>> kinds{
            {"ear-salon", 1}, {"nose", 5}, {"leg", 6}, {"teeth", 11}, {"older-ear", 0}};
        for (const auto& [kind, level] : kinds) {
            parts.push_back({"home-" + kind, {}, [level](Player& player) {
                                 BootToMap(player);
                                 if (level > 0) {
                                     OpenLevel(player, level);
                                 } else {
                                     // The spa is reached from no menu.
                                     Scenes::Load(kOlderEarScene);
                                     player.WaitForScene(kOlderEarScene);
                                 }
                                 HomeAtAFixedMoment(player);
                             }});
        }
    } else if (name == "offline") {
        // Turning this value on gives the part a remote file, and so a game, of its own.
        parts.push_back({"offline", [](Json& remote) { remote["internetConnectivity"] = true; },
                         [](Player& player) {
                             // Wraps the device already in place. The pointer is kept so that the
                             // connection can be brought back in the middle of the play.
                             const auto device = std::make_shared<SwitchedConnection>(platform::Current().device);
                             platform::Current().device = device;
                             BootToMap(player);
                             player.Step("level 1");
                             OpenLevel(player, 1);
                             player.Wait(1.5f);
                             player.Step("no internet");
                             player.TapAt(Screen::kRect.Centre());
                             player.Wait(1);
                             player.Step("the connection back");
                             device->online = true;
                             player.Wait(0.5f);
                             player.Step("level 1 again");
                             PlayToClaim(player);
                         }});
    } else if (name == "no-ad") {
        parts.push_back({"no-ad", {}, [](Player& player) {
                             platform::Current().mediationAds = std::make_shared<EmptyNetwork>(false);
                             AtEachEntry(player, TakeNoVideo);
                         }});
    } else if (name == "ad-fails") {
        parts.push_back({"ad-fails", {}, [](Player& player) {
                             platform::Current().mediationAds = std::make_shared<EmptyNetwork>(true);
                             // The notice may or may not follow a failed showing. After 1.5
                             // seconds it is closed if it is there; otherwise SayYes goes straight
                             // on to close the prompt.
                             AtEachEntry(player, [](Player& p) {
                                 p.Wait(1.5f);
                                 if (FindObject("Ads not available")) TakeNoVideo(p);
                             });
                         }});
    } else if (name == "ad-closed-early") {
        parts.push_back({"ad-closed-early", {}, [](Player& player) { AtEachEntry(player, CloseAdEarly); }});
    } else if (name == "consent") {
        parts.push_back({"consent", {}, [](Player& player) {
                             ShowConsent(player);
                             player.WaitFor("Consent dialogue");
                             // The map is waited for with the dialogue still unanswered, as
                             // nothing has been pressed yet.
                             player.WaitUntil("the map", IsOnMap);
                             player.Wait(1);
                             player.Step("the dialogue");
                             // A child presses Continue before giving an age: it is not yet to be pressed.
                             player.TapAt(ScreenPointOf(*player.WaitFor("Continue")));
                             player.Wait(0.5f);
                             player.Step("continue with no age");
                             for (const char* link : {"Privacy policy", "Terms of use"}) {
                                 player.Tap(link);
                                 player.Wait(0.5f);
                                 player.Step(std::string("after ") + link);
                             }
                             SlideAge(player, 0.3f);
                             player.Step("an age given");
                             SlideAge(player, 0);
                             player.Step("the age taken back");
                             // Pressed by its point again, as with no age at all: the slide to 0
                             // is meant to have taken the age back. The tap by name comes only
                             // after the slide to 0.5.
                             player.TapAt(ScreenPointOf(*player.WaitFor("Continue")));
                             player.Wait(0.5f);
                             player.Step("continue with the age taken back");
                             SlideAge(player, 0.5f);
                             player.Tap("Continue");
                             player.Wait(1);
                             player.Step("answered");
                             BootToMap(player);
                             player.Wait(2);
                             player.Step("started again");
                             player.Restart();
                             // Asks for the dialogue again after the restart, so that the record
                             // tells whether the answer given before still holds.
                             ShowConsent(player);
                             BootToMap(player);
                             player.Wait(2);
                         }});
    } else if (name == "lacking-keys") {
        for (const std::string& key : kRemoteKeys) {
            // Offline, so that a missing internet flag read as on would show its panel.
            parts.push_back({"lacking-" + key, [key](Json& remote) { remote.erase(key); },
                             [](Player& player) {
                                 platform::Current().device =
                                     std::make_shared<SwitchedConnection>(platform::Current().device);
                                 AtEachEntry(player, WatchToTheEnd, false);
                                 // The claim of level 1 may lead to the map or straight into a
                                 // level, so level 2 is opened by hand only from the map.
                                 if (IsOnMap()) OpenLevel(player, 2);
                                 PlayToClaim(player);
                             }});
        }
    } else if (name == "flag-changed") {
        for (const std::string& flag : kFlags) {
            // The empty function changes no value but is still a function, so PlaySituation writes
            // a temporary remote file and passes its path in the options. The play needs that
            // file, since it overwrites it below.
            parts.push_back({"flag-changed-" + flag, [](Json&) {},
                             [flag](Player& player) {
                                 BootToMap(player);
                                 player.Step("level 1");
                                 OpenLevel(player, 1);
                                 Json remote = ShippedRemote();
                                 // A flag that the shipped file lacks counts as false and so
                                 // becomes true.
                                 remote[flag] = !remote.value(flag, false);
                                 // The temporary stream is closed at the end of this statement, so
                                 // the whole file is on the disk before the wait begins.
                                 std::ofstream(player.options.remote) << remote.dump();
                                 // The wait falls inside level 1, so the change arrives in a level
                                 // already open; level 2 is then opened with it in force.
                                 player.Wait(kRemotePollSeconds);
                                 player.Step("the flag changed");
                                 PlayToClaim(player);
                                 player.Step("level 2");
                                 if (IsOnMap()) OpenLevel(player, 2);
                                 PlayToClaim(player);
                             }});
        }
    }
    return parts;
}

}  // namespace

// The names must match those compared in Parts, since a name without a branch there has no parts
// to play.
std::vector<std::string> SituationNames() {
    return {"flags-off", "sound-off",       "home",    "offline",      "no-ad",
            "ad-fails",  "ad-closed-early", "consent", "lacking-keys", "flag-changed"};
}

std::vector<std::string> SituationRecords(const std::string& name) {
    std::vector<std::string> records;
    for (const Part& part : Parts(name)) records.push_back(part.record);
    return records;
}

// Plays the parts in order and returns true only if each was played to its end. A part that stalls
// is logged and the next is still played. Logged errors are counted in the printed line but do not
// change the result.
bool PlaySituation(const Options& options, const std::string& name) {
    // Its parts bring no remote values of their own, so the flags have to come from the file
    // given.
    if (name == "flags-off" && options.remote.empty()) throw Stall("the situation flags-off needs --remote");
    bool all = true;
    std::unique_ptr<Player> player;
    for (const Part& part : Parts(name)) {
        // A part that changes the remote values starts a game of its own; the others go on from the one before.
        Options given = options;
        // The process number keeps two playtests running at once from writing the same file, as in
        // "pamper-situation-4321-lacking-reward.json". The file is made only for a part that has
        // `remote`.
        const auto remoteFile =
            std::filesystem::temp_directory_path() / fmt::format("pamper-situation-{}-{}.json", getpid(), part.record);
        if (part.remote) {
            Json remote = ShippedRemote();
            part.remote(remote);
            std::ofstream(remoteFile) << remote.dump();
            given.remote = remoteFile;
        }
        // In effect only flags-off keeps its game from part to part; any other situation gets a
        // new Player for each one, with or without remote values.
        if (!player || part.remote || name != "flags-off") {
            // The old Player is destroyed first; by assignment alone, the new one would be built
            // while the old still existed.
            player.reset();
            player = std::make_unique<Player>(given);
        }
        player->records.Forget(part.record);
        player->records.Begin(part.record);
        // The count runs through the whole process, so the part's own errors are the difference: 3
        // before and 5 after gives 2.
        const int errorsBefore = Log::ErrorCount();
        bool finished = false;
        try {
            part.play(*player);
            finished = true;
        } catch (const std::exception& error) {
            Log::Error("{} stalled in \"{}\" at step \"{}\": {}", part.record, Scenes::Current(), player->CurrentStep(),
                       error.what());
        } catch (const Interrupted&) {
            Log::Error("{} was interrupted at step \"{}\"", part.record, player->CurrentStep());
        }
        // Clears a condition that the play may have left, which could otherwise break off the next
        // part on the same Player.
        player->interruption = nullptr;
        player->records.End(finished);
        Json line;
        line["situation"] = part.record;
        line["finished"] = finished;
        line["errors"] = Log::ErrorCount() - errorsBefore;
        line["coins"] = Store::GetInt("Coins");
        // Taking the lists out leaves them empty, so a Player that goes on to the next part does
        // not report the same events and links twice.
        line["events"] = std::exchange(player->events, {});
        line["links"] = std::exchange(player->links, {});
        fmt::print("{}\n", line.dump());
        // Sends the line out at once, so that it is not held back in the buffer during the long
        // parts that follow.
        std::fflush(stdout);
        all = all && finished;
        // Removed only after the play, because the running game reads the file again once a
        // minute.
        if (part.remote) std::filesystem::remove(remoteFile);
    }
    return all;
}

}  // namespace playtest
