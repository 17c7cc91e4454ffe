/*
 * Turns the active objects of the world into a draw list, from the bottom up. A Walk collects
 * renderers, canvases and masks into nested groups, then sorts each group and paints it through a
 * Painter, whose state tells each quad its pass, mask and source. PaintPhoto does this for one
 * camera, and PaintScreen lays the overlay canvases on top. Stroke fields are kept from one walk
 * to the next. While `sightings_` is set, the same path notes what would be drawn.
 */
#include "engine/render/scene_painter.h"

#include <optional>
#include <variant>

#include "engine/core/world.h"
#include "engine/render/painter.h"
#include "engine/runtime.h"
#include "engine/ui/widget_tree.h"

using Pass = DrawList::Pass;

/// The painting of one picture's world.
class ScenePainter::Walk {
public:
    // `fields_` refers to the owner's map, which is emptied here. Paint moves back the fields
    // still in use, and the rest go when the Walk ends.
    Walk(ScenePainter& owner, Painter& painter, const Camera& camera, Vec2 size)
        : fields_(owner.fields_), oldFields_(std::exchange(owner.fields_, {})), painter_(painter), camera_(camera) {
        painter_.state.view = camera.Projection(size);
    }

    void Run() {
        Group world;
        for (const GameObject* root : Engine::Current().world->roots) Collect(*root, world);
        Paint(world, {});
    }

private:
    struct Group;
    struct Item {
        int order;
        float depth;
        std::variant<const Renderer*, const Canvas*, std::unique_ptr<Group>> what;
    };
    struct Group {
        ObjectId id;
        std::vector<Item> items;
        std::vector<const SpriteMask*> spriteMasks;
        std::map<OrderRange, std::vector<const Stroke*>> strokes;
    };
    using MaskSet = std::vector<std::variant<const SpriteMask*, const StrokeField*>>;

    void Collect(const GameObject& object, Group& outer) {
        if (!object.IsActive()) return;
        // The layer's bit in the mask: layer 3 is seen with a mask of 8, as 8 >> 3 is 1. Masks are
        // collected whatever their layer, and children are tested for themselves.
        const bool seen = camera_.cullingMask >> object.layer & 1;
        const float depth = object.Position().z;
        // The descent ends at a canvas. It and those beneath it come from the engine's list, each
        // with its own order but all with this object's depth and layer; overlays are left to
        // PaintScreen.
        if (object.Get<Canvas>()) {
            for (const Canvas* canvas : Engine::Current().canvases.Members()) {
                if (seen && !canvas->IsOverlay() && canvas->gameObject().IsWithin(object)) {
                    outer.items.push_back({canvas->sortingOrder, depth, canvas});
                }
            }
            return;
        }

        Group* group = &outer;
        if (const auto sorting = object.Get<SortingGroup>(); sorting && sorting->IsLive()) {
            auto inner = std::make_unique<Group>();
            inner->id = sorting.Id();
            // Moving the owning pointer into `items` leaves the group itself in place, so this
            // pointer holds while the children are collected.
            group = inner.get();
            outer.items.push_back({sorting->sortingOrder, depth, std::move(inner)});
        }
        for (const Component* component : object.Components()) {
            if (!component->IsLive()) continue;
            if (const auto* renderer = dynamic_cast<const Renderer*>(component)) {
                if (seen) group->items.push_back({renderer->sortingOrder, depth, renderer});
            } else if (const auto* mask = dynamic_cast<const SpriteMask*>(component)) {
                if (mask->sprite) group->spriteMasks.push_back(mask);
            } else if (const auto* stroke = dynamic_cast<const Stroke*>(component)) {
                group->strokes[stroke->range].push_back(stroke);
            }
        }
        for (const GameObject* child : object.Children()) Collect(*child, *group);
    }

    // `inherited` holds the masks from outside that act on the group as a whole. Fields must be
    // updated before any item is painted, since MasksOn looks them up.
    void Paint(Group& group, const MaskSet& inherited) {
        for (const auto& [range, strokes] : group.strokes) {
            // A field known from the last walk is moved over with its contents; inserting an empty
            // node does nothing, and the next line then makes a new field. Map nodes keep their
            // address, so mask sets may point at fields while inner groups add more.
            fields_.insert(oldFields_.extract({group.id, range}));
            fields_[{group.id, range}].Update(strokes);
        }
        // Depth is negated so that a lower z comes later and lies on top. Being stable, the sort
        // leaves equal items in hierarchy order.
        std::ranges::stable_sort(group.items, {}, [](const Item& item) { return std::pair(item.order, -item.depth); });
        for (const Item& item : group.items) {
            // The item before may have left its masks in the state.
            painter_.state.pass = Pass::Plain;
            painter_.state.mask = 0;
            if (const auto* renderer = std::get_if<const Renderer*>(&item.what)) {
                const MaskInteraction interaction = (*renderer)->maskInteraction;
                const MaskSet masks =
                    interaction == MaskInteraction::None ? MaskSet() : MasksOn(item, group, inherited);
                if (interaction == MaskInteraction::None || UseMasks(masks, interaction)) {
                    const std::size_t sighted = painter_.sightings ? painter_.sightings->size() : 0;
                    // Set only after UseMasks, so that the quads of mask shapes are not noted as
                    // this renderer's.
                    painter_.state.source = *renderer;
                    (*renderer)->Paint(painter_);
                    painter_.state.source = nullptr;
                    if (interaction == MaskInteraction::VisibleInsideMask && painter_.sightings)
                        CutToMasks(masks, sighted);
                }
            } else if (const auto* canvas = std::get_if<const Canvas*>(&item.what)) {
                PaintCanvas(**canvas, painter_);
            } else {
                // Masks out here are chosen by the group's own order; the orders of its members
                // count only against masks inside it.
                Paint(*std::get<std::unique_ptr<Group>>(item.what), MasksOn(item, group, inherited));
            }
        }
    }

    MaskSet MasksOn(const Item& item, const Group& group, MaskSet masks) const {
        for (const SpriteMask* mask : group.spriteMasks) {
            if (mask->range.Contains(item.order)) masks.push_back(mask);
        }
        for (const auto& [range, strokes] : group.strokes) {
            const StrokeField& field = fields_.at({group.id, range});
            if (range.Contains(item.order) && field.GetTexture()) masks.push_back(&field);
        }
        return masks;
    }

    /// Whether anything can show.
    bool UseMasks(const MaskSet& masks, MaskInteraction interaction) {
        // Without masks, nothing shows inside, but everything shows outside, and the pass stays
        // plain.
        const bool inside = interaction == MaskInteraction::VisibleInsideMask;
        if (masks.empty()) return !inside;
        const auto found = std::ranges::find(maskSets_, masks);
        // Taken before the push, which may make `found` invalid. For a new set it equals the count
        // so far, which is the place the set then gets: with two known, the third is 2.
        painter_.state.mask = static_cast<int>(found - maskSets_.begin());
        if (found == maskSets_.end()) {
            maskSets_.push_back(masks);
            // A set's shapes are listed once, ahead of the first renderer that uses them.
            // PaintMask changes the pass, so the renderer's own pass has to be set after this.
            for (const auto& mask : masks) std::visit([&](const auto* kind) { PaintMask(*kind); }, mask);
        }
        painter_.state.pass = inside ? Pass::InsideMask : Pass::OutsideMask;
        return true;
    }

    /// What shows inside masks shows only where one of them lies.
    void CutToMasks(const MaskSet& masks, std::size_t from) {
        // One upright box around all the masks, so gaps between them still count as covered. It
        // starts from the first mask and not from the origin.
        std::optional<Rect> area;
        const auto include = [&](const Rect& rect) {
            if (!area) area = rect;
            area->Include(rect.min);
            area->Include(rect.max);
        };
        for (const auto& mask : masks) {
            if (const auto* shape = std::get_if<const SpriteMask*>(&mask)) {
                include((painter_.state.view * (*shape)->gameObject().ToWorld()).Bounds((*shape)->sprite.Bounds()));
            } else {
                include(painter_.state.view.Bounds(std::get<const StrokeField*>(mask)->Area()));
            }
        }
        std::vector<Sighting>& sightings = *painter_.sightings;
        // Runs backwards, so that erasing one does not shift those still to be visited, and stops
        // at `from`, below which lie other renderers' sightings.
        for (std::size_t i = sightings.size(); area && i-- > from;) {
            Rect& box = sightings[i].box;
            box = {{std::max(box.min.x, area->min.x), std::max(box.min.y, area->min.y)},
                   {std::min(box.max.x, area->max.x), std::min(box.max.y, area->max.y)}};
            if (!(box.min.x < box.max.x && box.min.y < box.max.y)) sightings.erase(sightings.begin() + i);
        }
    }

    void PaintMask(const SpriteMask& mask) {
        painter_.state.pass = Pass::MaskShape;
        painter_.Quad(mask.sprite.GetTexture(), mask.gameObject().ToWorld(), mask.sprite.Bounds(), {});
    }

    void PaintMask(const StrokeField& field) {
        painter_.state.pass = Pass::MaskField;
        // The area is already in world units, so no object's pose is applied.
        painter_.Quad(field.GetTexture(), {}, field.Area(), {});
    }

    Fields& fields_;
    Fields oldFields_;
    Painter& painter_;
    const Camera& camera_;
    std::vector<MaskSet> maskSets_;
};

DrawList ScenePainter::PaintScreen(Vec2 size) {
    const auto camera = Camera::Main();
    DrawList list = camera ? PaintPhoto(*camera, size) : DrawList();
    list.size = size;
    // With no main camera the list starts empty on a default background, and overlays are still
    // drawn.
    list.background = camera ? camera->background.WithAlpha(1) : Camera().background;

    Painter painter(list, graphics_);
    painter.sightings = sightings_;
    painter.sightOnly = sightings_ != nullptr;
    // Overlays are laid out in screen units: at half of `kWidth`, x is scaled by 0.5.
    painter.state.view = Affine::From({}, {}, {size.x / Screen::kWidth, size.y / Screen::kHeight, 1});
    for (const Canvas* canvas : CanvasesBottomUp()) {
        if (canvas->IsOverlay()) PaintCanvas(*canvas, painter);
    }
    return list;
}

std::vector<Sighting> ScenePainter::SightScreen(Vec2 size) {
    std::vector<Sighting> sightings;
    // Points at a local, so it must be reset before the return.
    sightings_ = &sightings;
    PaintScreen(size);
    sightings_ = nullptr;
    return sightings;
}

DrawList ScenePainter::PaintPhoto(const Camera& camera, Vec2 size) {
    DrawList list;
    list.size = size;
    Painter painter(list, graphics_);
    painter.sightings = sightings_;
    painter.sightOnly = sightings_ != nullptr;
    Walk(*this, painter, camera, size).Run();
    return list;
}

namespace {

auto DrawRank(const GameObject& object) {
    Handle<Renderer> renderer = object.GetInChildren<Renderer>();
    if (!renderer) renderer = object.GetInParents<Renderer>();
    // Keys compare from the outermost live group inwards: order 1 inside a group of order 5 beats
    // a lone order 3.
    std::vector<std::pair<int, float>> orders{{renderer ? renderer->sortingOrder : 0, -object.Position().z}};
    std::vector<int> places;
    for (const GameObject* at = renderer ? &renderer->gameObject() : &object; at; at = at->Parent().get()) {
        const auto group = at->Get<SortingGroup>();
        if (group && group->IsLive()) orders.emplace(orders.begin(), group->sortingOrder, -at->Position().z);
    }
    // Sibling indices from the root down settle ties; a child outranks its parent, as the longer
    // list is greater.
    for (const GameObject* at = &object; at; at = at->Parent().get()) places.insert(places.begin(), at->SiblingIndex());
    return std::pair(orders, places);
}

}  // namespace

bool IsDrawnOver(const GameObject& a, const GameObject& b) { return DrawRank(a) > DrawRank(b); }
