/*
 * Makes the pictures, texts, buttons, windows and small animations from which the screens are
 * built. The larger widgets rest on the smaller: all pictures with a sprite go through AddPicture,
 * the buttons with pictures through AddPictureButton, and titles are labels with an outline. Each
 * function adds its object under the given parent and returns a reference to the part that a
 * caller will want to change, while the scene keeps the object.
 */
#include "content/kit/widgets.h"

#include <array>

namespace content::kit {
namespace {

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
std::string LastPartOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

Button& AddIconButton(GameObject& parent, std::string name, Sprite base, std::string_view icon, float iconSize, Vec2 at,
                      Action<> click) {
    Button& button = AddPictureButton(parent, std::move(name), std::move(base), at, std::move(click));
    AddPicture(button.gameObject(), Icon(icon), {0, 4}, {iconSize, iconSize});
    return button;
}

// OutBack overshoots, so the object grows from half size to a little over full size before it
// settles at 1.
Clip PopClip(GameObject& object) { return Clip(0.35f).Easing(Ease::OutBack).Size(object, {{0, 0.5f}, {0.35f, 1}}); }

}  // namespace

// The tone's number picks the word, so kWords must keep the order of Tone's values: number 0 turns
// "kit/ui/key" into "kit/ui/key_pink". A tone without a word makes at() throw.
Sprite Toned(std::string_view sprite, Tone tone) {
    constexpr std::array kWords{"pink", "mint", "lilac", "gold", "sky", "grey", "cream"};
    return Sprite(fmt::format("{}_{}", sprite, kWords.at(static_cast<std::size_t>(tone))));
}

Sprite Icon(std::string_view icon) { return Sprite(fmt::format("kit/icons/{}", icon)); }

GameObject& AddOverlay(std::string name, int order) {
    return CreateObject(std::move(name)).Add<Canvas>(Canvas::Mode::Overlay, order).gameObject();
}

Image& AddPicture(GameObject& parent, Sprite sprite, Vec2 at, Vec2 size) {
    GameObject& object = parent.AddChild(sprite ? LastPartOf(sprite.Name()) : "Picture", at);
    // A zero size means that none was asked for, and the rect is left alone.
    if (size != Vec2()) object.SetRectSize(size);
    Image& image = object.Add<Image>(sprite);
    // A sprite with a border is meant to be stretched between its edges, so it may fill any shape;
    // one without would be distorted, and keeps its proportions.
    image.preserveAspect = !sprite || sprite.Border() == std::array<float, 4>{};
    return image;
}

Text& AddLabel(GameObject& parent, std::string text, Vec2 at, float fontSize, float width) {
    GameObject& object = parent.AddChild("Label", at);
    // Counted before the text is moved away. Only written line breaks count: two lines at size 42
    // get a box 42 * 1.4 * 2 = 117.6 high.
    const auto lines = 1 + std::ranges::count(text, '\n');
    if (width > 0) object.SetRectSize({width, fontSize * 1.4f * lines});
    return object.Add<Text>(std::move(text), fontSize, kPlum);
}

Text& AddTitle(GameObject& parent, std::string text, Vec2 at, float fontSize, float width) {
    Text& title = AddLabel(parent, std::move(text), at, fontSize, width);
    title.color = Color::White();
    // The outline grows with the letters: size 54 gives 6, and size 92 gives 9.
    title.outlineWidth = std::round(2 + fontSize / 14);
    return title;
}

GameObject& AddCover(GameObject& parent, std::string name, Color color) {
    GameObject& cover = parent.AddChild(std::move(name)).SetRectSize(Screen::kSize);
    // An image with no sprite is a plain sheet of colour. It catches touches so that nothing under
    // the popup can be pressed.
    cover.Add<Image>(Sprite(), color).catchesTouches = true;
    return cover;
}

void CloseOnBack(GameObject& popup, Action<> close, std::function<bool()> isOpen) {
    auto& back = popup.Add<ClosesOnBack>();
    back.close = std::move(close);
    back.isOpen = std::move(isOpen);
}

GameObject& AddWindow(GameObject& parent, std::string title, Vec2 size, Vec2 at) {
    Image& panel = AddPicture(parent, Sprite("kit/ui/panel"), at, size);
    panel.catchesTouches = true;
    GameObject& window = panel.gameObject();
    window.name = "Window";
    if (!title.empty()) {
        // The ribbon's middle lies 26 below the window's top edge, so it sticks out above. An
        // empty title leaves it out.
        GameObject& ribbon = AddPicture(window, Sprite("kit/ui/ribbon"), {0, size.y / 2 - 26}).gameObject();
        AddTitle(ribbon, std::move(title), {0, 22}, 54, 410);
    }
    return window;
}

Button& AddPictureButton(GameObject& parent, std::string name, Sprite sprite, Vec2 at, Action<> click, Vec2 size) {
    GameObject& object = AddPicture(parent, std::move(sprite), at, size).gameObject();
    // AddPicture has named the object after its sprite; the caller's name replaces that.
    object.name = std::move(name);
    return object.Add<Button>(std::move(click));
}

Button& AddTextButton(GameObject& parent, std::string name, std::string text, Tone tone, Vec2 at, Vec2 size,
                      Action<> click, std::string_view icon) {
    Button& button =
        AddPictureButton(parent, std::move(name), Toned("kit/ui/button", tone), at, std::move(click), size);
    // With a size of {460, 120} the icon is 74.4 wide and its left edge is 36 in from the
    // button's. The title moves right by half the icon's width, 37.2, and narrows to 321.6.
    // Without an icon the width counts as 0, and the title is centred with 32 free on either side.
    const float iconSize = icon.empty() ? 0 : size.y * 0.62f;
    AddTitle(button.gameObject(), std::move(text), {iconSize / 2, 9}, size.y * 0.38f, size.x - 64 - iconSize);
    if (!icon.empty())
        AddPicture(button.gameObject(), Icon(icon), {36 + (iconSize - size.x) / 2, 8}, {iconSize, iconSize});
    return button;
}

Button& AddKeyButton(GameObject& parent, std::string name, std::string_view icon, Tone tone, Vec2 at, Action<> click) {
    return AddIconButton(parent, std::move(name), Toned("kit/ui/key", tone), icon, 80, at, std::move(click));
}

Button& AddRoundButton(GameObject& parent, std::string name, std::string_view icon, Tone tone, Vec2 at,
                       Action<> click) {
    return AddIconButton(parent, std::move(name), Toned("kit/ui/round", tone), icon, 96, at, std::move(click));
}

Text& AddCoinCounter(GameObject& parent, Vec2 at) {
    GameObject& plate = AddPicture(parent, Sprite("kit/ui/plate"), at, {220, 88}).gameObject();
    plate.name = "Coin Counter";
    // The coin shop adds kCounterCoin to the counter's place to aim its flying coins, so the coin
    // must stay at that offset.
    AddPicture(plate, Icon("coin"), kCounterCoin, {92, 92});
    return AddLabel(plate, "0", {24, 7}, 38, 124);
}

EarRingRewardItemCheck& AddItemLock(GameObject& itemButton, int price) {
    const Vec2 size = itemButton.RectSize();
    GameObject& overlay = itemButton.AddChild("Lock").SetRectSize(size).SetActive(false);
    auto& lock = overlay.Add<EarRingRewardItemCheck>();
    overlay.Add<Button>([&lock] { lock.OnPurchaseItem(); });

    GameObject& tag = AddPriceTag(overlay, price, {0, 14 - size.y / 2});
    // Placed in the tag's space, which cancels the tag's own offset: on a button 160 by 160 the
    // tag is at {0, -66} and the lock at {54, 120} from it, so at {54, 54} on the button, 26 in
    // from the top right corner. As the tag's child, it is hidden along with the price.
    AddPicture(tag, Icon("lock"), {size.x / 2 - 26, size.y - 40}, {48, 48});
    lock.coins = tag;
    // The price label is the one Text under the tag, so the search needs no name.
    lock.coinText = tag.GetInChildren<Text>();
    lock.reward = AddPicture(overlay, Icon("video"), size / 2 - Vec2(24, 24), {56, 56}).gameObject().SetActive(false);
    return lock;
}

GameObject& AddPriceTag(GameObject& parent, int price, Vec2 at) {
    GameObject& tag = parent.AddChild("Price", at);
    // Only the plate is scaled, to about 122 by 51. The coin and the label hang on the tag, not on
    // the plate, and keep their sizes.
    AddPicture(tag, Sprite("kit/ui/plate"), {0, -2}, {210, 88}).gameObject().SetLocalScale(0.58f);
    AddPicture(tag, Icon("coin"), {-40, 1}, {48, 48});
    AddLabel(tag, std::to_string(price), {16, 2}, 28);
    return tag;
}

void PopIn(GameObject& object) { object.Add<Animator>().AddState("Pop", PopClip(object)); }

// Pops once, then swells to 1.08 and back every 1.1 s; the pop ends at size 1, where the loop
// begins. PopIn also adds an Animator that drives the size, so an object should get one or the
// other.
void Beckon(GameObject& object) {
    object.Add<Animator>()
        .AddState("Pop", PopClip(object), "Beckon")
        .AddState("Beckon", Clip(1.1f).Loop().Size(object, {{0, 1}, {0.55f, 1.08f}, {1.1f, 1}}));
}

}  // namespace content::kit
