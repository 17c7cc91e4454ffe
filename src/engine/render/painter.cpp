/*
 * Turns rectangles of texture or plain colour into the triangles and batches of a DrawList. Quad
 * brings the corners to pixels, drops what cannot show, and either draws the rectangle whole or
 * has Cut leave out its clear cells and set apart its solid ones; both ways go through ClipPolygon
 * and AppendPolygon. View, tint, clip, pass and mask are read from `state` at each call, so Clip
 * has to come before the quads it limits. Quad, Cut and Sight share `polygon_` as scratch space,
 * and each refills it before clipping.
 */
#include "engine/render/painter.h"

#include <array>

#include "engine/render/camera.h"

namespace {

// Goes round from the lower left; Quad relies on this when it measures the width from corner 0 to
// 1 and the height from 0 to 3.
std::array<Vec2, 4> Corners(const Rect& r) { return {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}}; }

// Filtering reads four texels for a pixel, which is enough up to about two texels a pixel.
int HalvingLevel(const Texture& texture, Vec2 uvSpan, Vec2 pixels) {
    // The less shrunken axis decides, so that it keeps its detail. 512 texels across 100 pixels
    // are 5.12 a pixel, which gives level 2: 128 texels, or 1.28 a pixel. The limit is the level
    // at which the shorter side is down to one texel.
    const float density =
        std::min(std::abs(uvSpan.x) * texture.Width() / pixels.x, std::abs(uvSpan.y) * texture.Height() / pixels.y);
    const int smallest = std::ilogb(std::min(texture.Width(), texture.Height()));
    return density < 1 ? 0 : std::min(std::ilogb(density), smallest);
}

/// A picture smaller than this, in pixels, is drawn whole: each piece costs the rasteriser as much as a few hundred
/// pixels.
constexpr float kLeastCut = 128 * 128;

/// A turned picture is drawn whole, since its pieces' corners would not lie exactly on their neighbours' edges.
bool IsUpright(const Affine& toPixels) { return toPixels.x.y == 0 && toPixels.y.x == 0; }

/// The lines of a picture's cells that cross one side of the part drawn, which runs from `from` to `to` in texture
/// coordinates and from `start` to `end` on the rectangle.
struct GridLines {
    GridLines(float from, float to, float start, float end, int texels, int cellCount) {
        const float side = static_cast<float>(Coverage::kSide) / static_cast<float>(texels);
        const float low = std::min(from, to), high = std::max(from, to);
        const int first = static_cast<int>(std::floor(low / side)) + 1;
        const int last = static_cast<int>(std::ceil(high / side)) - 1;
        coords.push_back(from);
        for (int i = first; i <= last; ++i) {
            const float u = static_cast<float>(from < to ? i : first + last - i) * side;
            if (u > low && u < high) coords.push_back(u);
        }
        coords.push_back(to);
        for (const float u : coords) positions.push_back(Lerp(start, end, (u - from) / (to - from)));
        // The ends are set outright to match the rectangle exactly. This also covers `from` equal
        // to `to`, where the division above gives no number.
        positions.front() = start;
        positions.back() = end;
        for (std::size_t i = 0; i + 1 < coords.size(); ++i) {
            const float middle = (coords[i] + coords[i + 1]) / 2;
            cells.push_back(std::clamp(static_cast<int>(std::floor(middle / side)), 0, cellCount - 1));
        }
    }

    std::vector<float> coords, positions;
    /// The cell between each line and the next.
    std::vector<int> cells;
};

}  // namespace

void Painter::Quad(const TexturePtr& texture, const Affine& toWorld, const Rect& rect, Color color, const Rect& uv) {
    color = color * state.tint;
    const Texel ink = Texel::From({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
    const Affine toPixels = state.view * toWorld;
    if (ink.a == 0 || !toPixels.Bounds(rect).Overlaps({{}, list_.size})) return;
    if (sightings && state.source) {
        Sight(toPixels, rect, color);
        if (sightOnly) return;
    }

    const auto corners = Corners(rect), uvs = Corners(uv);
    polygon_.clear();
    for (int i = 0; i < 4; ++i) polygon_.push_back({toPixels(corners[i]).xy(), uvs[i], ink});
    const Vec2 pixels((polygon_[1].position - polygon_[0].position).Length(),
                      (polygon_[3].position - polygon_[0].position).Length());
    // Written so that a NaN fails too; HalvingLevel divides by both sizes.
    if (!(pixels.x > 0 && pixels.y > 0)) return;

    const int level = texture ? HalvingLevel(*texture, uv.Size(), pixels) : 0;
    const bool opaque = ink.a == 255 && state.pass == DrawList::Pass::Plain;
    const Coverage* coverage = texture ? texture->GetCoverage() : nullptr;
    // A cell's verdict holds inside the texture and up to one halving.
    const bool inside = Rect{{0, 0}, {1, 1}}.Contains(uv.min) && Rect{{0, 0}, {1, 1}}.Contains(uv.max);
    if (coverage && level <= 1 && inside && pixels.x * pixels.y >= kLeastCut && IsUpright(toPixels)) {
        return Cut(*coverage, texture, level, toPixels, rect, uv, ink, opaque);
    }
    for (const HalfPlane& plane : state.clip) ClipPolygon(plane);
    if (polygon_.size() >= 3) AppendPolygon(texture, level, opaque && (!texture || (coverage && coverage->IsSolid())));
}

void Painter::Cut(const Coverage& coverage, const TexturePtr& texture, int level, const Affine& toPixels,
                  const Rect& rect, const Rect& uv, Texel ink, bool opaque) {
    const GridLines columns(uv.min.x, uv.max.x, rect.min.x, rect.max.x, texture->Width(), coverage.Columns());
    const GridLines rows(uv.min.y, uv.max.y, rect.min.y, rect.max.y, texture->Height(), coverage.Rows());

    // Each run of like cells along a row goes on the piece that the same run in the row below began.
    pieces_.clear();
    std::vector<Piece> below, here;
    for (int row = 0; row < std::ssize(rows.cells); ++row) {
        here.clear();
        for (int column = 0, end = 0; column < std::ssize(columns.cells); column = end) {
            // Unless ink and pass are opaque, solid cells need blending like mixed ones, so they
            // count as mixed and join them in larger pieces.
            const auto kind = [&](int at) {
                const Coverage::Cell cell = coverage.At(columns.cells[at], rows.cells[row]);
                return cell == Coverage::Cell::Solid && !opaque ? Coverage::Cell::Mixed : cell;
            };
            for (end = column + 1; end < std::ssize(columns.cells) && kind(end) == kind(column);) ++end;
            if (kind(column) == Coverage::Cell::Clear) continue;
            Piece piece{column, end, row, row + 1, kind(column) == Coverage::Cell::Solid};
            const auto same = std::ranges::find_if(below, [&](const Piece& other) {
                return other.left == piece.left && other.right == piece.right && other.solid == piece.solid;
            });
            // A run with the same ends and kind in rows 0, 1 and 2 becomes one piece from bottom 0
            // to top 3. What stays in `below` found no continuation and is finished after this
            // row.
            if (same != below.end()) {
                piece.bottom = same->bottom;
                below.erase(same);
            }
            here.push_back(piece);
        }
        pieces_.insert(pieces_.end(), below.begin(), below.end());
        below.swap(here);
    }
    pieces_.insert(pieces_.end(), below.begin(), below.end());

    // The pieces do not overlap, so the solid ones can go first, and each kind draws in one batch.
    for (const bool solid : {true, false}) {
        for (const Piece& piece : pieces_) {
            if (piece.solid != solid) continue;
            polygon_.clear();
            for (const auto& [column, row] : {std::pair(piece.left, piece.bottom), std::pair(piece.right, piece.bottom),
                                              std::pair(piece.right, piece.top), std::pair(piece.left, piece.top)}) {
                const Vec2 at(columns.positions[column], rows.positions[row]);
                polygon_.push_back({toPixels(at).xy(), {columns.coords[column], rows.coords[row]}, ink});
            }
            for (const HalfPlane& plane : state.clip) ClipPolygon(plane);
            if (polygon_.size() >= 3) AppendPolygon(texture, level, solid);
        }
    }
}

void Painter::Sight(const Affine& toPixels, const Rect& rect, Color ink) {
    polygon_.clear();
    for (const Vec2 corner : Corners(rect)) polygon_.push_back({toPixels(corner).xy(), {}, {}});
    for (const HalfPlane& plane : state.clip) ClipPolygon(plane);
    if (polygon_.size() < 3) return;
    Rect box{polygon_.front().position, polygon_.front().position};
    for (const DrawList::Vertex& vertex : polygon_) box.Include(vertex.position);
    box = {{std::max(box.min.x, 0.0f), std::max(box.min.y, 0.0f)},
           {std::min(box.max.x, list_.size.x), std::min(box.max.y, list_.size.y)}};
    if (!(box.min.x < box.max.x && box.min.y < box.max.y)) return;
    // Quads that one renderer paints in a row share a sighting: only its box grows, while the
    // rectangle, transform and colour stay those of the first.
    if (!sightings->empty() && sightings->back().renderer == state.source) {
        Sighting& last = sightings->back();
        last.box.Include(box.min);
        last.box.Include(box.max);
        return;
    }
    sightings->push_back({state.source, rect, toPixels, box, ink, state.pass});
}

// Keeps the part where the depth is 0 or more, and leaves the polygon empty when all of it lies
// outside. An edge is cut only between corners on opposite sides, so the divisor is never 0;
// depths 3 and -1 cut it at t 0.75. The colour is copied, since all corners of a quad share one.
void Painter::ClipPolygon(const HalfPlane& plane) {
    clipped_.clear();
    for (std::size_t i = 0; i < polygon_.size(); ++i) {
        const auto &a = polygon_[i], &b = polygon_[(i + 1) % polygon_.size()];
        const float depthA = Dot(plane.normal, a.position) - plane.distance;
        const float depthB = Dot(plane.normal, b.position) - plane.distance;
        if (depthA >= 0) clipped_.push_back(a);
        if ((depthA >= 0) == (depthB >= 0)) continue;
        // An edge that two pieces share is cut at the same point from either side.
        const bool forwards = std::pair(a.position.x, a.position.y) < std::pair(b.position.x, b.position.y);
        const auto &from = forwards ? a : b, &to = forwards ? b : a;
        const float depthFrom = forwards ? depthA : depthB, depthTo = forwards ? depthB : depthA;
        const float t = depthFrom / (depthFrom - depthTo);
        clipped_.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), a.color});
    }
    polygon_.swap(clipped_);
}

void Painter::AppendPolygon(const TexturePtr& texture, int level, bool solid) {
    const int first = static_cast<int>(list_.vertices.size());
    // A fan from the first corner, right for the convex polygons that clipping leaves: 4 corners
    // make 2 triangles, 5 make 3.
    for (std::size_t i = 2; i < polygon_.size(); ++i) {
        list_.vertices.insert(list_.vertices.end(), {polygon_[0], polygon_[i - 1], polygon_[i]});
    }
    const int count = static_cast<int>(list_.vertices.size()) - first;

    // Relies on the mask passes coming last in the enum.
    auto& batches = state.pass >= DrawList::Pass::MaskShape ? list_.maskBatches : list_.batches;
    DrawList::Batch* last = batches.empty() ? nullptr : &batches.back();
    // Only the last batch can grow, which keeps the drawing order. Its vertices must also end
    // where the new ones begin, as mask and picture batches share one vertex list.
    if (last && last->texture == texture && last->level == level && last->pass == state.pass &&
        last->mask == state.mask && last->solid == solid && last->first + last->count == first) {
        last->count += count;
    } else {
        batches.push_back({texture, level, state.pass, state.mask, first, count, solid});
    }
}

void Painter::Clip(const Affine& toWorld, const Rect& rect) {
    const Affine toPixels = state.view * toWorld;
    const auto corners = Corners(rect);
    const Vec2 centre = toPixels(rect.Centre()).xy();
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = toPixels(corners[i]).xy(), b = toPixels(corners[(i + 1) % 4]).xy();
        // Perpendicular to the side. A mirroring transform reverses the order of the corners, so
        // the centre tells which direction is inwards. A flat rectangle's half-plane has depth 0 -
        // 1 for every point and so removes everything.
        Vec2 normal(a.y - b.y, b.x - a.x);
        const float inwards = Dot(normal, centre - a);
        if (inwards < 0) normal = -normal;
        // A rectangle without area lets nothing through.
        state.clip.push_back(inwards == 0 ? HalfPlane{{}, 1} : HalfPlane{normal, Dot(normal, a)});
    }
}

float Painter::TextDensity(const Affine& toWorld) const {
    // Doubling from a start set by the picture's height gives few different densities while a text
    // grows: a height of 1280 starts at 1.5, and a need of 4 goes through 3 to 6. The cap of 4096
    // bounds the doubling.
    float density = std::ceil(list_.size.y / Screen::kHeight * 6) / 4;
    const float needed = std::min((state.view * toWorld).y.xy().Length(), 4096.0f);
    while (density < needed) density *= 2;
    return density;
}
