/*
 * Builds the daily reward popup and, beside it, the coin counter and coin flight that go with a
 * claim. `AddDailyReward` fills the `DailyReward` component with the rewards and with handles to
 * the parts, and that component runs the popup. It sits on a root object that stays active while
 * the popup itself is hidden.
 */
#include <array>

#include "content/kit/popups.h"
#include "content/menus/map_parts.h"
#include "frame/economy/daily_reward.h"

namespace content::menus {
namespace {

using namespace kit;

// One amount per day. If `kDays` grew, the added days would be worth 0 until they are given
// amounts here.
constexpr std::array<int, DailyReward::kDays> kCoins{100, 150, 200, 250, 300, 400, 700};

/// Returns the card's marker: its golden side, with a tick.
GameObject& AddDayCard(GameObject& window, const DailyReward::Reward& reward, int index) {
    const bool last = index == DailyReward::kDays - 1;
    const Vec2 size{last ? 566 : 194, last ? 184 : 200};
    // The first six days fill two rows of three: index 4 stands at (0, 59). The last card is a
    // third row by itself, and its 566 is the width of the three columns, 2 * 186 + 194.
    GameObject& card =
        window.AddChild(reward.day, last ? Vec2(0, -126) : Vec2((index % 3 - 1) * 186, 252 - index / 3 * 193));
    AddPicture(card, Toned("kit/ui/card", last ? Tone::Lilac : Tone::Sky), {}, size);
    // Added before the lettering and the coins, so that these stay visible on the golden side. The
    // tick is its child and shows with it.
    GameObject& marker = AddPicture(card, Toned("kit/ui/card", Tone::Gold), {}, size).gameObject().SetActive(false);
    AddPicture(marker, Icon("done"), size / 2 - Vec2(26, 24), {50, 50});

    const std::string amount = std::to_string(reward.reward);
    if (last) {
        AddTitle(card, reward.day, {-176, 10}, 44);
        AddPicture(card, Sprite("menus/rewards/chest"), {0, 8}, {190, 156});
        AddTitle(card, amount, {176, 10}, 56);
    } else {
        AddLabel(card, reward.day, {-4, 70}, 27);
        AddPicture(card, Sprite(fmt::format("menus/rewards/coins_{}", index + 1)), {0, 10}, {106, 91});
        AddTitle(card, amount, {0, -52}, 36);
    }
    return marker;
}

}  // namespace

void AddDailyReward(GameObject& canvas) {
    GameObject& root = canvas.AddChild("Daily Reward");
    auto& daily = root.Add<DailyReward>();
    daily.dailyRewardPanel = AddCover(root, "Daily Reward Popup").SetActive(false);
    CloseOnBack(*daily.dailyRewardPanel, [&daily] { daily.OnBackButtonPressed(); });
    GameObject& window = AddWindow(*daily.dailyRewardPanel, "Daily Reward", {670, 1040}, {0, -66});
    PopIn(window);
    daily.backButton = AddCloseButton(window, "Close Daily Reward");
    daily.dayText = AddLabel(window, "", {0, 400}, 44);
    for (int index = 0; index < DailyReward::kDays; ++index) {
        // `rewards` and `available` are filled together, so a day has the same index in both.
        daily.dailyReward.rewards.push_back({fmt::format("Day {}", index + 1), kCoins[index]});
        daily.available.push_back(AddDayCard(window, daily.dailyReward.rewards.back(), index));
    }
    daily.claimButton = AddTextButton(window, "Claim Daily Reward", "Claim", Tone::Mint, {0, -292}, {380, 130}, {});
    Beckon(daily.claimButton->gameObject());
    // Lettering without a picture; the size given here is the area of the button.
    GameObject& decline = window.AddChild("No Thanks", {0, -410}).SetRectSize({280, 96});
    daily.noThanksButton = decline.Add<Button>();
    AddLabel(decline, "No, thanks", {}, 36);

    // A child of the root, not of the popup, so it can be shown without it.
    daily.coinBar = root.AddChild("Coin Bar").SetActive(false);
    daily.coinText = AddCoinCounter(*daily.coinBar, kCoinCounter);
    // The coins' target is the counter's own coin, at -218 - 86 = -304 across. It fits because the
    // root and the bar both stand at the canvas's middle.
    daily.coinRewardPanel = AddCoinFlight(root, {0, -100}, kCoinCounter + kCounterCoin);
}

}  // namespace content::menus
