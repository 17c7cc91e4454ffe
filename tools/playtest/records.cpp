#include "playtest/records.h"

#include <fmt/ranges.h>

#include <cmath>

#include "content/kit/hints.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/runtime.h"
#include "frame/scene/particles_manager.h"

namespace playtest {
namespace {

/// Places are rounded to this many pixels, so that an art nudge seldom shows.
constexpr float kPlaceGrain = 20;
/// The hints' own art: gloves, arrows and the rings that pulse to ask for a tool to be brought.
constexpr std::string_view kHintArt = "kit/hints/";
constexpr std::array<std::string_view, 1> kRings{"teeth/mess/ring"};
const std::string kNone;

/// Strength in the bands that a child tells apart; nothing below the first, which is not seen at all.
const char* Band(float alpha) {
    if (alpha < 0.05f) return nullptr;
    if (alpha < 0.35f) return "faint";
    if (alpha < 0.8f) return "half";
    return "full";
}

std::string PictureOf(const Renderer& renderer) {
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) {
        if (!sprite->sprite) return {};
        return sprite->sprite.Name().empty() ? "a picture made in play" : sprite->sprite.Name();
    }
    if (const auto* image = dynamic_cast<const Image*>(&renderer)) {
        std::string picture = !image->sprite                 ? "a plain colour"
                              : image->sprite.Name().empty() ? "a picture made in play"
                                                             : image->sprite.Name();
        if (image->fillAmount < 1) {
            const long quarters = std::lround(image->fillAmount * 4);
            if (quarters == 0) return {};
            picture += fmt::format(", filled {}/4", quarters);
        }
        return picture;
    }
    if (const auto* text = dynamic_cast<const Text*>(&renderer)) {
        // One line a thing: a text's own breaks are written as "\n".
        std::string shown;
        for (const char letter : text->text) letter == '\n' ? shown += "\\n" : shown += letter;
        return shown.empty() ? std::string() : fmt::format("\"{}\"", shown);
    }
    if (const auto* particles = dynamic_cast<const ParticleSystem*>(&renderer)) {
        return particles->IsPlaying() ? "particles" : std::string();
    }
    return "a drawing";
}

float Strength(const Renderer& renderer) {
    float alpha = renderer.color.a;
    for (const GameObject* at = &renderer.gameObject(); at; at = at->Parent().get()) {
        if (const auto group = at->Get<CanvasGroup>(); group && group->IsLive()) alpha *= group->alpha;
    }
    const Vec3 scale = renderer.gameObject().WorldScale();
    // A thing shrunk to nothing is not seen, whatever its strength.
    return std::min(std::abs(scale.x), std::abs(scale.y)) < 0.02f ? 0 : alpha;
}

std::string PlaceOf(const GameObject& object) {
    const Vec2 point = ScreenPointOf(object);
    const auto round = [](float value) { return std::lround(value / kPlaceGrain) * static_cast<long>(kPlaceGrain); };
    return fmt::format("({}, {})", round(point.x), round(point.y));
}

bool IsHint(const Renderer& renderer) {
    if (renderer.gameObject().GetInParents<content::kit::GloveHint>()) return true;
    const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer);
    const auto* image = dynamic_cast<const Image*>(&renderer);
    const std::string& name = sprite                   ? sprite->sprite ? sprite->sprite.Name() : kNone
                              : image && image->sprite ? image->sprite.Name()
                                                       : kNone;
    return name.starts_with(kHintArt) || std::ranges::find(kRings, name) != kRings.end();
}

/// The jingles of which the rules draw one at random, by the name of their family; the draw is the moment's.
std::string ClipOf(const std::filesystem::path& file) {
    std::string clip = file.stem().string();
    for (const std::string_view family : {"task_", "achievement_"}) {
        if (clip.starts_with(family) && clip.size() > family.size() &&
            std::ranges::all_of(clip.substr(family.size()), [](char letter) { return std::isdigit(letter); })) {
            return std::string(family) + "N, drawn at random";
        }
    }
    return clip;
}

/// Siblings of one name are told apart by their place among them, counted from 1.
std::string NameAmong(const std::vector<GameObject*>& siblings, const GameObject& object) {
    int place = 0, count = 0;
    for (const GameObject* sibling : siblings) {
        if (sibling->name != object.name) continue;
        ++count;
        if (sibling == &object) place = count;
    }
    return count > 1 ? fmt::format("{}#{}", object.name, place) : object.name;
}

/// What the clips that play just now pose, and the state of each.
using Posed = std::map<ObjectId, std::string>;

Posed PosedByClips() {
    Posed posed;
    for (const Animator* animator : Engine::Current().animators.Members()) {
        for (const ObjectId target : animator->Posing()) posed.emplace(target, animator->CurrentState());
    }
    return posed;
}

/// The clip that moves the object, or one of those it stands on, if one does.
const std::string* MovingClip(const GameObject& object, const Posed& posed) {
    for (const GameObject* at = &object; at; at = at->Parent().get()) {
        if (const auto found = posed.find(at->Id()); found != posed.end()) return &found->second;
    }
    return nullptr;
}

void LookAt(const GameObject& object, const std::string& path, bool glance, const Posed& posed,
            std::map<std::string, Records::Sight>& seen) {
    if (!object.IsActive()) return;
    int drawn = 0;
    for (const Component* component : object.Components()) {
        const auto* renderer = dynamic_cast<const Renderer*>(component);
        if (!renderer || !renderer->IsLive() || IsHint(*renderer)) continue;
        std::string picture = PictureOf(*renderer);
        const char* band = Band(Strength(*renderer));
        if (picture.empty() || !band) continue;
        // A clip that steps through pictures or strengths, or moves the thing, is told by its name: the frame or the
        // pose caught at the end of a step is the moment's.
        constexpr const char* kMasked[] = {"", ", inside its mask", ", outside its mask"};
        std::string strength = band + std::string(kMasked[static_cast<int>(renderer->maskInteraction)]);
        if (const auto clip = posed.find(renderer->Id()); clip != posed.end()) {
            picture = fmt::format("the clip \"{}\"", clip->second);
            strength = "as the clip goes";
        }
        const std::string* moving = MovingClip(object, posed);
        std::string place = glance   ? std::string()
                            : moving ? fmt::format("moving in the clip \"{}\"", *moving)
                                     : "at " + PlaceOf(object);
        seen[++drawn == 1 ? path : fmt::format("{} ({})", path, drawn)] = {picture, strength, place};
    }
    // Of the celebrations the rules draw one at random: which one shows is the moment's.
    const bool atRandom = static_cast<bool>(object.Get<ParticlesManager>());
    for (const GameObject* child : object.Children()) {
        const std::string name = atRandom ? "(a celebration drawn at random)" : NameAmong(object.Children(), *child);
        LookAt(*child, path + "/" + name, glance, posed, seen);
    }
}

/// A moment read off the machine's clock keeps its shape, with each digit as a 9: the day and the hour are the
/// machine's, not the play's.
std::string Shaped(std::string value) {
    const bool moment =
        value.find(':') != std::string::npos &&
        std::ranges::count_if(value, [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)); }) >= 6;
    if (moment)
        std::ranges::replace_if(
            value, [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)); }, '9');
    return value;
}

std::map<std::string, std::string> StoredValues() {
    std::map<std::string, std::string> values;
    for (const std::string& key : Store::Keys()) {
        values[key] = Store::HoldsInt(key) ? std::to_string(Store::GetInt(key))
                                           : fmt::format("\"{}\"", Shaped(Store::GetString(key)));
    }
    return values;
}

}  // namespace

std::map<std::string, Records::Sight> Records::Look(bool glance) {
    std::map<std::string, Sight> seen;
    const std::vector<GameObject*>& roots = Engine::Current().world->roots;
    const Posed posed = PosedByClips();
    for (const GameObject* root : roots) LookAt(*root, NameAmong(roots, *root), glance, posed, seen);
    return seen;
}

void Records::Glance() {
    if (!IsOn()) return;
    for (auto& [path, sight] : Look(true)) passing_.emplace(path, sight.picture);
}

void Records::Begin(const std::string& name) {
    if (!IsOn()) return;
    if (file_.is_open()) End(false);
    std::filesystem::create_directories(folder_);
    file_.open(folder_ / (name + ".txt"));
    file_ << "# What the child meets, step by step: run `tools/playtest/records --rewrite` to write it again.\n";
    // Each record begins with all that is in sight and all that is stored, so that it reads on its own.
    seen_.clear();
    kept_.clear();
    passing_.clear();
    step_ = "opening";
}

void Records::Forget(const std::string& name) {
    if (!IsOn()) return;
    std::error_code ignored;
    std::filesystem::remove(folder_ / (name + ".txt"), ignored);
}

void Records::EndStep(const std::string& next) {
    if (!IsOn()) return;
    Write();
    step_ = next;
}

void Records::End(bool finished) {
    if (!IsOn() || !file_.is_open()) return;
    // A play that ends by opening the next scene leaves what is in sight then to the next record's opening.
    Write(Scenes::LoadCount() == loads_);
    file_ << (finished ? "played to the end\n" : "the play stopped here\n");
    file_.close();
}

void Records::Write(bool looking) {
    const std::map<std::string, Sight> seen = looking ? Look() : seen_;
    const int loads = std::exchange(loads_, Scenes::LoadCount());
    const std::map<std::string, std::string> kept = StoredValues();
    std::vector<std::string> lines;
    for (const auto& [path, sight] : seen) {
        if (!seen_.contains(path)) {
            lines.push_back(fmt::format("  shown   {}: {}, {}, {}", path, sight.picture, sight.strength, sight.place));
        }
    }
    for (const auto& [path, sight] : seen_) {
        if (!seen.contains(path)) lines.push_back(fmt::format("  gone    {}", path));
    }
    // What came and went within the step, or showed a picture for a while that it had neither before nor after.
    for (const auto& [path, picture] : passing_) {
        const auto shows = [&](const std::map<std::string, Sight>& sights) {
            const auto found = sights.find(path);
            return found != sights.end() && found->second.picture == picture;
        };
        if (looking && !shows(seen) && !shows(seen_)) lines.push_back(fmt::format("  passed  {}: {}", path, picture));
    }
    for (const auto& [path, sight] : seen) {
        const auto before = seen_.find(path);
        if (before == seen_.end() || before->second == sight) continue;
        std::vector<std::string> changes;
        const auto change = [&](const std::string& was, const std::string& is) {
            if (was != is) changes.push_back(fmt::format("{} -> {}", was, is));
        };
        change(before->second.picture, sight.picture);
        change(before->second.strength, sight.strength);
        change(before->second.place, sight.place);
        lines.push_back(fmt::format("  now     {}: {}", path, fmt::join(changes, "; ")));
    }
    // Where the step ended by opening the next scene, what that scene plays and sends belongs to the next record.
    const auto before = [loads](const Heard& item) { return item.loads == loads; };
    std::vector<Heard> heard, sent;
    std::ranges::partition_copy(std::exchange(heard_, {}), std::back_inserter(heard), std::back_inserter(heard_),
                                [&](const Heard& item) { return looking || before(item); });
    std::ranges::partition_copy(std::exchange(sent_, {}), std::back_inserter(sent), std::back_inserter(sent_),
                                [&](const Heard& item) { return looking || before(item); });
    std::vector<Heard> opened;
    std::ranges::partition_copy(std::exchange(opened_, {}), std::back_inserter(opened), std::back_inserter(opened_),
                                [&](const Heard& item) { return looking || before(item); });
    std::ranges::sort(heard, {}, &Heard::what);
    for (const Heard& sound : heard) lines.push_back(fmt::format("  heard   {}", sound.what));
    for (const Heard& event : sent) lines.push_back(fmt::format("  sent    {}", event.what));
    for (const Heard& address : opened) lines.push_back(fmt::format("  opened  {}", address.what));
    for (const auto& [key, value] : kept) {
        const auto before = kept_.find(key);
        if (before == kept_.end() || before->second != value)
            lines.push_back(fmt::format("  kept    {} = {}", key, value));
    }
    for (const auto& [key, value] : kept_) {
        if (!kept.contains(key)) lines.push_back(fmt::format("  dropped {}", key));
    }
    if (file_.is_open()) {
        file_ << "step: " << step_ << '\n';
        for (const std::string& line : lines) file_ << line << '\n';
    }
    seen_ = seen;
    kept_ = kept;
    passing_.clear();
}

void Records::Sent(const std::string& event) {
    if (IsOn()) sent_.push_back({Scenes::LoadCount(), event});
}

void Records::Opened(const std::string& address) {
    if (IsOn()) opened_.push_back({Scenes::LoadCount(), address});
}

void Records::Start(int channel, const std::filesystem::path& file, bool loop) {
    const std::string clip = ClipOf(file);
    voices_[channel] = {clip, loop};
    const bool silent = volumes_[channel] <= 0;
    if (IsOn()) heard_.push_back({Scenes::LoadCount(), clip + (loop ? " (a loop)" : "") + (silent ? " (silent)" : "")});
}

void Records::Stop(int channel) {
    const auto voice = voices_.find(channel);
    if (voice == voices_.end()) return;
    if (IsOn() && voice->second.loop)
        heard_.push_back({Scenes::LoadCount(), voice->second.clip + " (the loop stopped)"});
    voices_.erase(voice);
}

void Records::Set(int channel, float volume, bool) { volumes_[channel] = volume; }

}  // namespace playtest
