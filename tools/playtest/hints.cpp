#include "playtest/hints.h"

#include "engine/render/scene_painter.h"

namespace playtest {
namespace {

using content::kit::GloveHint;

/// How far from a fingertip that points at no touch area a press may land, in pixels: the ring's reach.
constexpr float kFingertip = 60;
/// How far from where the glove's motion ends a drag may end, and from a mark on a target the tool may work: a mark
/// sits in the middle of what may be a broad smear.
constexpr float kMotionEnd = 110, kMarkReach = 200;
/// How near what a tool works on a drag's glove, or the working end of a tool drawn with it, must end.
constexpr float kPointsAt = 96;
/// How near a thing that could hold the finger as well as the tool's working end the glove's fingertip must end, and
/// how far from it the thing is looked for.
constexpr float kOnTop = 24, kFarthestLook = 400;
/// The shorter side that a touch area must have at least: 48 dp at this scale.
constexpr float kSmallestTouch = 96;
/// How long after the finger lifts the glove may go on showing the same press before the press counts as ignored.
constexpr double kTakeSeconds = 1.5;
/// How far the finger goes with a tool before it must have followed, and how far it must have come along.
constexpr float kFollowTest = 80, kFollowed = 20;
/// The pictures of the rings that pulse on targets. A nose ring or an earring of that name is no hint.
constexpr std::array<std::string_view, 2> kRings{"kit/hints/ring", "teeth/mess/ring"};

bool Within(const GameObject& part, const GameObject& whole) { return part.IsWithin(whole); }

/// Whether a press on `pressed` goes where the hint points: on it, on a part of it, or on what it is part of.
bool SameThing(Handle<GameObject> pressed, Handle<GameObject> pointed) {
    return pressed && pointed && (Within(*pressed, *pointed) || Within(*pointed, *pressed));
}

/// A choice's name without its number: "Design 3" is one of the "Design" row.
std::string_view Stem(std::string_view name) {
    while (!name.empty() && (std::isdigit(static_cast<unsigned char>(name.back())) || name.back() == ' '))
        name.remove_suffix(1);
    return name;
}

/// Whether they are two choices of one row, such as two designs: a hint on one of them stands for the row.
bool SameRow(Handle<GameObject> pressed, Handle<GameObject> pointed) {
    return pressed && pointed && pressed->Parent() && pressed->Parent() == pointed->Parent() &&
           pressed->Get<Control>() && pointed->Get<Control>() && Stem(pressed->name) == Stem(pointed->name);
}

}  // namespace

bool Shows(Gesture gesture, Act act) {
    switch (act) {
        case Act::Tap:
            return gesture == Gesture::Tap || gesture == Gesture::DoubleTap;
        case Act::Hold:
            return gesture == Gesture::Hold;
        case Act::Drag:
            return gesture == Gesture::Drag || gesture == Gesture::Rub;
        case Act::Swipe:
            return gesture == Gesture::Swipe;
        case Act::Pinch:
            return false;
    }
    return false;
}

std::string_view NameOf(Act act) {
    constexpr std::string_view kNames[] = {"tap", "hold", "drag", "swipe", "pinch"};
    return kNames[static_cast<int>(act)];
}

namespace {

std::string Describe(Handle<GameObject> object) { return object ? object->Describe() : "nothing that takes a press"; }

std::string Point(Vec2 point) { return fmt::format("({:.0f}, {:.0f})", point.x, point.y); }

float DistanceTo(const Rect& area, Vec2 point) { return Distance(area.Clamp(point), point); }

/// The box that a world box fills on the screen.
Rect OnScreen(const Rect& world) {
    const Camera& camera = *Camera::Main();
    Rect area{camera.WorldToScreen(world.min), camera.WorldToScreen(world.min)};
    for (Vec2 corner : {world.max, Vec2(world.min.x, world.max.y), Vec2(world.max.x, world.min.y)})
        area.Include(camera.WorldToScreen(corner));
    return area;
}

/// What a press on the object takes: the object, or, for a part that is not drawn and only widens a thin thing for
/// the finger, the thing it belongs to.
Handle<GameObject> ThingPressed(Handle<GameObject> pressed) {
    while (pressed && pressed->Parent() && !pressed->Get<Renderer>()) pressed = pressed->Parent();
    return pressed;
}

/// The order of the overlay that an object is drawn in; none for what stands in the world, under every overlay.
std::optional<int> OverlayOf(const GameObject& object) {
    const Handle<Canvas> canvas = object.GetInParents<Canvas>();
    if (!canvas || canvas->mode != Canvas::Mode::Overlay) return {};
    return canvas->sortingOrder;
}

/// Whether what a press at the hint's fingertip would go to is drawn over the hint, as a popup over a glove behind it:
/// the child sees that glove dimmed under the popup, and it asks for nothing there.
bool Covered(const GameObject& hint, Handle<GameObject> pointsAt) {
    if (!pointsAt) return false;
    const std::optional<int> over = OverlayOf(*pointsAt), under = OverlayOf(hint);
    return over && (!under || *over > *under);
}

/// Whether the picture shows at the screen point: it covers it, and is not clear there. One drawn faintly on purpose,
/// as the outline of where something is to go, is seen where its own shape is solid.
bool ShowsAt(const SpriteRenderer& picture, Vec2 point) {
    constexpr float kSeen = 0.5f, kFaintest = 0.2f;
    if (picture.color.a < kFaintest) return false;
    const Rect bounds = picture.LocalBounds();
    const Vec2 local = LocalPointOf(picture.gameObject(), point);
    if (!bounds.Contains(local) || bounds.Size().x <= 0 || bounds.Size().y <= 0) return false;
    const TexturePtr& texture = picture.sprite.GetTexture();
    if (!texture) return true;
    Vec2 along{(local.x - bounds.min.x) / bounds.Size().x, (local.y - bounds.min.y) / bounds.Size().y};
    if (picture.flipX) along.x = 1 - along.x;
    if (picture.flipY) along.y = 1 - along.y;
    const Color texel = texture->GetPixel(static_cast<int>(along.x * static_cast<float>(texture->Width())),
                                          static_cast<int>(along.y * static_cast<float>(texture->Height())));
    return texel.a >= kSeen;
}

/// The box around the texels of the picture that show, as shares of its width and height from the bottom left.
Rect ShownShare(const TexturePtr& texture) {
    struct Known {
        std::weak_ptr<const Texture> texture;
        unsigned version;
        Rect share;
    };
    static std::map<const Texture*, Known> known;
    if (const auto found = known.find(texture.get());
        found != known.end() && !found->second.texture.expired() && found->second.version == texture->Version())
        return found->second.share;
    constexpr std::uint8_t kSeen = 128;
    const int width = texture->Width(), height = texture->Height();
    const std::span<const Texel> texels = std::as_const(*texture).Texels();
    int left = width, right = -1, bottom = height, top = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (texels[static_cast<std::size_t>(y) * width + x].a < kSeen) continue;
            left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
        }
    }
    const auto along = [](int texel, int texels) { return static_cast<float>(texel) / static_cast<float>(texels); };
    const Rect share = right < 0 ? Rect{}
                                 : Rect{{along(left, width), along(bottom, height)},
                                        {along(right + 1, width), along(top + 1, height)}};
    known[texture.get()] = {texture, texture->Version(), share};
    return share;
}

/// The box on the screen around what shows of the picture.
Rect ShownBox(const SpriteRenderer& picture) {
    const Rect bounds = picture.LocalBounds();
    const TexturePtr& texture = picture.sprite.GetTexture();
    Rect share = texture ? ShownShare(texture) : Rect{{0, 0}, {1, 1}};
    if (picture.flipX) share = {{1 - share.max.x, share.min.y}, {1 - share.min.x, share.max.y}};
    if (picture.flipY) share = {{share.min.x, 1 - share.max.y}, {share.max.x, 1 - share.min.y}};
    const auto at = [&](Vec2 along) {
        return ScreenPointOf(picture.gameObject(),
                             Vec3(bounds.min + Vec2(along.x * bounds.Size().x, along.y * bounds.Size().y), 0));
    };
    Rect box{at(share.min), at(share.min)};
    for (Vec2 corner : {share.max, Vec2(share.min.x, share.max.y), Vec2(share.max.x, share.min.y)})
        box.Include(at(corner));
    return box;
}

/// A distance that may be beyond the farthest looked at.
std::string Far(float off) {
    return std::isinf(off) ? fmt::format("more than {:.0f} px", kFarthestLook) : fmt::format("{:.0f} px", off);
}

/// How far from the point the picture shows, in steps of a few pixels, up to `farthest`; beyond that, infinity.
float DistanceToShown(const SeenPicture& seen, Vec2 point, float farthest) {
    constexpr float kStep = 4;
    constexpr int kRays = 24;
    std::vector<const SpriteRenderer*> shown;
    for (const Handle<SpriteRenderer>& picture : seen.pictures) {
        if (picture && picture->IsLive()) shown.push_back(picture.get());
    }
    if (shown.empty()) {
        const float off = DistanceTo(seen.area, point);
        return off <= farthest ? off : std::numeric_limits<float>::infinity();
    }
    for (float radius = 0; radius <= farthest; radius += kStep) {
        for (int ray = 0; ray < (radius == 0 ? 1 : kRays); ++ray) {
            const Vec2 near = point + Rotated({radius, 0}, 360.0f * static_cast<float>(ray) / kRays);
            if (std::ranges::any_of(shown, [near](const SpriteRenderer* picture) { return ShowsAt(*picture, near); }))
                return radius;
        }
    }
    return std::numeric_limits<float>::infinity();
}

}  // namespace

std::string_view NameOf(Gesture gesture) {
    constexpr std::string_view kNames[] = {"tap", "double tap", "hold", "drag", "rub", "swipe"};
    return kNames[static_cast<int>(gesture)];
}

namespace {

/// The squared distance of each point of a row to the nearest of the points where `cost` is 0, by the lower envelope
/// of the parabolas rooted at them.
void SquaredDistances(std::span<float> cost) {
    const int count = static_cast<int>(cost.size());
    const std::vector<float> given(cost.begin(), cost.end());
    std::vector<int> roots(cost.size());
    std::vector<float> from(cost.size() + 1);
    int last = -1;
    const auto meet = [&](int q, int r) {
        return ((given[q] + static_cast<float>(q * q)) - (given[r] + static_cast<float>(r * r))) /
               static_cast<float>(2 * (q - r));
    };
    for (int q = 0; q < count; ++q) {
        if (std::isinf(given[q])) continue;
        while (last >= 0 && meet(q, roots[last]) <= from[last]) --last;
        ++last;
        roots[last] = q;
        from[last] = last == 0 ? -std::numeric_limits<float>::infinity() : meet(q, roots[last - 1]);
    }
    for (int q = 0, k = 0; q < count; ++q) {
        if (last < 0) {
            cost[q] = std::numeric_limits<float>::infinity();
            continue;
        }
        while (k < last && from[k + 1] < static_cast<float>(q)) ++k;
        const float away = static_cast<float>(q - roots[k]);
        cost[q] = away * away + given[roots[k]];
    }
}

/// The widest disc about the point, within `reach`, in which every press tried `step` pixels apart goes to the thing.
/// Beyond the presses tried, all are taken to miss.
float Across(const PressTargets& targets, const GameObject& thing, Vec2 point, float step, float reach) {
    const int side = static_cast<int>(2 * reach / step) + 3;
    constexpr float kFar = std::numeric_limits<float>::infinity();
    std::vector<float> distance(static_cast<std::size_t>(side) * side, 0);
    const auto at = [&](int x, int y) -> float& { return distance[static_cast<std::size_t>(y) * side + x]; };
    for (int y = 1; y + 1 < side; ++y) {
        for (int x = 1; x + 1 < side; ++x) {
            const Vec2 there = point + Vec2((x - 1) * step - reach, (y - 1) * step - reach);
            if (!Screen::kRect.Contains(there)) continue;
            const Handle<GameObject> hit = targets.At(there);
            if (hit && hit->IsWithin(thing)) at(x, y) = kFar;
        }
    }
    // The exact distance, in steps, from each press that takes to the nearest that misses: along the rows, then
    // down the columns.
    for (int y = 0; y < side; ++y) SquaredDistances({&at(0, y), static_cast<std::size_t>(side)});
    std::vector<float> column(side);
    float deepest = 0;
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) column[y] = at(x, y);
        SquaredDistances(column);
        for (const float squared : column) deepest = std::max(deepest, squared);
    }
    // The edge lies between the last press that takes and the first that misses: the measure is short of the true
    // one by up to two steps, and never beyond it.
    return std::max(0.0f, 2 * (std::sqrt(deepest) - 1) * step);
}

}  // namespace

PressArea PressAreaAbout(Handle<GameObject> pressed, Vec2 point) {
    // Presses are tried a few pixels apart about the point, and the widest disc in which every one goes to the
    // thing is measured: a thin stick whose box is broad on the screen only because it lies askew is still thin.
    // A coarse look settles what is plainly wide enough; a fine one, what is near the least.
    constexpr float kCoarse = 4, kFine = 2, kReach = 120, kPlainlyWide = 128;
    const Handle<GameObject> thing = ThingPressed(pressed);
    if (!thing) return {};
    const PressTargets targets(Rect::Around(point, Vec2(2 * kReach, 2 * kReach)));
    const float coarse = Across(targets, *thing, point, kCoarse, kReach);
    return {.across = coarse >= kPlainlyWide ? coarse : Across(targets, *thing, point, kFine, kReach)};
}

std::vector<Rect> TouchAreas(const GameObject& object) {
    const auto around = [](const Rect& rect, auto toScreen) {
        Rect area{toScreen(rect.min), toScreen(rect.min)};
        for (Vec2 corner : {rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)})
            area.Include(toScreen(corner));
        return area;
    };
    std::vector<Rect> areas;
    if (const auto control = object.Get<Control>(); control && !control->IsUsable()) return areas;
    if (object.RectSize() != Vec2())
        areas.push_back(around(object.LocalRect(), [&](Vec2 p) { return ScreenPointOf(object, p); }));
    for (const auto& collider : object.GetAll<Collider>()) {
        if (collider->IsLive() && Camera::Main())
            areas.push_back(around(collider->Bounds(), [](Vec2 p) { return Camera::Main()->WorldToScreen(p); }));
    }
    return areas;
}

bool SameObjectOrPart(Handle<GameObject> one, Handle<GameObject> other) { return SameThing(one, other); }

bool OneRow(Handle<GameObject> one, Handle<GameObject> other) { return SameRow(one, other); }

bool IsRing(const Sprite& picture) { return std::ranges::find(kRings, picture.Name()) != kRings.end(); }

GloveSight SightOf(const Renderer& glove) {
    // Drawn at its own size while it hovers, and somewhat smaller at the touch.
    constexpr float kTouching = 0.935f;
    const GameObject& object = glove.gameObject();
    const auto* inWorld = dynamic_cast<const SpriteRenderer*>(&glove);
    const auto* onCanvas = dynamic_cast<const Image*>(&glove);
    const Sprite& sprite = inWorld ? inWorld->sprite : onCanvas->sprite;
    const float width = inWorld ? inWorld->LocalBounds().Size().x : object.RectSize().x;
    const Vec2 tip = ScreenPointOf(object);
    const float drawn = Distance(ScreenPointOf(object, Vec3(width, 0, 0)), tip);
    const Handle<GloveHint> hint = object.GetInParents<GloveHint>();
    return {.picture = const_cast<Renderer*>(&glove),
            .hand = hint ? Handle<GameObject>(hint->gameObject()) : object.Parent(),
            .tip = tip,
            .pressed = sprite.PixelSize().x > 0 && drawn < kTouching * sprite.PixelSize().x,
            .alpha = glove.color.a};
}

std::vector<GloveSight> DrawnGloveSights() {
    constexpr std::string_view kGlove = "kit/hints/glove";
    std::vector<GloveSight> seen;
    const auto add = [&](const Renderer& picture, const Sprite& sprite) {
        if (!picture.IsLive() || picture.IsDoomed() || picture.color.a <= 0 || sprite.Name() != kGlove) return;
        const GloveSight sight = SightOf(picture);
        if (Screen::kRect.Contains(sight.tip)) seen.push_back(sight);
    };
    if (!Camera::Main()) return seen;
    for (const Handle<SpriteRenderer>& picture : FindComponents<SpriteRenderer>()) add(*picture, picture->sprite);
    for (const Handle<Image>& picture : FindComponents<Image>()) add(*picture, picture->sprite);
    return seen;
}

namespace {

float Wedge(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// One triangle of what is drawn, and the batch it is drawn in.
struct DrawnTriangle {
    std::size_t batch;
    int first;
};

/// How opaque the triangle is drawn at a point of the screen; 0 outside it.
float OpacityAt(const DrawList& drawn, const DrawnTriangle& triangle, Vec2 point) {
    const DrawList::Vertex &a = drawn.vertices[triangle.first], &b = drawn.vertices[triangle.first + 1],
                           &c = drawn.vertices[triangle.first + 2];
    const float area = Wedge(b.position - a.position, c.position - a.position);
    if (area == 0) return 0;
    const float u = Wedge(c.position - b.position, point - b.position) / area;
    const float v = Wedge(a.position - c.position, point - c.position) / area;
    const float w = 1 - u - v;
    if (u < 0 || v < 0 || w < 0) return 0;
    const float opacity = a.color.a / 255.0f;
    const TexturePtr& texture = drawn.batches[triangle.batch].texture;
    if (!texture) return opacity;
    const Vec2 uv = a.uv * u + b.uv * v + c.uv * w;
    return opacity * texture
                         ->GetPixel(static_cast<int>(uv.x * static_cast<float>(texture->Width())),
                                    static_cast<int>(uv.y * static_cast<float>(texture->Height())))
                         .a;
}

}  // namespace

std::optional<float> FingertipHidden(const DrawList& drawn, const Renderer& glove) {
    // The fingertip is the end of the finger, about as wide as a child's: what of the glove shows within that reach
    // of the point it touches with.
    constexpr float kReach = 14, kStride = 3, kSeen = 0.5f;
    const auto* inWorld = dynamic_cast<const SpriteRenderer*>(&glove);
    const auto* onCanvas = dynamic_cast<const Image*>(&glove);
    const TexturePtr& texture = inWorld ? inWorld->sprite.GetTexture() : onCanvas->sprite.GetTexture();
    if (!texture) return {};
    const Vec2 tip = ScreenPointOf(glove.gameObject());
    const Rect reach = Rect::Around(tip, Vec2(2 * kReach, 2 * kReach));
    // What is drawn about the fingertip, from the bottom up. Masks and what they hold are left out: they show only
    // within what they mask.
    std::vector<DrawnTriangle> about;
    // Nothing drawn before the glove's first batch can show over it.
    const auto first = std::ranges::find_if(drawn.batches, [&](const auto& batch) { return batch.texture == texture; });
    for (auto index = static_cast<std::size_t>(first - drawn.batches.begin()); index < drawn.batches.size(); ++index) {
        const DrawList::Batch& batch = drawn.batches[index];
        if (batch.pass != DrawList::Pass::Plain) continue;
        for (int first = batch.first; first + 2 < batch.first + batch.count; first += 3) {
            Rect box{drawn.vertices[first].position, drawn.vertices[first].position};
            box.Include(drawn.vertices[first + 1].position);
            box.Include(drawn.vertices[first + 2].position);
            if (box.Overlaps(reach)) about.push_back({index, first});
        }
    }
    int shown = 0, hidden = 0;
    for (float y = -kReach; y <= kReach; y += kStride) {
        for (float x = -kReach; x <= kReach; x += kStride) {
            if (x * x + y * y > kReach * kReach) continue;
            const Vec2 point = tip + Vec2(x, y);
            // Where the glove shows, whether anything drawn after it shows there too.
            std::optional<std::size_t> glovesAt;
            bool over = false;
            for (const DrawnTriangle& triangle : about) {
                const bool isGlove = drawn.batches[triangle.batch].texture == texture;
                if (OpacityAt(drawn, triangle, point) < kSeen) continue;
                if (isGlove) {
                    glovesAt = triangle.batch;
                    over = false;
                } else if (glovesAt && triangle.batch > *glovesAt) {
                    over = true;
                }
            }
            if (!glovesAt) continue;
            ++shown;
            hidden += over ? 1 : 0;
        }
    }
    if (shown == 0) return {};
    return static_cast<float>(hidden) / static_cast<float>(shown);
}

namespace {

/// The pictures and hints of the scene as it stands, each kind looked for once; the pictures on canvases only where
/// they are wanted.
struct Looked {
    std::vector<Handle<SpriteRenderer>> sprites = FindComponents<SpriteRenderer>();
    std::vector<Handle<GloveHint>> hints = FindComponents<GloveHint>();
    std::vector<Handle<Image>> images;
};

std::vector<SeenHint> ShownHintsIn(const Looked& scene) {
    std::vector<SeenHint> shown;
    if (!Camera::Main()) return shown;
    for (const Handle<GloveHint>& hint : scene.hints) {
        if (!hint->IsLive() || hint->IsDoomed() || !hint->glove || !hint->glove->IsLive()) continue;
        const std::vector<Vec2> route = hint->Route();
        const Vec2 tip = route.front();
        if (!Screen::kRect.Contains(tip)) continue;
        const Handle<GameObject> pointsAt = Pointer::TargetAt(tip);
        if (Covered(hint->gameObject(), pointsAt)) continue;
        shown.push_back({.object = hint->gameObject(),
                         .gesture = hint->gesture,
                         .tip = tip,
                         .end = route.back(),
                         .pointsAt = pointsAt,
                         .sweeps = route.size() > 2});
    }
    for (const Handle<SpriteRenderer>& ring : scene.sprites) {
        if (!ring->IsLive() || ring->IsDoomed() || std::ranges::find(kRings, ring->sprite.Name()) == kRings.end() ||
            ring->color.a <= 0 || ring->gameObject().GetInParents<GloveHint>())
            continue;
        const Vec2 at = Camera::Main()->WorldToScreen(ring->gameObject().Position().xy());
        if (!Screen::kRect.Contains(at)) continue;
        const Handle<GameObject> pointsAt = Pointer::TargetAt(at);
        if (Covered(ring->gameObject(), pointsAt)) continue;
        shown.push_back({.object = ring->gameObject(),
                         .gesture = Gesture::Drag,
                         .tip = at,
                         .end = at,
                         .pointsAt = pointsAt,
                         .mark = true});
    }
    return shown;
}

}  // namespace

std::vector<SeenHint> ShownHints() { return ShownHintsIn(Looked()); }

std::optional<SeenPicture> PictureOf(Handle<GameObject> thing) {
    if (!thing || !thing->IsActive() || !Camera::Main()) return {};
    SeenPicture seen{.object = thing};
    std::optional<Rect> area;
    const auto include = [&](const Rect& box) {
        if (!area) area = box;
        area->Include(box.min);
        area->Include(box.max);
    };
    for (const Handle<SpriteRenderer>& picture : FindComponents<SpriteRenderer>()) {
        const GameObject& object = picture->gameObject();
        // One that shows only inside a mask may not show at all.
        if (!picture->IsLive() || picture->IsDoomed() || picture->color.a <= 0 || !picture->sprite ||
            picture->maskInteraction == MaskInteraction::VisibleInsideMask || !object.IsWithin(*thing) ||
            std::ranges::find(kRings, picture->sprite.Name()) != kRings.end() || object.GetInParents<GloveHint>())
            continue;
        // One shrunk to nothing is not seen.
        if (const Rect box = OnScreen(picture->Bounds()); std::min(box.Size().x, box.Size().y) >= 2) {
            seen.pictures.push_back(picture);
            include(box);
            const Rect shows = ShownBox(*picture);
            if (seen.pictures.size() == 1) seen.shown = shows;
            seen.shown.Include(shows.min);
            seen.shown.Include(shows.max);
        }
    }
    std::optional<Rect> work;
    for (const auto& collider : thing->GetAll<Collider>()) {
        const Rect box = OnScreen(collider->Bounds());
        if (!work) work = box;
        work->Include(box.min);
        work->Include(box.max);
    }
    if (seen.pictures.empty() && work) include(*work);
    if (!area || !area->Overlaps(Screen::kRect)) return {};
    seen.area = *area;
    if (seen.pictures.empty()) seen.shown = *area;
    seen.work = work.value_or(seen.shown);
    return seen;
}

std::optional<SeenHint> HintOn(Handle<GameObject> target) {
    for (const SeenHint& hint : ShownHints()) {
        if (SameThing(target, hint.pointsAt)) return hint;
    }
    return {};
}

std::optional<SeenHint> HintShowing(Gesture gesture, std::optional<Vec2> near) {
    std::optional<SeenHint> best;
    for (const SeenHint& hint : ShownHints()) {
        if (hint.gesture != gesture) continue;
        if (!best || (near && Distance(hint.tip, *near) < Distance(best->tip, *near))) best = hint;
    }
    return best;
}

namespace {
std::optional<Vec2> DrawnToolEnd(const SeenHint& seen);
}  // namespace

bool HintCheck::Shown(Act act, Vec2 point) {
    const Handle<GameObject> pressed = Pointer::TargetAt(point);
    return std::ranges::any_of(ShownHints(), [&](const SeenHint& hint) { return Matches(hint, act, point, pressed); });
}

bool HintCheck::Matches(const SeenHint& hint, Act act, Vec2 point, Handle<GameObject> pressed) {
    if (!Shows(hint.gesture, act)) return false;
    // A ring asks for a tool to be brought: a drag of something in the scene, not of a button. One on a tool asks
    // for that tool.
    if (hint.mark) {
        if (act != Act::Drag || !pressed || pressed->Get<Control>()) return false;
        return !SameThing(hint.object, hint.pointsAt) || SameThing(pressed, hint.pointsAt);
    }
    // A rub shows where the tool goes, not where it is taken.
    if (act == Act::Drag && hint.gesture == Gesture::Rub) return static_cast<bool>(pressed);
    if (!hint.pointsAt) return Distance(point, hint.tip) <= kFingertip;
    return SameThing(pressed, hint.pointsAt) || (act == Act::Tap && SameRow(pressed, hint.pointsAt));
}

void HintCheck::Pressing(Act act, Vec2 point, Handle<GameObject> target, const std::string& step,
                         const std::string& unhinted) {
    ++counts_.actions;
    const Handle<GameObject> pressed = Pointer::TargetAt(point);
    const std::vector<SeenHint> hints = ShownHints();
    // A glove says more than a mark, and is taken first.
    auto match = std::ranges::find_if(
        hints, [&](const SeenHint& hint) { return !hint.mark && Matches(hint, act, point, pressed); });
    // A step that the rules leave without a glove is not led by a mark that rings some other target.
    if (match == hints.end() && unhinted.empty())
        match = std::ranges::find_if(hints, [&](const SeenHint& hint) { return Matches(hint, act, point, pressed); });

    if (pressed) {
        // What takes the press, not its box nor its picture: a finger's breadth must fit wholly inside it.
        const PressArea area = PressAreaAbout(pressed, point);
        const std::string thing = Describe(ThingPressed(pressed));
        if (const auto known = narrowest_.find(thing); known == narrowest_.end() || known->second > area.across)
            narrowest_[thing] = area.across;
        if (area.across < kSmallestTouch)
            Fault(step, fmt::format("{} is pressed at {} on a press area only {:.0f} px across", thing, Point(point),
                                    area.across));
    }
    if (match == hints.end()) {
        if (!unhinted.empty()) {
            ++counts_.unhinted;
            if (target && !SameThing(pressed, target))
                Fault(step, fmt::format("{} is off the screen or covered by {}", Describe(target), Describe(pressed)));
            return;
        }
        if (hints.empty()) {
            return Fault(step,
                         fmt::format("no hint shows the {} on {} at {}", NameOf(act), Describe(pressed), Point(point)));
        }
        std::string shown;
        for (const SeenHint& hint : hints) {
            shown += fmt::format("{}a {} at {} on {}", shown.empty() ? "" : "; ", NameOf(hint.gesture), Point(hint.tip),
                                 Describe(hint.pointsAt));
        }
        return Fault(step, fmt::format("a {} on {} at {}, but the glove shows {}", NameOf(act), Describe(pressed),
                                       Point(point), shown));
    }
    ++counts_.hinted;
    // A glove that has never been seen on top since it came, as one drawn under a card, asks a child for nothing.
    if (const Handle<GloveHint> hint = match->object ? match->object->Get<GloveHint>() : nullptr; hint && hint->glove) {
        if (const auto seen = onTop_.find(hint->glove.get()); seen != onTop_.end() && !seen->second) {
            Fault(step, fmt::format("the {} follows {}'s glove, whose fingertip has been hidden under what is drawn "
                                    "over it since it came",
                                    NameOf(act), Describe(match->object)));
        }
    }
    // With a folder for pictures, each glove that led a step is kept as the finger goes down on what it shows.
    if (const std::string seen = step + "/" + Describe(match->object);
        !pictures.empty() && std::exchange(picturedStep_, seen) != seen) {
        std::string name = fmt::format("glove-{}-{:03}-{}.png", errand, ++gloveCount_, step);
        std::ranges::replace_if(
            name, [](char letter) { return letter == ' ' || letter == '/'; }, '-');
        Engine::Current().Screenshot()->SavePng(pictures / name);
    }
    Pending pending{
        .hint = *match, .act = act, .step = step, .since = Time::RealNow(), .press = point, .endAtPress = match->end};
    const bool again = tap_ && tap_->hint.object == match->object && tap_->hint.pointsAt == match->pointsAt &&
                       Distance(tap_->hint.tip, match->tip) < 30 && tap_->hint.gesture == match->gesture;
    if (match->gesture == Gesture::DoubleTap) {
        constexpr double kSecondTap = 0.6;
        pending.firstOfTwo = !again || Time::RealNow() - tap_->since > kSecondTap;
    } else if (again && (act == Act::Tap || act == Act::Hold) && !tap_->firstOfTwo) {
        // A glove that asks once more for what was taken goes away between: one that stays as it was, unchanged, shows
        // the last press as ignored.
        Fault(tap_->step, fmt::format("the {} on {} was ignored: the glove showed it still when the next came",
                                      NameOf(tap_->act), Describe(tap_->hint.pointsAt)));
    }
    if (act == Act::Hold && match->gesture == Gesture::Hold) lastHold_ = match->object;
    if (act == Act::Drag || act == Act::Swipe) {
        pending.tool = pressed;
        pending.toolAt = pressed ? ScreenPointOf(*pressed) : point;
        // A tool that the glove draws with it is seen as it is drawn now: once the tool is taken, its likeness moves
        // with it, and the glove may go.
        pending.toolEnd = DrawnToolEnd(*match);
        for (const SeenHint& hint : hints) {
            if (hint.mark) pending.marks.push_back(hint.tip);
            pending.shownAtPress.push_back(hint.object);
        }
        drag_ = pending;
    } else {
        tap_ = pending;
    }
}

void HintCheck::Arrived(Vec2 finger, Vec2 tip, const std::string& step) {
    if (!drag_) return;
    const Pending drag = *std::exchange(drag_, std::nullopt);
    if (drag.hint.mark) {
        // One drag may work through several targets, and the mark goes on to each in turn.
        std::vector<Vec2> marks = drag.marks;
        for (const SeenHint& hint : ShownHints()) {
            if (hint.mark) marks.push_back(hint.tip);
        }
        const auto nearest = std::ranges::min(marks, {}, [tip](Vec2 mark) { return Distance(mark, tip); });
        if (Distance(nearest, tip) > kMarkReach && drag.nearestMark > kMarkReach)
            Fault(step, fmt::format("{} did its work at {}, away from every mark that showed", Describe(drag.tool),
                                    Point(tip)));
        return;
    }
    if (drag.hint.sweeps) return;
    if (drag.hint.gesture == Gesture::Swipe) {
        // A swipe need only go the glove's way, about as far.
        const Vec2 shown = drag.hint.end - drag.hint.tip, made = finger - drag.press;
        if (Dot(shown, made) < 0.5f * shown.Length() * made.Length() || made.Length() < 0.5f * shown.Length())
            Fault(step, fmt::format("the swipe went from {} to {}, but the glove swipes from {} to {}",
                                    Point(drag.press), Point(finger), Point(drag.hint.tip), Point(drag.hint.end)));
        return;
    }
    // The finger goes where the glove went on its way, though the work may end elsewhere.
    const Vec2 end = drag.hint.gesture == Gesture::Rub ? drag.hint.tip : drag.endAtPress;
    if (const float off = std::min(drag.nearest, Distance(finger, end)); off > kMotionEnd) {
        Fault(step, fmt::format("the drag of {} did its work with the finger at {}; it came no nearer than {:.0f} px "
                                "to {}, where the glove's motion ends",
                                Describe(drag.tool), Point(finger), off, Point(end)));
    }
}

namespace {

/// A glove that is drawn on the screen, dimmed or not, and the hand that it belongs to: two fingers of one pinch are
/// one hand.
struct DrawnGlove {
    const GameObject* hand;
    Vec2 at;
    /// A hint's gesture, and whether what its fingertip points at would take the press just now.
    std::optional<Gesture> gesture;
    bool live = false;
};

/// Whether the gloves offer choices of one step, as two wires either of which may be tapped first: each shows the same
/// gesture on something that takes it now. A glove beside them on what takes no press, or showing another gesture,
/// asks for something else at the same time.
bool Choices(const std::vector<DrawnGlove>& gloves) {
    return std::ranges::all_of(gloves, [&](const DrawnGlove& glove) {
        return glove.live && glove.gesture && glove.gesture == gloves.front().gesture;
    });
}

std::vector<DrawnGlove> DrawnGloves(const Looked& scene) {
    constexpr std::string_view kGlove = "kit/hints/glove";
    constexpr float kSeen = 0.1f;
    std::vector<DrawnGlove> drawn;
    const auto add = [&](const Renderer& picture, const Sprite& sprite) {
        if (!picture.IsLive() || picture.color.a < kSeen || sprite.Name() != kGlove) return;
        const GameObject& object = picture.gameObject();
        const Vec2 at = ScreenPointOf(object);
        if (!Screen::kRect.Contains(at)) return;
        const Handle<GloveHint> hint = object.GetInParents<GloveHint>();
        const GameObject* hand = hint ? &hint->gameObject() : object.Parent().get();
        if (std::ranges::any_of(drawn, [&](const DrawnGlove& glove) { return glove.hand == hand; })) return;
        DrawnGlove glove{hand, at};
        if (hint) {
            const Handle<GameObject> pointsAt = Pointer::TargetAt(hint->Route().front());
            const Handle<Control> button = pointsAt ? pointsAt->Get<Control>() : nullptr;
            glove.gesture = hint->gesture;
            glove.live = pointsAt && (!button || button->IsUsable());
        }
        drawn.push_back(glove);
    };
    for (const Handle<SpriteRenderer>& picture : scene.sprites) add(*picture, picture->sprite);
    for (const Handle<Image>& picture : scene.images) add(*picture, picture->sprite);
    return drawn;
}

/// The ring that goes with a drag's glove: one of the rings that pulse on targets, drawn beside the glove under one
/// hint.
std::optional<Rect> RingOf(const GloveHint& hint, const Looked& scene) {
    const Handle<GameObject> parent = hint.gameObject().Parent();
    if (!parent) return {};
    for (const Handle<SpriteRenderer>& ring : scene.sprites) {
        if (!ring->IsLive() || ring->color.a <= 0 || std::ranges::find(kRings, ring->sprite.Name()) == kRings.end() ||
            ring->gameObject().Parent() != parent)
            continue;
        return ShownBox(*ring);
    }
    return {};
}

}  // namespace

namespace {

/// Where the working end of a tool that a drag's glove draws with it comes as the glove's motion ends: a picture of
/// the hint's own beside the glove and its marks, held where the tool would hang from the finger.
std::optional<Vec2> DrawnToolEnd(const SeenHint& seen) {
    const Handle<GloveHint> hint = seen.object ? seen.object->Get<GloveHint>() : nullptr;
    if (!hint || !hint->glove) return {};
    const Vec2 finger = ScreenPointOf(hint->glove->gameObject());
    std::optional<Vec2> nearest;
    for (const Handle<SpriteRenderer>& picture : FindComponents<SpriteRenderer>()) {
        const GameObject& object = picture->gameObject();
        if (!picture->IsLive() || !object.IsWithin(hint->gameObject()) || picture == hint->glove ||
            picture == hint->ring || picture == hint->arrow || IsRing(picture->sprite) ||
            std::ranges::find(hint->trail, Handle<Renderer>(picture)) != hint->trail.end() || !picture->sprite)
            continue;
        // Its working end, where the picture names one, or else the end of it farthest from the finger.
        Vec2 end;
        if (picture->sprite.HasPoint("tip")) {
            end = ScreenPointOf(object, Vec3(picture->sprite.Point("tip"), 0));
        } else {
            const Rect box = ShownBox(*picture);
            end = box.min;
            for (Vec2 corner : {box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
                if (Distance(corner, finger) > Distance(end, finger)) end = corner;
            }
        }
        const Vec2 there = end - finger + seen.end;
        if (!nearest || Distance(there, seen.end) < Distance(*nearest, seen.end)) nearest = there;
    }
    // The likeness of the tool that the hint draws for a working end that hangs far stands already where the tool
    // would stand at the drag's end, whether or not it has faded in just now.
    if (!hint->ghostOf) return nearest;
    for (const Handle<Image>& likeness : hint->ghost) {
        if (!likeness || !likeness->sprite || likeness->sprite.Size().x <= 0) continue;
        const GameObject& object = likeness->gameObject();
        const Sprite& sprite = likeness->sprite;
        // On its canvas a likeness is laid out in pixels of its sprite.
        const float perUnit = sprite.PixelSize().x / sprite.Size().x;
        Vec2 end;
        if (sprite.HasPoint("tip")) {
            end = ScreenPointOf(object, Vec3(sprite.Point("tip") * perUnit, 0));
        } else {
            const Rect box = object.LocalRect();
            end = ScreenPointOf(object, Vec3(box.min, 0));
            for (Vec2 corner : {box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
                const Vec2 at = ScreenPointOf(object, Vec3(corner, 0));
                if (Distance(at, seen.end) > Distance(end, seen.end)) end = at;
            }
        }
        if (!nearest || Distance(end, seen.end) < Distance(*nearest, seen.end)) nearest = end;
    }
    return nearest;
}

}  // namespace

void HintCheck::Watch(Vec2 finger, bool down, const std::string& step) {
    // One hand shows one thing at a time: a glove that stays on when another comes asks for two things at once. One
    // that fades while the next comes is given a moment.
    constexpr double kOverlap = 0.5;
    // What shows is looked at once: nothing moves while it is checked.
    const Looked scene{.images = FindComponents<Image>()};
    if (const std::vector<DrawnGlove> gloves = DrawnGloves(scene); gloves.size() < 2 || Choices(gloves)) {
        twoGlovesSince_.reset();
    } else if (!twoGlovesSince_) {
        twoGlovesSince_ = Time::RealNow();
    } else if (Time::RealNow() - *twoGlovesSince_ > kOverlap && std::exchange(twoGlovesStep_, step) != step) {
        std::string where;
        for (const DrawnGlove& glove : gloves)
            where += fmt::format("{}{} at {}", where.empty() ? "" : " and ", glove.hand->Describe(), Point(glove.at));
        Fault(step, fmt::format("two gloves show at once, for more than {:.1f} s: {}", kOverlap, where));
    }
    // The glove's motion ends where the ring that goes with it pulses: the two are one place to go.
    constexpr float kOnRing = 12;
    for (const Handle<GloveHint>& hint : scene.hints) {
        if (!hint->IsLive() || !hint->glove || !hint->glove->IsLive() || hint->glove->color.a <= 0 ||
            hint->gesture != Gesture::Drag)
            continue;
        const std::vector<Vec2> route = hint->Route();
        const std::optional<Rect> ring = route.size() == 2 ? RingOf(*hint, scene) : std::nullopt;
        if (!ring) continue;
        const std::string seen = step + "/" + hint->gameObject().Describe();
        if (const float off = DistanceTo(*ring, route.back());
            off > kOnRing && std::ranges::find(offRing_, seen) == offRing_.end()) {
            offRing_.push_back(seen);
            Fault(step, fmt::format("{}'s glove ends its motion at {}, {:.0f} px off the ring that goes with it, "
                                    "drawn at {}",
                                    hint->gameObject().Describe(), Point(route.back()), off, Point(ring->Centre())));
        }
    }
    // How long each glove that shows a hold stays down, from its touch to its lift.
    for (const Handle<GloveHint>& hint : scene.hints) {
        if (hint->gesture != Gesture::Hold || !hint->glove) continue;
        HoldGlove& seen = holdGloves_[&hint->gameObject()];
        const bool down =
            hint->IsLive() && hint->glove->IsLive() && hint->glove->color.a > 0 && SightOf(*hint->glove).pressed;
        if (down && !seen.downSince) seen.downSince = Time::RealNow();
        if (!down && seen.downSince) {
            const double held = Time::RealNow() - *std::exchange(seen.downSince, std::nullopt);
            seen.longest = std::max(seen.longest.value_or(0), held);
            if (holdUnjudged_ && holdUnjudged_->hint.get() == &hint->gameObject())
                JudgeHold(*std::exchange(holdUnjudged_, std::nullopt), *seen.longest);
        }
        // One that goes away while down was never seen to lift.
        if (!hint->IsLive()) seen.downSince.reset();
    }
    std::optional<std::vector<SeenHint>> seenHints;
    const auto shownHints = [&]() -> const std::vector<SeenHint>& {
        if (!seenHints) seenHints = ShownHintsIn(scene);
        return *seenHints;
    };
    if (drag_ && down) {
        // The hint may go with the drag's first touch; then where it last pointed stands.
        for (const SeenHint& hint : shownHints()) {
            if (hint.object == drag_->hint.object && hint.gesture == drag_->hint.gesture) drag_->hint.end = hint.end;
        }
        drag_->nearest =
            std::min({drag_->nearest, Distance(finger, drag_->hint.end), Distance(finger, drag_->endAtPress)});
        if (drag_->hint.mark) {
            for (const SeenHint& hint : shownHints()) {
                if (hint.mark) drag_->nearestMark = std::min(drag_->nearestMark, Distance(finger, hint.tip));
            }
        }
    }
    // A swipe need move nothing: a page that curls stays where it is.
    if (drag_ && drag_->act == Act::Drag && !drag_->moved && down && Distance(finger, drag_->press) >= kFollowTest) {
        drag_->moved = true;
        if (drag_->tool && Distance(ScreenPointOf(*drag_->tool), drag_->toolAt) < kFollowed)
            Fault(drag_->step,
                  fmt::format("{} did not follow the finger that the glove asked to drag it", Describe(drag_->tool)));
    }
    if (drag_ && drag_->act == Act::Drag && drag_->moved && down && !drag_->toldToTap)
        CarriedToATap(*drag_, shownHints());
    if (!tap_) return;
    const std::vector<SeenHint>& hints = shownHints();
    const auto same = std::ranges::find_if(hints, [&](const SeenHint& hint) {
        return hint.object == tap_->hint.object && Distance(hint.tip, tap_->hint.tip) < 30 &&
               hint.gesture == tap_->hint.gesture;
    });
    if (same == hints.end() || same->pointsAt != tap_->hint.pointsAt) {
        const Pending tap = *std::exchange(tap_, std::nullopt);
        // The glove showed the tap before what it points at would take one.
        if (same != hints.end() && !tap.hint.pointsAt) {
            Fault(tap.step, fmt::format("the {} at {} went to nothing, though the glove showed it there; {} took "
                                        "presses only later",
                                        NameOf(tap.act), Point(tap.press), Describe(same->pointsAt)));
        }
        return;
    }
    if (down) {
        tap_->since = Time::RealNow();
    } else if (Time::RealNow() - tap_->since > kTakeSeconds) {
        const Pending tap = *std::exchange(tap_, std::nullopt);
        if (tap.firstOfTwo) return;
        Fault(tap.step, fmt::format("the {} on {} was ignored: the glove still shows it {:.1f} s later",
                                    NameOf(tap.act), Describe(tap.hint.pointsAt), kTakeSeconds));
    }
    (void)step;
}

void HintCheck::WorkedAlong(const SeenHint& glove, Vec2 hang, const SeenPicture& onto, const std::string& step) {
    // Where the glove's motion ends, it points at what the tool works on: its fingertip, or the working end of a tool
    // drawn with it, is near enough to that thing to be seen on it.
    const float off = DistanceToShown(onto, glove.end, kFarthestLook);
    const std::optional<Vec2> drawnEnd =
        drag_ && drag_->hint.object == glove.object && drag_->toolEnd ? drag_->toolEnd : DrawnToolEnd(glove);
    const float toolOff = drawnEnd ? DistanceToShown(onto, *drawnEnd, kFarthestLook) : kFarthestLook;
    if (off > kPointsAt && toolOff > kPointsAt) {
        // A sloppy play names its targets in its own order while the glove leads in the rules' order: the tool may
        // then graze the play's target on its way to the glove's, which is no fault of the glove.
        if (sloppy) return;
        return Fault(step, fmt::format("the glove's motion ends at {}, {} off {}, which {} works on, and {}: the "
                                       "child sees it point at nothing there",
                                       Point(glove.end), Far(off), Describe(onto.object), Describe(glove.pointsAt),
                                       drawnEnd ? fmt::format("the tool drawn with it ends at {}, {}", Point(*drawnEnd),
                                                              Far(toolOff))
                                                : std::string("no tool is drawn with it")));
    }
    // A working end that hangs beyond the fingertip's reach may lead the finger to let go beside what it is brought
    // onto. Where that thing is drawn large enough to hold the finger as well as the working end where it takes the
    // work, the glove must end on it: one that ends beside it asks for the tool to be put down there.
    const Rect under{onto.shown.min + hang, onto.shown.max + hang};
    const bool holdsBoth = hang.Length() > kFingertip && !onto.pictures.empty() && onto.work.Overlaps(under);
    if (holdsBoth && off > kOnTop) {
        Fault(step,
              fmt::format("the glove's motion ends at {}, {} off {}, which {} is brought onto and which could hold "
                          "the finger as well",
                          Point(glove.end), Far(off), Describe(onto.object), Describe(glove.pointsAt)));
    }
}

void HintCheck::CarriedToATap(Pending& drag, const std::vector<SeenHint>& hints) {
    if (!drag.tool) return;
    // A finger that carries a tool cannot tap where it is taking it without letting go of it, and a tool let go of
    // goes back; unless the rules have set it down, and the glove on it asks for a tap on it there.
    for (const SeenHint& hint : hints) {
        if (hint.mark || (hint.gesture != Gesture::Tap && hint.gesture != Gesture::DoubleTap) ||
            std::ranges::find(drag.shownAtPress, hint.object) != drag.shownAtPress.end() ||
            SameThing(hint.object, drag.tool) || Distance(hint.tip, drag.endAtPress) > kMarkReach)
            continue;
        drag.toldToTap = true;
        return Fault(drag.step, fmt::format("while {} is carried, {} shows a {} on {} at {}; a tap there would "
                                            "let go of it",
                                            Describe(drag.tool), Describe(hint.object), NameOf(hint.gesture),
                                            Describe(hint.pointsAt), Point(hint.tip)));
    }
}

void HintCheck::NotDoneAt(Vec2 end, Handle<GameObject> tool, const std::string& step) {
    Fault(step, fmt::format("the finger went the glove's way to {} and let go, and {} did not do its work there",
                            Point(end), tool ? Describe(tool) : "the tool"));
}

void HintCheck::Drawn(const DrawList& drawn, const std::string& step) {
    // A glove that is fading in or out is not yet looked at; nor one that a flash or a burst hides for a moment.
    constexpr float kClear = 0.5f;
    constexpr double kMoment = 1;
    std::map<const Renderer*, double> stillHidden;
    std::map<const Renderer*, bool> onTop;
    for (const GloveSight& glove : DrawnGloveSights()) {
        // One that the drawing leaves out altogether, as wholly under what is opaque, is hidden all over.
        const float hidden = FingertipHidden(drawn, *glove.picture).value_or(1);
        // Whether it has been seen on top is told by its looks once it is clear; before, it is not yet known.
        const auto was = onTop_.find(glove.picture.get());
        if (glove.alpha >= kClear || was != onTop_.end())
            onTop[glove.picture.get()] =
                (was != onTop_.end() && was->second) || (glove.alpha >= kClear && hidden < 0.5f);
        if (glove.alpha < kClear || hidden < 0.5f) continue;
        const auto since = hiddenSince_.find(glove.picture.get());
        const double from = since != hiddenSince_.end() ? since->second : Time::RealNow();
        stillHidden[glove.picture.get()] = from;
        const std::string seen = step + "/" + (glove.hand ? glove.hand->Describe() : std::string("a glove"));
        if (Time::RealNow() - from < kMoment || std::ranges::find(hidden_, seen) != hidden_.end()) continue;
        hidden_.push_back(seen);
        Fault(step, fmt::format("{}'s glove at {} has had {:.0f}% of its fingertip hidden under what is drawn over "
                                "it for {:.1f} s",
                                glove.hand ? glove.hand->Describe() : "a glove", Point(glove.tip), hidden * 100,
                                Time::RealNow() - from));
    }
    hiddenSince_ = std::move(stillHidden);
    onTop_ = std::move(onTop);
}

void HintCheck::Held(double seconds, const std::string& step) {
    const Handle<GameObject> hint = std::exchange(lastHold_, nullptr);
    if (!hint) return;
    const HoldDone hold{hint, seconds, step};
    if (const auto seen = holdGloves_.find(hint.get()); seen != holdGloves_.end() && seen->second.longest)
        return JudgeHold(hold, *seen->second.longest);
    holdUnjudged_ = hold;
}

bool HintCheck::HoldGloveSeenWhole() const {
    return std::ranges::any_of(FindComponents<GloveHint>(), [&](const Handle<GloveHint>& hint) {
        const auto seen = holdGloves_.find(&hint->gameObject());
        return hint->IsLive() && hint->gesture == Gesture::Hold && seen != holdGloves_.end() && seen->second.longest;
    });
}

void HintCheck::JudgeHold(const HoldDone& hold, double down) {
    // A frame either way, at the slowest machine.
    constexpr double kFrame = 1.0 / 12;
    if (down + kFrame >= hold.seconds) return;
    Fault(hold.step, fmt::format("{}'s glove lifts {:.2f} s after it touches, but the hold it shows was done only "
                                 "{:.2f} s after its press: a child who lifts with the glove leaves it undone",
                                 hold.hint ? hold.hint->Describe() : "a hold", down, hold.seconds));
}

HintCheck::Counts HintCheck::Take() {
    const Counts now = counts_;
    const Counts since{now.actions - taken_.actions, now.hinted - taken_.hinted, now.unhinted - taken_.unhinted,
                       now.faults - taken_.faults};
    taken_ = now;
    return since;
}

std::vector<std::pair<std::string, float>> HintCheck::TakeNarrowest(std::size_t count) {
    std::vector<std::pair<std::string, float>> narrowest(narrowest_.begin(), narrowest_.end());
    narrowest_.clear();
    std::ranges::sort(narrowest, {}, &std::pair<std::string, float>::second);
    if (narrowest.size() > count) narrowest.resize(count);
    return narrowest;
}

void HintCheck::Fault(const std::string& step, const std::string& what) {
    ++counts_.faults;
    const auto folder = pictures.empty() ? std::filesystem::temp_directory_path() : pictures;
    std::string name = fmt::format("hint-{}-seed-{}-{:02}.png", errand, seed, ++pictureCount_);
    std::ranges::replace(name, ' ', '-');
    const auto picture = folder / name;
    Engine::Current().Screenshot()->SavePng(picture);
    Log::Error("hints: {}, step \"{}\": {} (see {})", errand, step, what, picture.string());
}

}  // namespace playtest
