/*
 * Drives the map and its menus as a child would, by taps, swipes and the Back key, and checks
 * where each one leads, how long it takes, what is heard and what is reported. Most tests first
 * bring the game to the map with BootToMap; those about the daily reward or the scroll hint wait
 * for the map themselves, because the popup must still be there. Scenes are told apart by
 * Destination, which joins the running scene with the selector that the menu set for it.
 */
#include "frame/played_game.h"

namespace {

using namespace playtest;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Menus = PlayedGame;

/// The running scene, with what it has been told to play.
std::string Destination() {
    // Three scenes serve several levels, so their name alone would not show a wrong selector:
    // level 2 gives "ear care 18" and level 3 "ear care 1", both in TrelvicNew. Each of the three
    // keeps its selector in a different place; other scenes return their bare name.
    const std::string& scene = Scenes::Current();
    if (scene == "TrelvicNew") return fmt::format("ear care {}", Store::GetInt("Levels"));
    if (scene == "GamePlay") return fmt::format("decoration {}", NewLevelSelection::SelectedLevel);
    if (scene == "TeethCategory") return fmt::format("mouth {}", static_cast<int>(TeethAndLipsSelector::teethAndLips));
    return scene;
}

TEST_F(Menus, BootsThroughTheSplashToAMapWithEverythingOpen) {
    const double started = Time::Now();
    player.WaitForScene(SceneNames::kSplash);
    const double shown = Time::Now();
    // The settings' switch time leads from the start to the splash, which then waits 3 s.
    EXPECT_NEAR(shown - started, 1, 0.1);
    player.WaitUntil("the map", IsOnMap);
    EXPECT_NEAR(Time::Now() - shown, 3, 0.1);
    BootToMap(player);
    EXPECT_TRUE(Engine::Current().keepScreenAwake);
    // The stored number is a slot counted from 0, so 24 means that all 25 levels are open, and
    // only that newest slot carries the current mark below.
    EXPECT_EQ(Store::GetInt("GameLevels"), 24);
    EXPECT_EQ(MapCoins(), "0");
    EXPECT_TRUE(Player::CanPress(FindObject("Level 1")));
    EXPECT_THAT(Audio::Audible(), Contains("music/menu"));
    for (int slot = 0; slot < 25; ++slot) {
        const NewLevel& level = *NewLevelSelection::Instance->newLevels.at(slot);
        EXPECT_EQ(level.levelNumberText->text, fmt::format("Level {}", slot + 1));
        EXPECT_FALSE(level.lockGameObject->IsActive());
        EXPECT_EQ(level.currentUnlock->IsActive(), slot == 24);
    }
}

TEST_F(Menus, EveryLevelButtonLeadsToItsSceneAndSelector) {
    const std::vector<std::string> expected{"ear care 0",   "ear care 18", "ear care 1",  "ear care 3",  "NoseCategory",
                                            "decoration 2", "ear care 4",  "ear care 2",  "ear care 5",  "ear care 10",
                                            "mouth 2",      "mouth 0",     "ear care 17", "ear care 9",  "ear care 7",
                                            "ear care 11",  "ear care 8",  "mouth 1",     "ear care 19", "ear care 6",
                                            "ear care 14",  "ear care 13", "ear care 12", "ear care 16", "ear care 15"};
    BootToMap(player);
    for (int level = 1; level <= 25; ++level) {
        OpenLevel(player, level);
        EXPECT_EQ(Destination(), expected[level - 1]) << level;
        EXPECT_EQ(LevelData::ShownNumber(), level);
        // The underscore after the number keeps level 1 from being counted in the events of levels
        // 10 to 19.
        EXPECT_EQ(TimesSent(fmt::format("_L_{}_Selection_Pressed", level)), 1);
        // Destination gives only the scene's name here, so the selector needs a check of its own.
        if (level == 5) {
            EXPECT_EQ(NewLevelSelection::SelectedLevel, 1);
        }
        GoHome(player);
    }
}

TEST_F(Menus, ALevelLoadsThreeSecondsAfterThePressAndASecondPressIsIgnored) {
    BootToMap(player);
    // Taken before the press, so that the second tap needs only a point and not a button that can
    // still be found.
    const Vec2 other = ScreenPointOf(*FindObject("Level 2"));
    player.Tap("Level 1");
    const double pressed = Time::Now();
    EXPECT_TRUE(LoadingCheck::isLoadingOpem);
    player.TapAt(other);
    player.WaitForScene("TrelvicNew");
    EXPECT_NEAR(Time::Now() - pressed, 3, 0.1);
    // Level 1 is slot 0; a second press that got through would leave slot 1 and a second event.
    EXPECT_EQ(LevelData::CurrentLevelNumber, 0);
    EXPECT_EQ(TimesSent("Selection_Pressed"), 1);
    EXPECT_FALSE(LoadingCheck::isLoadingOpem);
}

TEST_F(Menus, ADragFromAButtonScrollsAndStartsNothing) {
    BootToMap(player);
    // The level list moves vertically and the category menu sideways, so each button is dragged
    // along its own scroller's axis.
    for (const auto& [name, way] : {std::pair{"Level 3", Vec2(0, -300)}, {"Ear Button", Vec2(-280, 0)}}) {
        const Handle<GameObject> button = FindObject(name);
        const Vec2 from = ScreenPointOf(*button);
        player.Swipe(from, from + way);
        // Longer than the three seconds between a press and its level, so a drag taken for a press
        // would have left the map by now.
        player.Wait(4);
        ASSERT_TRUE(IsOnMap()) << name;
        EXPECT_GT(Distance(ScreenPointOf(*button), from), 200) << name;
    }
}

// The level list scrolls both ways, and the category menu pages both ways, by a long swipe or a short flick: a swipe
// there and one back bring each button to where it was, and start nothing.
TEST_F(Menus, EachScrollerOfTheMapGoesBothWays) {
    struct Case {
        const char* button;
        Vec2 way;
        float speed;
    };
    BootToMap(player);
    for (const Case& c :
         {Case{"Level 3", {0, -300}, 900}, {"Ear Button", {-280, 0}, 900}, {"Ear Button", {-90, 0}, 2400}}) {
        SCOPED_TRACE(fmt::format("{} at {} px/s", c.button, c.speed));
        const Handle<GameObject> button = FindObject(c.button);
        const Vec2 start = ScreenPointOf(*button);
        // The way back is the same swipe reversed, so each round ends where it began, give or take
        // 40 px.
        for (const Vec2 swipe : {c.way, -c.way}) {
            // Across where the button stood, which the scroller covers whichever way it has gone.
            const Vec2 from = ScreenPointOf(*button);
            // Centred on the button's first place: for a way of (0, -300) the finger goes from 150
            // px above it to 150 px below.
            player.Swipe(start - swipe / 2, start + swipe / 2, c.speed);
            player.Wait(4);
            ASSERT_TRUE(IsOnMap());
            const Vec2 moved = ScreenPointOf(*button) - from;
            // The dot product divided by the swipe's length is how far the button went along the
            // swipe; a move the other way comes out negative. A 300 px swipe must carry it over
            // 200 px, while the 90 px flick must carry it further than the finger went.
            EXPECT_GT((moved.x * swipe.x + moved.y * swipe.y) / swipe.Length(), std::min(200.0f, swipe.Length()))
                << "went " << moved.x << "," << moved.y;
        }
        EXPECT_LT(Distance(ScreenPointOf(*button), start), 40);
    }
    EXPECT_EQ(TimesSent("Selection_Pressed"), 0);
}

TEST_F(Menus, EveryCategoryLeadsToItsSceneAndTheLipsTakeOneAdEach) {
    struct Case {
        const char *category, *destination;
        // A running total over the cases, not a count for each: the upper lips bring it to 1, the
        // bottom lips to 2, and the upper lips again leave it at 2 because they are already
        // unlocked.
        int adsSoFar;
    };
    BootToMap(player);
    for (const Case& c : {Case{"legs", "decoration 2", 0},
                          {"ear", "EarCategory", 0},
                          {"face", "NoseCategory", 0},
                          {"teeth", "mouth 2", 0},
                          {"upper-lips", "mouth 1", 1},
                          {"bottom-lips", "mouth 0", 2},
                          {"upper-lips", "mouth 1", 2}}) {
        OpenCategory(player, c.category);
        EXPECT_EQ(Destination(), c.destination) << c.category;
        EXPECT_EQ(TimesSent("Rewarded_Shown"), c.adsSoFar) << c.category;
        GoHome(player);
    }
    EXPECT_FALSE(FindComponent<LevelSelection>()->upLipsRewardIcon->IsActive());
    // Categories are not levels, so none of these visits may be reported as a level selection.
    EXPECT_EQ(TimesSent("Selection_Pressed"), 0);
}

TEST_F(Menus, TheCategoryMenuOpensOnThePageThatWasSet) {
    BootToMap(player);
    // The page is static, so it outlives the scene and takes effect when the map is loaded again.
    LevelSelection::startingPage = 3;
    ReloadMap();
    EXPECT_NEAR(ScreenPointOf(*FindObject("Teeth Button")).x, 360, 1);
}

TEST_F(Menus, TheLoadingBarFillsInTwoStepsOfTwoSeconds) {
    BootToMap(player);
    loading::LoadThrough(SceneNames::kMap);
    player.WaitForScene("Loading_scene");
    const Handle<Image> bar = FindComponent<loading>()->fileBar;
    player.Wait(2);
    // The first two seconds fill a fifth. The second step covers the other 0.8, so 1.9 s into it
    // the bar stands near 0.2 + 0.8 * 1.9 / 2 = 0.96, and the map follows within the last 0.2 s.
    EXPECT_NEAR(bar->fillAmount, 0.2, 0.02);
    player.Wait(1.9f);
    EXPECT_NEAR(bar->fillAmount, 0.96, 0.03);
    EXPECT_TRUE(player.Within(0.2f, IsOnMap));
}

// The glove that pulls the path plays once a launch, on a map that nothing covers: not under the daily reward, and not
// again on the map that a level leads back to.
TEST_F(Menus, TheScrollHintPlaysOnceALaunchOnAClearMap) {
    // Watches for up to two seconds, so a false result also means that those two seconds have
    // passed without a glove.
    const auto pulls = [&] { return player.Within(2, AGloveShows); };
    player.WaitUntil("the map", IsOnMap);
    ASSERT_TRUE(Shows("Daily Reward Popup"));
    EXPECT_FALSE(pulls()) << "under the daily reward";
    player.Tap("No Thanks");
    EXPECT_TRUE(pulls()) << "once the daily reward has gone";
    player.Wait(2);
    EXPECT_FALSE(AGloveShows());

    OpenLevel(player, 1);
    player.Tap("Home Button");
    player.WaitUntil("the map", IsOnMap);
    EXPECT_FALSE(pulls()) << "after Home";

    // Only a new launch brings the hint back; returning from a level, as above, does not.
    player.Restart();
    BootToMap(player);
    EXPECT_TRUE(pulls()) << "on the next launch";
}

// The map's hint shows a scroll, as a child sees it: a glove that presses and pulls down the path, twice, along arrows
// that point the way it goes, all faded once the map stops its animation. Copied, it scrolls the list.
TEST_F(Menus, TheScrollHintPullsThePathDownTwiceAndCopyingItScrolls) {
    player.WaitUntil("the map", IsOnMap);
    player.Tap("No Thanks");
    const Handle<GameObject> hint = player.WaitFor("Scroll Hint");
    const double shown = Time::Now();
    std::vector<Handle<Image>> gloves, arrows;
    for (const Handle<Image>& part : FindComponents<Image>()) {
        // Other hints may use the same sprites, so only images under the scroll hint count.
        if (!part->gameObject().IsWithin(*hint)) continue;
        if (part->sprite.Name() == "kit/hints/glove") gloves.push_back(part);
        if (part->sprite.Name() == "kit/hints/arrow") arrows.push_back(part);
    }
    // The glove is taken by front() next, which needs a list that is not empty, so this has to
    // stop the test.
    ASSERT_EQ(gloves.size(), 1);
    ASSERT_FALSE(arrows.empty());
    const Image& glove = *gloves.front();

    // Each stroke: where the fingertip was first and last seen while the glove was plain to see.
    std::vector<std::pair<Vec2, Vec2>> strokes;
    bool seen = false;
    double lastShown = 0;
    while (Time::Now() - shown < 2.5) {
        player.Frame();
        // The glove fades between pulls, and that gap is what separates the strokes. The frame
        // where it becomes plain opens a stroke with both ends at the fingertip, and each plain
        // frame after it moves the second end.
        const bool plain = glove.color.a > 0.6f;
        const Vec2 tip = ScreenPointOf(glove.gameObject());
        if (plain && !seen) strokes.push_back({tip, tip});
        if (plain) strokes.back().second = tip;
        seen = plain;
        for (const Handle<Image>& arrow : arrows) {
            // Skipped only when both the arrow and the glove are as good as invisible; otherwise
            // this frame counts as one where the hint still shows.
            if (arrow->color.a <= 0.05f && glove.color.a <= 0.05f) continue;
            lastShown = Time::Now() - shown;
            // Drawn pointing down the screen, the way the glove goes.
            const Vec2 head = ScreenPointOf(arrow->gameObject(), {10, 0}) - ScreenPointOf(arrow->gameObject());
            // Screen y grows upwards, so down is negative. The factor 0.95 allows a lean of about
            // 18 degrees from straight down.
            EXPECT_LT(head.y, -0.95f * head.Length()) << "an arrow that points " << head.x << "," << head.y;
        }
    }
    ASSERT_EQ(strokes.size(), 2);
    for (const auto& [from, to] : strokes) {
        EXPECT_LT(to.y - from.y, -200) << "a pull of " << from.y - to.y << " px";
        EXPECT_LT(std::abs(to.x - from.x), 20);
    }
    // Two frames of slack for the last one drawn: at 60 frames a second the limit is about 1.53 s.
    EXPECT_LE(lastShown, 1.5 + 2.0 / player.options.fps) << "still seen when its animation stops";

    // A child who does as it shows: the path comes down with the finger, and what was above the screen's top comes in.
    const Handle<GameObject> level = FindObject("Level 1");
    const Vec2 before = ScreenPointOf(*level);
    const auto [from, to] = strokes.front();
    // Speed is distance over time, so the swipe takes 0.45 s whatever the stroke's length: 225 px
    // would go at 500 px/s.
    player.Swipe(from, to, Distance(from, to) / 0.45f);
    player.Wait(2);
    EXPECT_LT(ScreenPointOf(*level).y - before.y, -150);
    EXPECT_TRUE(IsOnMap());
    EXPECT_EQ(TimesSent("Selection_Pressed"), 0);
}

TEST_F(Menus, BackOffersToQuit) {
    BootToMap(player);
    // The third press comes while the panel is still sliding out.
    for (int presses = 0; presses < 3; ++presses) player.PressKey(Key::Back);
    player.Wait(1);
    // The presses open, close and reopen the panel. Had the third been lost in the slide, there
    // would be no button to tap here.
    player.Tap("Exit No");
    player.Wait(0.3f);
    EXPECT_FALSE(Shows("Exit Panel"));
    EXPECT_FALSE(Engine::Current().quitRequested);

    player.PressKey(Key::Back);
    player.Tap("Exit Yes");
    EXPECT_TRUE(Engine::Current().quitRequested);
}

TEST_F(Menus, BackClosesThePopupInFrontAndOffersToQuitOnlyWhenNoneIsLeft) {
    struct Case {
        const char* what;
        // Tapped in order from a clear map to bring the popups up.
        std::vector<const char*> taps;
        /// Front first.
        std::vector<const char*> popups;
    };
    // All cases share one launch. The daily reward is up when the map arrives, so it needs no taps
    // and has to come first; it would cover the buttons of the others.
    const std::vector<Case> cases{
        {"the daily reward", {}, {"Daily Reward Popup"}},
        {"the settings", {"Settings Button"}, {"Settings Popup"}},
        {"the coin shop in the shop", {"Shop Button", "Gel1", "Buy Button"}, {"Coin Shop Popup", "boutique"}},
        {"the coin shop over the map", {"Plus Button"}, {"Coin Shop Popup"}},
        {"the settings over the shop", {"Shop Button", "Shop Settings Button"}, {"Settings Popup", "boutique"}},
        {"the rewarded prompt", {"Up Lips"}, {"Prompt Popup"}},
        {"the stand-in ad over its prompt", {"Up Lips", "Prompt Yes"}, {"Ad card", "Prompt Popup"}},
    };
    player.WaitUntil("the map", IsOnMap);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* button : c.taps) {
            // The lips are on a later page of the category menu.
            if (std::string_view(button) == "Up Lips") ScrollTo(player, player.WaitFor(button));
            player.Tap(button);
        }
        // One Back for each popup, front first. With the coin shop over the boutique, the first
        // press must close the coin shop and leave the boutique, and the second closes the
        // boutique.
        for (std::size_t shown = 0; shown < c.popups.size(); ++shown) {
            ASSERT_TRUE(Shows(c.popups[shown])) << c.popups[shown];
            player.PressKey(Key::Back);
            player.Wait(0.6f);
            EXPECT_FALSE(Shows(c.popups[shown])) << c.popups[shown];
            for (std::size_t behind = shown + 1; behind < c.popups.size(); ++behind) {
                EXPECT_TRUE(Shows(c.popups[behind])) << c.popups[behind];
            }
            EXPECT_FALSE(Shows("Exit Panel")) << "the quit prompt came up behind " << c.popups[shown];
        }
        // With nothing left in front, Back brings the quit prompt, and another Back takes it away,
        // which leaves the map clear for the next case.
        player.PressKey(Key::Back);
        player.Wait(0.3f);
        // Asks whether the button can be pressed, not just whether it shows, since a prompt behind
        // something else would show too.
        EXPECT_TRUE(Player::CanPress(FindObject("Exit Yes"))) << "no quit prompt in front";
        player.PressKey(Key::Back);
        player.Wait(0.3f);
        EXPECT_FALSE(Shows("Exit Panel"));
    }
    EXPECT_FALSE(Engine::Current().quitRequested);
    EXPECT_EQ(Store::GetInt("Up_Lips_Selection"), 0) << "an ad closed by Back pays nothing";

    // In a level, where Back offers nothing, it still closes the settings.
    OpenLevel(player, 1);
    player.Tap("Settings Button");
    player.PressKey(Key::Back);
    player.Wait(0.6f);
    EXPECT_FALSE(Shows("Settings Popup"));
    EXPECT_EQ(Scenes::Current(), "TrelvicNew");
}

TEST_F(Menus, TheSwitchesSilenceMusicAndEveryEffectUntilTheNextLaunch) {
    BootToMap(player);
    player.Tap("Settings Button");
    // A switch is named by its present state: tapping "Music On" turns the music off, and the
    // button is then "Music Off". The click is still heard, because effects have their own switch.
    player.Tap("Music On");
    EXPECT_THAT(Audio::Audible(), ElementsAre("effects/button_click"));
    player.Tap("Sound On");
    player.Tap("Close Settings");

    OpenLevel(player, 1);
    // Started directly, since a silent click would prove nothing about looping sounds and jingles,
    // which are played by other calls.
    EarCategoryAudioManager::Instance->shower->Play();
    AudioManager::PlayTaskComplete("jingles/task_2");
    EXPECT_THAT(Audio::Audible(), IsEmpty());

    player.Tap("Settings Button");
    player.Tap("Music Off");
    // The level's own music comes in although it was off when the level loaded, and the tap makes
    // no click because effects are still off.
    EXPECT_THAT(Audio::Audible(), ElementsAre("music/salon"));
    player.Tap("Sound Off");
    EXPECT_THAT(Audio::Audible(), Contains("effects/button_click"));

    // Effects are switched off right before the restart, so the click heard after it shows that
    // the switch does not outlast the launch.
    player.Tap("Sound On");
    player.Restart();
    BootToMap(player);
    player.Tap("Settings Button");
    EXPECT_THAT(Audio::Audible(), Contains("effects/button_click"));
}

TEST_F(Menus, TheSettingsOpenTheirLinks) {
    BootToMap(player);
    player.Tap("Settings Button");
    // The popup is opened once for all three, so this also needs each link to leave it open.
    for (const char* link : {"Rate Us", "More Games", "Privacy"}) player.Tap(link);
    EXPECT_THAT(player.links, ElementsAre(testing::EndsWith("/store/apps/details?id=com.example.pamperparlour"),
                                          testing::EndsWith("more-games"), testing::EndsWith("privacy")));
}

}  // namespace
