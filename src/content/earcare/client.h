#pragma once

#include <string>

#include "earcare/ear_types.h"
#include "engine/engine.h"

namespace content::earcare {

/// At this camera size, from the origin, a 720x1280 art sheet fills the screen.
inline constexpr float kViewSize = 15.41f;
/// World units in one pixel of a sheet.
inline constexpr float kPx = kViewSize / 640;

/// The world point of a sheet's pixel, y down.
constexpr Vec2 Px(float x, float y) { return {(x - 360) * kPx, (640 - y) * kPx}; }

/// Sorting orders. Decorations take 3 to 19, which the mess has left by then.
namespace order {
inline constexpr int kHead = 0, kFace = 1, kEar = 2, kGrime = 3, kSore = 4, kSplat = 8, kHair = 9, kWax = 11,
                     kStrip = 13, kLather = 15, kInCanal = 16, kOddment = 18, kTray = 20, kMark = 25, kStick = 27,
                     kTool = 30, kSpray = 35, kHint = 40;
}

/// Somebody in the salon's chair.
struct Client {
    TrelvicNew::EarTypes type;
    /// The name of her sheet, and of her variant in the sheets of mess.
    std::string name;
    bool male;

    Sprite Art(const std::string& part) const { return Sprite("earcare/" + name + "/" + part); }
    /// Where a named point of her ear is in the world: "rim1" to "rim4", "lobe", "canal", "neck"...
    Vec2 Point(std::string_view point) const;
};

Client ClientOf(TrelvicNew::EarTypes type);

/// Her head, face and ear. She winces when the ear is tugged, and smiles once `cleanAfter` modules are done.
void BuildClient(GameObject& root, const Client& client, int cleanAfter, int moduleCount);

/// The part of the spawned client that moves when the ear is tugged; at rest, its space is the world's.
GameObject& EarFlap();

}  // namespace content::earcare
