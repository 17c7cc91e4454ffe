#pragma once

#include <string>
#include <string_view>

#include "frame/economy/item_lock.h"

// Widgets in the game's look. Places and sizes are in pixels from the middle of the parent, y up. An `icon` is the
// name of a sprite of kit/icons.
namespace content::kit {

inline constexpr Color kPlum = Color::Hex(0x5B2A4E), kPink = Color::Hex(0xFF7EB6), kDeepPink = Color::Hex(0xE8478F),
                       kLilac = Color::Hex(0xB79CFF), kMint = Color::Hex(0x6FE0C2), kSky = Color::Hex(0x8FD8FF),
                       kGold = Color::Hex(0xFFC94A), kCream = Color::Hex(0xFFF6EC);
/// What dims the screen behind a popup.
inline constexpr Color kShade = Color::Hex(0x3E1D4E, 0.72f);

/// The sorting orders of the overlay canvases. A scene's own stay below `kFinishPanel`, but for a photo of the level,
/// which covers its HUD.
namespace Order {
inline constexpr int kCelebration = 80, kFinishPanel = 90, kHud = 100, kPhoto = 105, kCoinFlight = 110, kFlash = 120,
                     kLoading = 130, kSettings = 200, kCoinShop = 210, kPrompt = 220;
}

/// Cream is for cards only.
enum class Tone { Pink, Mint, Lilac, Gold, Sky, Grey, Cream };
/// The variant in that tone of a sprite such as "kit/ui/card".
Sprite Toned(std::string_view sprite, Tone tone);
Sprite Icon(std::string_view icon);

/// A new root object with an overlay canvas.
GameObject& AddOverlay(std::string name, int order = 0);
/// At its own size, unless given one: a sprite with a border stretches to it, any other fits inside.
Image& AddPicture(GameObject& parent, Sprite sprite, Vec2 at = {}, Vec2 size = {});
/// Plum lettering, for light grounds. With a `width` it wraps and shrinks to fit.
Text& AddLabel(GameObject& parent, std::string text, Vec2 at, float fontSize, float width = 0);
/// White lettering with a plum outline, for any ground.
Text& AddTitle(GameObject& parent, std::string text, Vec2 at, float fontSize, float width = 0);
/// Fills the screen and catches every touch.
GameObject& AddCover(GameObject& parent, std::string name, Color color = kShade);
/// Makes `popup` one that Back closes with `close` while it is shown and `isOpen` holds. With no `close`, Back does
/// nothing while it is shown.
void CloseOnBack(GameObject& popup, Action<> close, std::function<bool()> isOpen = {});
/// A framed panel, with a ribbon along its top if it has a title.
GameObject& AddWindow(GameObject& parent, std::string title, Vec2 size, Vec2 at = {});

// None of these plays a sound: the handlers do.
Button& AddPictureButton(GameObject& parent, std::string name, Sprite sprite, Vec2 at, Action<> click, Vec2 size = {});
Button& AddTextButton(GameObject& parent, std::string name, std::string text, Tone tone, Vec2 at, Vec2 size,
                      Action<> click, std::string_view icon = {});
/// Square, 116 across.
Button& AddKeyButton(GameObject& parent, std::string name, std::string_view icon, Tone tone, Vec2 at, Action<> click);
/// 156 across.
Button& AddRoundButton(GameObject& parent, std::string name, std::string_view icon, Tone tone, Vec2 at, Action<> click);

/// A coin and a plate, 220 wide; returns the plate's text.
Text& AddCoinCounter(GameObject& parent, Vec2 at);
/// Where that coin is, from the counter's middle.
inline constexpr Vec2 kCounterCoin{-86, 6};
/// A small plate with a coin and a number.
GameObject& AddPriceTag(GameObject& parent, int price, Vec2 at);
/// The lock over an item's button, as its last child and as large as it. It is hidden until it is given its kind.
EarRingRewardItemCheck& AddItemLock(GameObject& itemButton, int price = 160);

// Each of these takes over the object's scale with an animator, which killing the tweens leaves alone.
/// Grows into place whenever the object is shown.
void PopIn(GameObject& object);
/// Pops in, then swells and shrinks, asking to be pressed.
void Beckon(GameObject& object);

}  // namespace content::kit
