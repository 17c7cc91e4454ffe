/*
 * Gives each target of each step a place on the client. A step's room decides which places may be
 * tried, and every place taken is remembered as discs that later targets keep clear of where they
 * can. Since each choice depends on those before it, the order in which the steps choose matters.
 * When no place is free, targets may overlap, and the least crowded place is used.
 */
#include "content/earcare/layout.h"

#include <algorithm>
#include <numeric>

namespace content::earcare {
namespace {

/// Where a kind of target may stand, and what it covers there: discs of one radius, at these heights about its place.
struct Footprint {
    std::vector<Vec2> places;
    // In pixels, as are the heights, while the places are world points. Occupancy converts both
    // with kPx.
    float radius = 46;
    std::vector<float> heights = {0};
    /// Whether its places may be tried in any order.
    bool varies = true;
};

Footprint FootprintOf(Room room, const Client& client) {
    const Vec2 concha = Px(458, 585), bowl = Px(425, 488), fossa = Px(392, 372), scapha = Px(500, 392),
               notch = Px(470, 675), ridge = Px(522, 505), front = Px(298, 440);
    const Vec2 lobe = client.Point("lobe"), top = client.Point("rim1"), tip = client.Point("rim2"),
               back = client.Point("rim3"), low = client.Point("rim4");
    switch (room) {
        case Room::None:
        case Room::Everywhere:
            // Without places, LayOut leaves the step's list empty.
            return {};
        case Room::Canal:
            return {{client.Point("canal")}, 72};
        case Room::Lobe:
            return {{lobe}, 44, {0, -80, -150}};
        case Room::Strip:
            return {{Px(205, 760), Px(385, 985)}, 54, {56, 0, -56}, false};
        case Room::Rim:
            return {{low, back, tip}, 34, {0, -50}, false};
        case Room::Patch:
            return {{Px(180, 745), Px(470, 420), Px(350, 965)}, 80, {20, -20}};
        case Room::Bowl:
            return {{concha, fossa, bowl, scapha, notch, ridge, Px(360, 660)}, 44};
        case Room::Ear:
            return {{lobe, scapha, notch, top, bowl, back, fossa, low, front, tip, concha, ridge}};
        case Room::Skin:
            return {{Px(215, 690), Px(400, 910), scapha, Px(185, 885), lobe, Px(285, 975), Px(115, 685), fossa,
                     Px(255, 790), Px(385, 1025), notch, Px(150, 785), Px(492, 862), bowl, Px(230, 1060), top, back,
                     front, low},
                    50};
    }
    return {};
}

class Occupancy {
public:
    /// The first free place, or else the least crowded.
    Vec2 Take(const Footprint& footprint) {
        // A free place scores 0 and min gives the first of equals, so the order of the places
        // decides among free ones. The list must not be empty.
        const Vec2 place = std::ranges::min(footprint.places, {}, [&](Vec2 at) { return Overlap(footprint, at); });
        for (float height : footprint.heights) discs_.push_back({Above(place, height), footprint.radius * kPx});
        return place;
    }

private:
    struct Disc {
        Vec2 centre;
        float radius;
    };

    static Vec2 Above(Vec2 place, float height) { return place + Vec2(0, height * kPx); }

    // The depth of the worst overlap, or 0 if nothing touches. Two discs of 46 with centres 60
    // apart give 46 + 46 - 60 = 32.
    float Overlap(const Footprint& footprint, Vec2 place) const {
        float worst = 0;
        for (float height : footprint.heights) {
            for (const Disc& disc : discs_) {
                const float apart = Distance(Above(place, height), disc.centre);
                worst = std::max(worst, disc.radius + footprint.radius * kPx - apart);
            }
        }
        return worst;
    }

    std::vector<Disc> discs_;
};

}  // namespace

std::vector<std::vector<Vec2>> LayOut(const Client& client, const std::vector<Step>& steps, int variety) {
    std::vector<std::size_t> turns(steps.size());
    std::iota(turns.begin(), turns.end(), 0);
    // Sorts indices, so that the result keeps the caller's order of steps. Steps that share a room
    // keep their order too.
    std::ranges::stable_sort(turns, {}, [&](std::size_t step) { return steps[step].room; });

    Occupancy occupancy;
    std::vector<std::vector<Vec2>> spots(steps.size());
    for (std::size_t step : turns) {
        Footprint footprint = FootprintOf(steps[step].room, client);
        auto& places = footprint.places;
        // This also keeps the % below from dividing by zero.
        if (places.empty()) continue;
        // With 12 places and a variety of 14, the search starts at index 14 % 12 = 2.
        if (footprint.varies) std::ranges::rotate(places, places.begin() + variety % places.size());
        for (int i = 0; i < steps[step].targets; ++i) spots[step].push_back(occupancy.Take(footprint));
    }
    return spots;
}

bool IsOnEar(Vec2 spot) {
    constexpr Vec2 kCorner = Px(285, 840);
    return spot.x > kCorner.x && spot.y > kCorner.y;
}

}  // namespace content::earcare
