#pragma once

#include <string>
#include <string_view>

#include "earcare/decoration/selection_buttons.h"

// The bar of choices that slides up from the bottom of the screen. Places in it are in pixels from the middle of the
// screen's bottom edge.
namespace content::earcare {

Sprite DecorationArt(std::string_view name);

/// Out of sight until its "Start" tween runs; "End" takes it away, and it takes no touches while it goes.
GameObject& AddBar(GameObject& canvas, std::string name, float height);
/// Where tab i stands on a bar of that height, and its Next button.
Vec2 TabPlace(int index, float barHeight);
Vec2 NextPlace(float barHeight);

/// Makes `tab`'s object a button with a picture, a halo and a tick.
void DressTab(TrelvicNew::SelectionTab& tab, Sprite picture, bool open = false);
/// Makes `option`'s object a card that can be pressed, with a frame for when it is chosen. Returns its picture.
Image& DressOption(TrelvicNew::SelectionOption& option, Vec2 size, Sprite picture, Vec2 pictureSize);

}  // namespace content::earcare
