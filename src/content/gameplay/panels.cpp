// The seven selection panels: a window of item cards that slides in over the lower part of the screen.

#include "content/gameplay/scene.h"

namespace content::decoration {
namespace {

using namespace gameplay;

constexpr int kColumns = 6;
constexpr float kCell = 108;
// Eight units less than the cell, which leaves that much of a gap between neighbouring cards.
constexpr Vec2 kCardSize{100, 100};

// What sets one panel apart from another. `panel` and `lockable` refer to fields of the UiManager,
// so AddPanel fills those fields by writing through them.
struct ItemPanel {
    std::string name, title;
    /// The picture on each card.
    std::vector<Sprite> items;
    std::function<void(Obj)> pick;
    Obj& panel;
    /// The cards of items 3 and up.
    std::vector<Obj>& lockable;
};

void AddPanel(const DecorationScene& scene, ItemPanel kind) {
    UiManager& ui = scene.ui;
    GameObject& panel = scene.panels.AddChild(kind.name).SetActive(false);
    kind.panel = panel;
    panel.SetLocalPosition(ui.ClosedPlace(panel));

    // Rounds up, so a part-filled last row counts: 10 items give (10 + 5) / 6 = 2 rows and a
    // height of 2 * 108 + 170 = 386. The window's centre is then at -628 + 193 = -435, which keeps
    // its bottom edge at -628 however many rows there are.
    const int rows = (std::ssize(kind.items) + kColumns - 1) / kColumns;
    const float height = rows * kCell + 170;
    GameObject& window = kit::AddWindow(panel, kind.title, {690, height}, {0, -628 + height / 2});
    kit::AddCloseButton(window, kind.name + " Cross", [&ui] { ui.OnPressingCrossButton(); });
    kit::CloseOnBack(
        panel, [&ui] { ui.OnPressingCrossButton(); },
        [&ui, self = Obj(panel)] { return ui.currentActiveGameObject == self; });
    const float top = height / 2 - 118 - kCell / 2 + 20;
    // Stays null when there are no items, yet it is dereferenced for the glove below, so a panel
    // needs at least one item.
    Obj first;
    for (int item = 0; item < std::ssize(kind.items); ++item) {
        // Rows fill from left to right, then downwards. With 10 items `top` is 193 - 118 - 54 + 20
        // = 41, so item 7, in column 1 of row 1, lands at x = (1 - 2.5) * 108 = -162 and y = 41 -
        // 108 = -67. The row must come from an integer division, or the cards would step down like
        // stairs.
        const Vec2 at{(item % kColumns - (kColumns - 1) / 2.0f) * kCell, top - (item / kColumns) * kCell};
        Button& card = kit::AddPictureButton(window, std::to_string(item), kit::Toned("kit/ui/card", kit::Tone::Cream),
                                             at, {}, kCardSize);
        // Copies `pick`, because `kind` is gone once AddPanel returns. The handler is given just
        // the card, whose name is the item's index.
        card.onClick.Add([pick = kind.pick, &card] { pick(card.gameObject()); });
        if (item == 0) first = card.gameObject();
        if (item >= 3) {
            kit::AddPicture(card.gameObject(), kit::Icon("lock"), {32, -32}, {40, 40});
            card.gameObject().Get<Image>()->color = Color(0.8f, 0.8f, 0.85f);
            kind.lockable.push_back(card.gameObject());
        }
        kit::AddPicture(card.gameObject(), kind.items[item], {}, kCardSize * 0.82f);
    }
    // Any item will do; the glove shows that one is to be tapped, once the panel has slid in.
    AddIdleGlove(*first,
                 [&ui, self = Obj(panel)] { return ui.currentActiveGameObject == self && !Tween::IsTweening(self); },
                 {0, -10});
}

}  // namespace

void BuildPanels(const DecorationScene& scene) {
    UiManager& ui = scene.ui;
    GameManager& game = scene.game;
    UiButtonClass& locks = ui.rewardedAdsButton;
    const sprites& table = scene.sprites->GameSpriteData;
    // Derives line pictures from the stencils' names: "gameplay/tattoos/ear_stencil_heart" becomes
    // "gameplay/tattoos/ear_line_heart". Each name must contain `from`, since a failed find gives
    // npos and replace then throws std::out_of_range.
    const auto lines = [](const std::vector<Sprite>& stencils, std::string_view from, std::string_view to) {
        std::vector<Sprite> pictures;
        for (const Sprite& stencil : stencils) {
            std::string name = stencil.Name();
            name.replace(name.find(from), from.size(), to);
            pictures.emplace_back(name);
        }
        return pictures;
    };

    AddPanel(scene,
             {"Bindi Panel", "Bindis", table.bindiImages, [&game](Obj button) { game.OnPressingBindiButtons(button); },
              ui.bindiSelectionPanel, locks.bindiButtons});
    AddPanel(scene, {"Nose Pin Panel", "Nose Pins", table.nosePinImages,
                     [&game](Obj button) { game.OnPressingNosePinButtons(button); }, ui.NoseSelectionPanel,
                     locks.noseRingButtons});
    AddPanel(scene, {"Earring Panel", "Earrings", table.EarRingSprites,
                     [&game](Obj button) { game.OnPressingEarRingButtons(button); }, ui.EarRingSelectionPanel,
                     locks.earRingButton});
    AddPanel(scene, {"Ear Tattoo Panel", "Ear Tattoos", lines(table.EarBorderTato, "stencil", "line"),
                     [&game](Obj button) { game.OnPressingEarTatoosButtons(button); }, ui.EarTatoSelectionPanel,
                     locks.earTattoButton});
    AddPanel(scene, {"Neck Tattoo Panel", "Neck Tattoos", table.LegoutlineTato,
                     [&game](Obj button) { game.OnPressingNeckTatooButtons(button); }, ui.NeckTatoSelectionPanel,
                     locks.neckTattoButton});
    // Shows the same list as the neck panel, so an index means the same design in both.
    AddPanel(scene, {"Leg Tattoo Panel", "Leg Tattoos", table.LegoutlineTato,
                     [&game](Obj button) { game.OnPressingLegTatooButton(button); }, ui.LegTatoSelectionPanel,
                     locks.legTattoButton});
    AddPanel(scene,
             {"Anklet Panel", "Anklets", table.payalDragImages,
              [&game](Obj button) { game.OnPressingPayalButton(button); }, ui.PayalSelectionPanel, locks.payalButton});
}

}  // namespace content::decoration
