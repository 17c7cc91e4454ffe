/*
 * Checks what the store holds against a table of rules and mends what does not fit.
 * CheckSavedValues takes each stored key, finds the first rule whose pattern fits and hands the
 * key to the check for that rule's kind. A check returns nothing when the value is fine, or else a
 * Mended record, and the records are joined into one warning. Keys that fit no rule are left as
 * they are.
 */
#include "app/saved_values.h"

#include <array>
#include <charconv>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "content/kit/tool_looks.h"
#include "engine/core/log.h"
#include "engine/storage/store.h"
#include "frame/economy/coins.h"
#include "frame/economy/daily_reward.h"
#include "frame/levels/level_data.h"
#include "gameplay/photo_button.h"
#include "gameplay/tattoo/colouring.h"
#include "platform/clock.h"
#include "services/remoteconfig/remote_config_manager.h"

namespace {

enum class Kind {
    Number,
    /// Text that is "1" once the thing is unlocked.
    Unlock,
    /// A date and time as the daily reward writes it.
    Date,
};

struct Rule {
    /// The key; '#' stands for a whole number in it.
    std::string_view pattern;
    // With these defaults, a rule that gives only a pattern stands for a number that is 0 or 1.
    Kind kind = Kind::Number;
    int least = 0, most = 1;
};

constexpr int kLastLook = content::kit::kLookCount - 1;

// Whatever is absent reads as 0, or as nothing, which every range holds.
constexpr std::array kRules{
    Rule{CoinManager::CoinPref, Kind::Number, 0, CoinManager::kMaxCoins},
    Rule{LevelData::LevelPrefName, Kind::Number, 0, LevelData::kLastSlot + 1},
    Rule{LevelData::TrelvicLevelPrefName, Kind::Number, 0, LevelData::kEarCareLevels - 1},
    Rule{DailyReward::kDayKey, Kind::Number, 0, DailyReward::kDays + 1},
    Rule{DailyReward::kClaimKey, Kind::Date},
    Rule{"gel", Kind::Number, 0, kLastLook},
    Rule{"tissue", Kind::Number, 0, kLastLook},
    Rule{"tray", Kind::Number, 0, kLastLook},
    Rule{"tweezer", Kind::Number, 0, kLastLook},
    Rule{"Gel#"},
    Rule{"PimpleTool#"},
    Rule{"Tissue#"},
    Rule{"Tray#"},
    Rule{"Tweezer#"},
    Rule{"Up_Lips_Selection"},
    Rule{"Bottom_Lips_Selection"},
    Rule{"Teeth_Selection"},
    Rule{"Portion#Item#"},
    Rule{"TattooIndication"},
    Rule{"ColoringIndication"},
    Rule{"lipsPiercing#"},
    Rule{gameplay::ColorManager::kUnlockKey, Kind::Unlock},
    Rule{"consent"},
    Rule{RemoteConfigManager::FirebaseRemoteConfigPref},
    // One below the most, so that the next photo still has a number.
    Rule{gameplay::MinimumDemo::kCountKey, Kind::Number, 0, INT_MAX - 1},
};

// Compares character by character, case included, and lets each '#' take the whole run of digits
// at that point: "Portion#Item#" fits "Portion12Item3" but neither "PortionItem3" nor
// "Portion1Item2b".
bool Matches(std::string_view pattern, std::string_view key) {
    for (; !pattern.empty(); pattern.remove_prefix(1)) {
        if (pattern.front() != '#') {
            if (key.empty() || key.front() != pattern.front()) return false;
            key.remove_prefix(1);
            continue;
        }
        const auto digits = key.find_first_not_of("0123456789");
        const std::size_t length = digits == std::string_view::npos ? key.size() : digits;
        if (length == 0) return false;
        key.remove_prefix(length);
    }
    return key.empty();
}

// Text counts only if all of it is the number: "12" gives 12, while "12a", " 12", "3.5", empty
// text and a number too big for long long give nothing.
std::optional<long long> WholeNumber(const std::string& text) {
    long long number = 0;
    const char *begin = text.data(), *end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, number);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return number;
}

// Long text is cut at 40 bytes, or earlier when that would split a UTF-8 character: if one fills
// the bytes at indexes 39 and 40, the cut moves back to 39 and drops it whole.
std::string Shown(const std::string& key) {
    if (Store::HoldsInt(key)) return std::to_string(Store::GetInt(key));
    constexpr std::size_t kLongest = 40;
    const std::string text = Store::GetString(key);
    if (text.size() <= kLongest) return fmt::format("\"{}\"", text);
    // Cut where a character begins.
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return fmt::format("\"{}...\"", text.substr(0, cut));
}

/// What a value was and what it is taken as, for the one line that tells them all.
struct Mended {
    std::string key, was, now;
};

// A number in range passes only if it is stored as an integer. Under a rule from 0 to 1, the text
// "7" becomes the integer 1, the text "1" is rewritten as the integer 1, and text that is no
// number is removed, so that the key reads as 0.
std::optional<Mended> CheckNumber(const std::string& key, const Rule& rule) {
    std::optional<long long> number = Store::HoldsInt(key) ? Store::GetInt(key) : WholeNumber(Store::GetString(key));
    if (Store::HoldsInt(key) && *number >= rule.least && *number <= rule.most) return std::nullopt;
    // Taken before the store changes, as the old value is gone afterwards.
    const std::string was = Shown(key);
    if (number) {
        // Clamped as long long before the cast, since a number such as 5000000000, read from text,
        // does not fit an int.
        Store::SetInt(key, static_cast<int>(std::clamp<long long>(*number, rule.least, rule.most)));
    } else {
        Store::Remove(key);
    }
    return Mended{key, was, std::to_string(Store::GetInt(key))};
}

// The integer 1 still counts as unlocked and is rewritten as the text "1"; anything else but that
// text is removed, which locks the thing.
std::optional<Mended> CheckUnlock(const std::string& key) {
    if (!Store::HoldsInt(key) && Store::GetString(key) == "1") return std::nullopt;
    const std::string was = Shown(key);
    const bool unlocked = Store::HoldsInt(key) && Store::GetInt(key) == 1;
    if (unlocked) {
        Store::SetString(key, "1");
    } else {
        Store::Remove(key);
    }
    return Mended{key, was, unlocked ? "unlocked" : "locked"};
}

// Changes nothing in the store, so an unreadable date is reported again at the next start unless
// something has written a readable one by then.
std::optional<Mended> CheckDate(const std::string& key) {
    if (!Store::HoldsInt(key) && platform::ParseDateTime(Store::GetString(key))) return std::nullopt;
    // The daily reward takes a date that it cannot read as long past, and writes a new one when it shows.
    return Mended{key, Shown(key), "long past"};
}

}  // namespace

void CheckSavedValues() {
    std::vector<Mended> mended;
    for (const std::string& key : Store::Keys()) {
        const auto rule = std::ranges::find_if(kRules, [&](const Rule& r) { return Matches(r.pattern, key); });
        if (rule == kRules.end()) continue;
        std::optional<Mended> mending;
        switch (rule->kind) {
            case Kind::Number:
                mending = CheckNumber(key, *rule);
                break;
            case Kind::Unlock:
                mending = CheckUnlock(key);
                break;
            case Kind::Date:
                mending = CheckDate(key);
                break;
        }
        if (mending) mended.push_back(std::move(*mending));
    }
    if (mended.empty()) return;
    std::string told;
    for (const Mended& value : mended) {
        told += fmt::format("{}\"{}\" was {}, now {}", told.empty() ? "" : "; ", value.key, value.was, value.now);
    }
    Log::Warning("the saved game held {} that it cannot use, which {} mended: {}",
                 mended.size() == 1 ? "a value" : "values", mended.size() == 1 ? "is" : "are", told);
}
