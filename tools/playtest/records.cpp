#include "playtest/records.h"

#include <fmt/ranges.h>

#include <cmath>
#include <numbers>

#include "content/kit/hints.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/render/painter.h"
#include "engine/render/scene_painter.h"
#include "engine/runtime.h"
#include "frame/scene/particles_manager.h"
#include "playtest/hints.h"

namespace playtest {
namespace {

/// Places and sizes are rounded to this many of the screen's pixels, turns to this many degrees, strength to tenths
/// and each of a tint's channels to sixteenths: a child sees a change as large, and an art nudge seldom shows.
constexpr float kPlaceGrain = 10, kTurnGrain = 5, kTextGrain = 2;
/// What is fainter than this is not seen at all.
constexpr float kLeastAlpha = 0.05f;
/// A thing counts as drawn over another when their boxes share this much of the smaller one.
constexpr float kOverlap = 0.25f;
/// The hints' own art: gloves, arrows and the rings that pulse to ask for a tool to be brought.
constexpr std::string_view kHintArt = "kit/hints/";
constexpr std::array<std::string_view, 1> kRings{"teeth/mess/ring"};
const std::string kNone;

long Rounded(float value, float grain) { return std::lround(value / grain) * std::lround(grain); }

std::string Seconds(double seconds) { return fmt::format("{:.1f} s", std::max(seconds, 0.0)); }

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
        // While it emits: how long its last ones live is drawn at random.
        return particles->IsEmitting() ? "particles" : std::string();
    }
    return "a drawing";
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

/// What a clip that plays just now poses.
struct Posing {
    std::string clip;
    /// It goes round and round: what it moves is seen as at its start.
    bool idle = false;
    /// The object's own pose at the clip's start, where the clip moves it.
    std::optional<Affine> start;
    bool hiddenAtStart = false;
};
using Posed = std::map<ObjectId, Posing>;

Posed PosedByClips() {
    Posed posed;
    for (const Animator* animator : Engine::Current().animators.Members()) {
        const bool idle = animator->Loops();
        for (const ObjectId target : animator->Posing()) posed.emplace(target, Posing{animator->CurrentState(), idle});
        for (const auto& [target, pose] : animator->StartPoses()) posed[target].start = pose;
        for (const ObjectId target : animator->HiddenAtStart()) posed[target].hiddenAtStart = true;
    }
    return posed;
}

/// The inverse of a map of the plane, which must not be flat.
Affine Inverse(const Affine& a) {
    const float determinant = a.x.x * a.y.y - a.y.x * a.x.y;
    if (determinant == 0) return {};
    Affine inverse;
    inverse.x = Vec3(a.y.y, -a.x.y, 0) / determinant;
    inverse.y = Vec3(-a.y.x, a.x.x, 0) / determinant;
    inverse.origin = -(inverse.x * a.origin.x + inverse.y * a.origin.y);
    inverse.origin.z = 0;
    return inverse;
}

/// A renderer met on the walk of the scene.
struct Met {
    std::string path;
    const GameObject* object;
    /// The clip that poses the renderer or the object it stands on, nearest first, if one does; and what in the
    /// pixels would put the thing where that clip's start has it, where the clip is idle.
    const Posing* clip = nullptr;
    std::optional<Affine> rest;
    bool clipPosesRenderer = false;
};

/// The sorting group that an object's renderers are sorted in, if any.
const GameObject* GroupOf(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->Parent().get()) {
        if (const auto group = at->Get<SortingGroup>(); group && group->IsLive()) return at;
    }
    return nullptr;
}

class Walk {
public:
    explicit Walk(const Posed& posed) : posed_(posed) {}

    void Object(const GameObject& object, const std::string& path, std::map<ObjectId, std::string>& paths) {
        if (!object.IsActive()) return;
        paths[object.Id()] = path;
        for (const Component* component : object.Components()) {
            const auto* stroke = dynamic_cast<const Stroke*>(component);
            if (stroke && stroke->IsLive() && !stroke->Points().empty()) strokes_.push_back(stroke);
        }
        int drawn = 0;
        for (const Component* component : object.Components()) {
            const auto* renderer = dynamic_cast<const Renderer*>(component);
            if (!renderer || !renderer->IsLive()) continue;
            Met met{++drawn == 1 ? path : fmt::format("{} ({})", path, drawn), &object};
            if (const auto found = posed_.find(renderer->Id()); found != posed_.end()) {
                met.clip = &found->second;
                met.clipPosesRenderer = true;
            }
            for (const GameObject* at = &object; at && !met.clip; at = at->Parent().get()) {
                if (const auto found = posed_.find(at->Id()); found != posed_.end()) {
                    met.clip = &found->second;
                    // A blink, or the like, is a flicker of the clip, not a thing that comes and goes.
                    if (met.clip->idle && met.clip->hiddenAtStart) hidden_ = true;
                    if (met.clip->idle && met.clip->start) {
                        const Affine parent = at->Parent() ? at->Parent()->ToWorld() : Affine();
                        met.rest = parent * *met.clip->start * Inverse(at->ToWorld());
                    }
                }
            }
            if (!std::exchange(hidden_, false)) met_.emplace(renderer, std::move(met));
        }
        // Of the celebrations the rules draw one at random: which one shows is the moment's.
        const bool atRandom = static_cast<bool>(object.Get<ParticlesManager>());
        for (const GameObject* child : object.Children()) {
            const std::string name =
                atRandom ? "(a celebration drawn at random)" : NameAmong(object.Children(), *child);
            Object(*child, path + "/" + name, paths);
        }
    }

    /// How much of what a renderer covers the strokes that act on it lay over, in tenths; none if none acts on it.
    std::optional<long> Stroked(const Renderer& renderer, const Rect& local) const {
        std::vector<const Stroke*> acting;
        for (const GameObject* group = GroupOf(renderer.gameObject());;
             group = group ? GroupOf(*group->Parent()) : nullptr) {
            for (const Stroke* stroke : strokes_) {
                if (GroupOf(stroke->gameObject()) == group && stroke->range.Contains(renderer.sortingOrder))
                    acting.push_back(stroke);
            }
            if (!group || !group->Parent()) break;
        }
        if (acting.empty()) return {};
        constexpr int kSide = 16;
        int covered = 0;
        const Affine& toWorld = renderer.gameObject().ToWorld();
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                const Vec2 at = local.min + local.Size() * Vec2((column + 0.5f) / kSide, (row + 0.5f) / kSide);
                const Vec2 point = toWorld(Vec3(at, 0)).xy();
                covered += std::ranges::any_of(acting, [&](const Stroke* stroke) {
                    const std::vector<Vec2>& points = stroke->Points();
                    const float reach = stroke->Width() / 2;
                    for (std::size_t i = 0; i < points.size(); ++i) {
                        const Vec2 a = points[i], b = points[std::min(i + 1, points.size() - 1)];
                        const Vec2 along = b - a;
                        const float length = Dot(along, along);
                        const float t = length > 0 ? Clamp01(Dot(point - a, along) / length) : 0;
                        if ((a + along * t - point).Length() <= reach) return true;
                    }
                    return false;
                });
            }
        }
        return std::lround(10.0 * covered / (kSide * kSide));
    }

    std::map<const Renderer*, Met> met_;

private:
    std::vector<const Stroke*> strokes_;
    const Posed& posed_;
    bool hidden_ = false;
};

float Area(const Rect& box) { return std::max(box.Size().x, 0.0f) * std::max(box.Size().y, 0.0f); }

Rect Common(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

std::string Hex(Color color) {
    const auto digit = [](float channel) { return "0123456789abcdef"[std::lround(Clamp01(channel) * 15)]; };
    return fmt::format("#{}{}{}", digit(color.r), digit(color.g), digit(color.b));
}

/// How a thing is seen as it is drawn.
Records::Sight SightOf(const Sighting& sighting, const Met& met, const std::string& picture,
                       const std::optional<Affine>& fromCamera, const Walk& walk) {
    Records::Sight sight{.picture = picture};
    const Renderer& renderer = *sighting.renderer;
    const bool idle = met.clip && met.clip->idle;
    if (met.clip) sight.clip = fmt::format("{}in the clip \"{}\"", idle ? "idly " : "", met.clip->clip);
    // What an idle clip steps through of the picture, strength or tint is its own, not the thing's.
    const bool clipsLook = idle && met.clipPosesRenderer;
    if (clipsLook && !dynamic_cast<const Text*>(&renderer)) sight.picture = "as the clip goes";
    if (dynamic_cast<const ParticleSystem*>(&renderer)) {
        const Vec2 point = ScreenPointOf(*met.object);
        sight.place = fmt::format("({}, {})", Rounded(point.x, kPlaceGrain), Rounded(point.y, kPlaceGrain));
        return sight;
    }
    Affine toPixels = sighting.toPixels;
    Rect box = sighting.box;
    // What the camera shows is placed as the camera shows it at rest: its own moves are its line, not every thing's.
    if (fromCamera && !IsOnOverlay(*met.object)) {
        toPixels = *fromCamera * toPixels;
        box = fromCamera->Bounds(box);
    }
    if (met.rest) {
        // Where the idle clip's start has it: the drawn box moved as the thing would be, within the screen.
        const Affine view = sighting.toPixels * Inverse(met.object->ToWorld());
        const Affine move = view * *met.rest * Inverse(view);
        toPixels = move * toPixels;
        // Of what a turned or grown thing covers, what the screen would hold at the clip's start.
        box = Common(move.Bounds(box),
                     fromCamera && !IsOnOverlay(*met.object) ? fromCamera->Bounds(Screen::kRect) : Screen::kRect);
    }
    sight.place = fmt::format("({}, {})", Rounded(box.Centre().x, kPlaceGrain), Rounded(box.Centre().y, kPlaceGrain));
    sight.size = fmt::format("{}x{}", Rounded(box.Size().x, kPlaceGrain), Rounded(box.Size().y, kPlaceGrain));
    const Vec2 across = toPixels.x.xy(), up = toPixels.y.xy();
    const float turn = std::atan2(across.y, across.x) * 180 / std::numbers::pi_v<float>;
    if (const long degrees = Rounded(turn, kTurnGrain) % 360; degrees != 0)
        sight.turn = fmt::format("turned {}°", degrees);
    Color ink = sighting.ink;
    if (const auto* text = dynamic_cast<const Text*>(&renderer)) {
        ink = {ink.r * text->color.r, ink.g * text->color.g, ink.b * text->color.b, ink.a};
        sight.text = fmt::format("{} px letters", Rounded(text->fontSize * up.Length(), kTextGrain));
    }
    if (!clipsLook) {
        if (const std::string tint = Hex(ink); tint != "#fff") sight.tint = "tinted " + tint;
        if (const long tenths = std::lround(ink.a * 10); tenths < 10)
            sight.strength = fmt::format("{}0% strong", tenths);
    }
    constexpr const char* kMasked[] = {"", "inside its mask", "outside its mask"};
    sight.mask = kMasked[static_cast<int>(renderer.maskInteraction)];
    // What the strokes of a tool have uncovered or wiped of it.
    if (renderer.maskInteraction != MaskInteraction::None) {
        if (const auto tenths = walk.Stroked(renderer, sighting.rect)) {
            sight.mask += fmt::format(", strokes over {}% of it", *tenths * 10);
        }
    }
    return sight;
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

std::string Describe(const Records::Sight& sight) {
    std::vector<std::string> parts{sight.picture};
    if (sight.away) {
        parts.push_back("off the screen at " + sight.place);
    } else {
        parts.push_back("at " + sight.place);
        for (const std::string* part : {&sight.size, &sight.text, &sight.turn, &sight.tint, &sight.strength,
                                        &sight.mask, &sight.clip, &sight.over}) {
            if (!part->empty()) parts.push_back(*part);
        }
    }
    std::erase(parts, std::string());
    return fmt::format("{}", fmt::join(parts, ", "));
}

double Now() { return Engine::Current().clock.realNow; }

}  // namespace

std::map<std::string, Records::Sight> Records::Look(bool glance) {
    const Posed posed = PosedByClips();
    Walk walk(posed);
    paths_.clear();
    const std::vector<GameObject*>& roots = Engine::Current().world->roots;
    for (const GameObject* root : roots) walk.Object(*root, NameAmong(roots, *root), paths_);
    // Each look paints anew, so that nothing of a scene or a game before is kept.
    ScenePainter painter(Engine::Current().options.graphics);
    const std::vector<Sighting> sightings = painter.SightScreen(Screen::kSize);

    std::map<std::string, Sight> seen;
    std::set<const Renderer*> drawn;
    // The camera as it stood when the scene began is its rest; where it has moved from there is a thing of its own.
    std::optional<Affine> fromCamera;
    if (const auto camera = Camera::Main(); camera && !glance) {
        const Affine now = camera->Projection(Screen::kSize);
        if (cameraLoads_ != Scenes::LoadCount()) {
            cameraLoads_ = Scenes::LoadCount();
            cameraRest_ = now;
        }
        fromCamera = cameraRest_ * Inverse(now);
        const float zoom = Vec2(now.x.xy()).Length() / std::max(Vec2(cameraRest_.x.xy()).Length(), 1e-6f);
        const Vec2 middle = (*fromCamera)(Vec3(Screen::kSize / 2, 0)).xy();
        const long hundredths = Rounded(zoom * 100, 5);
        if (hundredths != 100 || Rounded(middle.x, kPlaceGrain) != Rounded(Screen::kWidth / 2, kPlaceGrain) ||
            Rounded(middle.y, kPlaceGrain) != Rounded(Screen::kHeight / 2, kPlaceGrain)) {
            seen["(the camera)"] = {
                .picture = fmt::format("zoomed {}.{:02}x", hundredths / 100, hundredths % 100),
                .place = fmt::format("({}, {})", Rounded(middle.x, kPlaceGrain), Rounded(middle.y, kPlaceGrain))};
        }
    }
    hintsShow_ = false;
    // What each is drawn over: the topmost of those before it that shares enough of its box.
    std::vector<std::pair<const Sighting*, const std::string*>> below;
    for (const Sighting& sighting : sightings) {
        const auto met = walk.met_.find(sighting.renderer);
        if (IsHint(*sighting.renderer)) hintsShow_ = true;
        if (met == walk.met_.end() || IsHint(*sighting.renderer)) continue;
        const std::string picture = PictureOf(*sighting.renderer);
        if (picture.empty() || sighting.ink.a < kLeastAlpha) continue;
        drawn.insert(sighting.renderer);
        if (glance) {
            const Met& thing = met->second;
            const bool clipsLook = thing.clip && thing.clip->idle && thing.clipPosesRenderer;
            std::string& seenAs = seen[thing.path].picture = clipsLook ? "as the clip goes" : picture;
            // What a tool's strokes lay over a thing as it goes, between the records.
            if (sighting.renderer->maskInteraction != MaskInteraction::None) {
                if (const auto tenths = walk.Stroked(*sighting.renderer, sighting.rect))
                    seenAs += fmt::format(", strokes over {}% of it", *tenths * 10);
            }
            continue;
        }
        Sight sight = SightOf(sighting, met->second, picture, fromCamera, walk);
        const bool particles = dynamic_cast<const ParticleSystem*>(sighting.renderer) != nullptr;
        const std::string root = met->second.path.substr(0, met->second.path.find('/'));
        if (!particles) {
            for (auto under = below.rbegin(); under != below.rend(); ++under) {
                // Only within one part of the scene: the screen's furniture lies over whatever the camera shows.
                if (under->second->substr(0, under->second->find('/')) != root) continue;
                const float shared = Area(Common(sighting.box, under->first->box));
                if (shared > kOverlap * std::min(Area(sighting.box), Area(under->first->box))) {
                    sight.over = "over " + *under->second;
                    break;
                }
            }
            below.emplace_back(&sighting, &met->second.path);
        }
        seen[met->second.path] = std::move(sight);
    }
    // What would be drawn but for standing beyond the screen's edge has left it.
    for (const auto& [renderer, met] : walk.met_) {
        if (glance || drawn.contains(renderer) || IsHint(*renderer) || renderer->color.a < kLeastAlpha) continue;
        const Vec2 point = ScreenPointOf(*met.object);
        if (Screen::kRect.Contains(point) || PictureOf(*renderer).empty()) continue;
        seen[met.path] = {
            .picture = PictureOf(*renderer),
            .place = fmt::format("({}, {})", Rounded(point.x, kPlaceGrain), Rounded(point.y, kPlaceGrain)),
            .away = true};
    }
    return seen;
}

void Records::Glance() {
    if (!IsOn()) return;
    if (lifted_) return WriteLift();
    for (auto& [path, sight] : Look(true)) passing_.emplace(path, sight.picture);
    if (hintsShow_) NoteHints();
}

void Records::NoteHints() {
    for (const SeenHint& hint : ShownHints()) {
        const auto path = paths_.find(hint.object.Id());
        if (path == paths_.end() || !hinted_.insert(path->second).second) continue;
        const auto place = [](Vec2 point) {
            return fmt::format("({}, {})", Rounded(point.x, kPlaceGrain), Rounded(point.y, kPlaceGrain));
        };
        std::string what = hint.mark ? fmt::format("a ring at {}", place(hint.tip))
                                     : fmt::format("a glove shows a {} at {}", NameOf(hint.gesture), place(hint.tip));
        if (!hint.mark && hint.end != hint.tip) what += " to " + place(hint.end);
        const auto target = hint.pointsAt ? paths_.find(hint.pointsAt.Id()) : paths_.end();
        if (target != paths_.end()) what += ", on " + target->second;
        hints_.push_back(fmt::format("  hinted  {} into the step: {}", Seconds(Now() - stepStart_), what));
    }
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
    hinted_.clear();
    hints_.clear();
    step_ = "opening";
    headed_ = false;
    cameraLoads_ = -1;
    lifted_.reset();
    stepStart_ = lastRecord_ = Now();
}

void Records::Forget(const std::string& name) {
    if (!IsOn()) return;
    std::error_code ignored;
    std::filesystem::remove(folder_ / (name + ".txt"), ignored);
}

void Records::EndStep(const std::string& next) {
    if (!IsOn()) return;
    if (lifted_) WriteLift();
    Write(fmt::format("  time    the step took {}", Seconds(Now() - stepStart_)));
    step_ = next;
    headed_ = false;
    hinted_.clear();
    stepStart_ = Now();
}

void Records::Touch(bool down, Vec2 point) {
    if (!IsOn() || !file_.is_open()) return;
    if (!down) {
        if (!lifted_) lifted_ = Now();
        return;
    }
    if (lifted_) WriteLift();
    Write(fmt::format("  press   after {} at ({}, {})", Seconds(Now() - lastRecord_), Rounded(point.x, kPlaceGrain),
                      Rounded(point.y, kPlaceGrain)),
          true, point);
}

void Records::WriteLift() {
    const double at = *std::exchange(lifted_, std::nullopt);
    Write(fmt::format("  lift    after {}", Seconds(at - lastRecord_)));
    lastRecord_ = at;
}

void Records::End(bool finished) {
    if (!IsOn() || !file_.is_open()) return;
    if (lifted_ && Scenes::LoadCount() == loads_) WriteLift();
    lifted_.reset();
    // A play that ends by opening the next scene leaves what is in sight then to the next record's opening.
    Write(fmt::format("  time    the step took {}", Seconds(Now() - stepStart_)), Scenes::LoadCount() == loads_);
    file_ << (finished ? "played to the end\n" : "the play stopped here\n");
    file_.close();
}

void Records::Write(std::string heading, bool looking, std::optional<Vec2> press) {
    std::map<std::string, Sight> seen = looking ? Look() : seen_;
    if (looking && hintsShow_) NoteHints();
    if (press) {
        const Handle<GameObject> target = Pointer::TargetAt(*press);
        const auto path = target ? paths_.find(target.Id()) : paths_.end();
        if (path != paths_.end()) heading += ", on " + path->second;
    }
    const int loads = std::exchange(loads_, Scenes::LoadCount());
    const std::map<std::string, std::string> kept = StoredValues();
    std::vector<std::string> lines = std::exchange(hints_, {});
    lines.push_back(heading);
    const auto onScreen = [](const std::map<std::string, Sight>& sights, const std::string& path) {
        const auto found = sights.find(path);
        return found != sights.end() && !found->second.away;
    };
    for (const auto& [path, sight] : seen) {
        if (!sight.away && !onScreen(seen_, path))
            lines.push_back(fmt::format("  shown   {}: {}", path, Describe(sight)));
    }
    for (const auto& [path, sight] : seen_) {
        if (sight.away) continue;
        const auto now = seen.find(path);
        if (now == seen.end()) {
            lines.push_back(fmt::format("  gone    {}", path));
        } else if (now->second.away) {
            lines.push_back(fmt::format("  left    {}: off the screen at {}", path, now->second.place));
        }
    }
    // What came and went between the two records, or showed a picture for a while that it had neither before nor
    // after.
    for (const auto& [path, picture] : passing_) {
        const auto shows = [&](const std::map<std::string, Sight>& sights) {
            const auto found = sights.find(path);
            return found != sights.end() && !found->second.away && found->second.picture == picture;
        };
        if (looking && !shows(seen) && !shows(seen_)) lines.push_back(fmt::format("  passed  {}: {}", path, picture));
    }
    for (const auto& [path, sight] : seen) {
        const auto before = seen_.find(path);
        if (sight.away || before == seen_.end() || before->second.away || before->second == sight) continue;
        std::vector<std::string> changes;
        const auto change = [&](const char* what, const std::string& was, const std::string& is) {
            if (was == is) return;
            changes.push_back(fmt::format("{}{} -> {}", what, was.empty() ? "none" : was, is.empty() ? "none" : is));
        };
        const Sight& was = before->second;
        change("", was.picture, sight.picture);
        change("at ", was.place, sight.place);
        change("size ", was.size, sight.size);
        change("", was.text, sight.text);
        change("turn ", was.turn, sight.turn);
        change("tint ", was.tint, sight.tint);
        change("strength ", was.strength, sight.strength);
        change("mask ", was.mask, sight.mask);
        change("", was.clip, sight.clip);
        change("", was.over, sight.over);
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
    for (const Heard& sound : heard) lines.push_back(sound.what);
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
        if (!std::exchange(headed_, true)) file_ << "step: " << step_ << '\n';
        for (const std::string& line : lines) file_ << line << '\n';
    }
    seen_ = std::move(seen);
    kept_ = kept;
    passing_.clear();
    lastRecord_ = Now();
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
    const long loudness = std::lround(std::clamp(volumes_[channel], 0.0f, 1.0f) * 10) * 10;
    const std::string how = loudness == 0 ? "silent" : fmt::format("at {}%", loudness);
    if (IsOn())
        heard_.push_back({Scenes::LoadCount(), fmt::format("  heard   {}, {}{}", clip, how, loop ? ", a loop" : "")});
}

void Records::Stop(int channel) {
    const auto voice = voices_.find(channel);
    if (voice == voices_.end()) return;
    if (IsOn()) heard_.push_back({Scenes::LoadCount(), fmt::format("  stopped {}", voice->second.clip)});
    voices_.erase(voice);
}

void Records::Set(int channel, float volume, bool) { volumes_[channel] = volume; }

}  // namespace playtest
