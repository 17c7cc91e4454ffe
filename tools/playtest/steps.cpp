/*
 * Drives the game's menus and the steps that levels share, as a child would, by finding objects by
 * name and pressing them through the Player. A step that changes the scene or opens a popup waits
 * for the result before it returns, so steps can be called one after another. Nothing is kept here
 * between calls: state is read afresh from the running scene, its objects and the count of scene
 * loads. BootToMap comes first, OpenLevel and OpenCategory lead away from the map, and GoHome ends
 * in BootToMap again.
 */
#include "playtest/steps.h"

#include "frame/frame.h"

namespace playtest {
namespace {

// Take `loadCount` before the press that starts the load. Read afterwards, it could already
// include the new scene, and the wait would then be for one load too many.
void WaitForNextScene(Player& player, int loadCount) {
    player.WaitUntil("the next scene", [loadCount] { return Scenes::LoadCount() != loadCount; });
}

}  // namespace

void BootToMap(Player& player) {
    player.WaitUntil("the map", IsOnMap);
    // Looked for once, without waiting. A popup that comes up later is left to OpenLevel, which
    // looks again.
    if (FindObject("Daily Reward Popup")) player.Tap("No Thanks");
    if (player.options.soundOff) SwitchSoundOff(player);
    player.Shot("map");
}

void SwitchSoundOff(Player& player) {
    player.Tap("Settings Button");
    player.Tap("Sound On");
    player.WaitFor("Sound Off");
    player.Tap("Close Settings");
    player.WaitUntil("the settings to close", [] { return !FindObject("Settings Popup"); });
}

bool IsOnMap() { return Scenes::Current() == SceneNames::kMap; }

void ScrollTo(Player& player, Handle<GameObject> item) {
    constexpr int kMostSwipes = 40;
    const Handle<Scroller> scroller = item->GetInParents<Scroller>();
    const GameObject& view = scroller->gameObject();
    const Vec2 axis = scroller->axis == Scroller::Axis::Vertical ? Vec2(0, 1) : Vec2(1, 0);
    const Vec2 middle = ScreenPointOf(view, view.LocalRect().Centre());
    // The item may rest up to 0.3 of the view's length either side of the middle, and a swipe
    // starts and ends within the same band.
    const float room = Dot(view.RectSize(), axis) * 0.3f;

    for (int swipes = 0; swipes < kMostSwipes; ++swipes) {
        // Positions are measured only at rest, since a list still moving would make both `off` and
        // `offset` stale.
        player.WaitUntil("the list to rest", [&] { return !scroller->IsMoving(); });
        const float off = Dot(ScreenPointOf(*item) - middle, axis);
        const float offset = scroller->Offset();
        if (std::abs(off) <= room) return;
        // The finger travels twice `half`, centred on the middle. With a view 1000 long, `room` is
        // 300: an item at -800 gives -400, clamped to -300, so the finger goes from -300 to +300,
        // a drag of 600. If the list follows the finger exactly, the item is then at -200, within
        // `room`.
        const Vec2 half = axis * std::clamp(off / 2, -room, room);
        player.PressAt(middle + half);
        player.MoveTo(middle - half, 2 * Player::kHandSpeed);
        // A finger that stops before it lifts does not fling the list.
        player.Wait(0.2f);
        player.Release();
        // A swipe that moved nothing means the list is at its end, so an item near the edge is
        // accepted where it is.
        if (scroller->Offset() == offset) return;
    }
    throw Stall("could not scroll to " + item->Describe());
}

void OpenLevel(Player& player, int number) {
    // The daily reward may have come up again since the player last saw the map.
    if (FindObject("Daily Reward Popup")) player.Tap("No Thanks");
    const int load = Scenes::LoadCount();
    const Handle<GameObject> button = player.WaitFor(fmt::format("Level {}", number));
    ScrollTo(player, button);
    player.TapEagerly(button);
    WaitForNextScene(player, load);
}

void OpenCategory(Player& player, std::string_view name) {
    static const std::map<std::string_view, const char*> kButtons{
        {"ear", "Ear Button"},     {"face", "Face button"},   {"legs", "Legs Button"},
        {"teeth", "Teeth Button"}, {"upper-lips", "Up Lips"}, {"bottom-lips", "Bottom Lips"}};
    // A name outside the table makes `at` throw std::out_of_range.
    const Handle<GameObject> button = player.WaitFor(kButtons.at(name));
    ScrollTo(player, button);
    player.Tap(button);
    if (IsPromptOpen()) WatchAd(player);
    player.WaitForScene(SceneNames::kLoading);
    // The loading scene is already current, so its load is in the count and the next change is the
    // category's own scene.
    WaitForNextScene(player, Scenes::LoadCount());
}

// `Instance` is tested first, so this is false while no panel exists.
bool IsPromptOpen() { return WarningPanel::Instance && WarningPanel::Instance->warningPanel->IsActive(); }

void WatchAd(Player& player) {
    player.Tap("Prompt Yes");
    player.WaitUntil("the ad to end", [] { return !IsPromptOpen(); });
}

void PressNext(Player& player, std::string_view name) { player.TapEagerly(player.WaitFor(name)); }

Ending PhotoAndClaim(Player& player, bool doubled) {
    const Handle<GameObject> camera = player.WaitFor("Camera Button");
    player.Wait(0.5f);
    player.Step("camera");
    player.TapEagerly(camera);
    const Handle<GameObject> claim = player.WaitFor(doubled ? "Claim 2x Button" : "Claim Button");
    player.Wait(1.2f);
    player.Step("finish panel");
    player.TapEagerly(claim);
    // The ad's prompt follows the press on the claim button, so it can't be answered earlier.
    if (doubled) WatchAd(player);
    // The coins on their way to the wallet, in the pictures only.
    if (!player.options.shots.empty()) {
        player.Wait(0.8f);
        player.Shot("coin flight");
    }
    return Ending::Claimed;
}

void PeekAtSettings(Player& player) {
    if (!player.TryPress(FindObject("Settings Button"), 0, false)) return;
    player.Release();
    // The press may not have opened the popup; then there is nothing to close and the wait below
    // ends at once.
    if (FindObject("Settings Popup")) player.Tap("Close Settings");
    player.WaitUntil("the settings to close", [] { return !FindObject("Settings Popup"); });
}

bool CanGoHome() { return Player::CanPress(FindObject("Home Button")); }

void GoHome(Player& player) {
    // A finger that was down lifts first, and what it lets go of may open a prompt or the settings over Home: a child
    // closes them, and then goes home.
    player.Release();
    if (IsPromptOpen()) player.Tap("Prompt No");
    if (FindObject("Settings Popup")) player.Tap("Close Settings");
    const Handle<GameObject> home = player.WaitFor("Home Button");
    if (player.TryPress(home, 30, false)) player.Release();
    // Half the time a second tap lands on the same spot, while the scene may already be changing.
    if (player.Sometimes(0.5f)) player.TapAt(player.Finger());
    BootToMap(player);
}

}  // namespace playtest
