/*
 * Builds the strip of category cards that is swiped sideways, with a row of dots beneath it. A
 * table gives each card its button name, picture, caption and perhaps a badge, and its order is
 * the order of the pages. `AddCategoryMenu` fills the strip and hands its handles to a
 * `CardStrip`, which on every update restyles the cards from the scroll offset.
 */
#include <array>

#include "content/menus/map_parts.h"

namespace content::menus {
namespace {

using namespace kit;

struct Category {
    const char *button, *picture, *caption;
    // The field of the menu that receives the card's video picture; null means that none is made.
    Handle<GameObject> LevelSelection::*badge = nullptr;
};

// The teeth are open from the start, so their card has no badge.
constexpr std::array<Category, 6> kCategories{{
    {"Ear Button", "ear", "Ear"},
    {"Face button", "face", "Face"},
    {"Legs Button", "legs", "Legs"},
    {"Teeth Button", "teeth", "Teeth"},
    {"Up Lips", "upper_lips", "Upper Lips", &LevelSelection::upLipsRewardIcon},
    {"Bottom Lips", "bottom_lips", "Bottom Lips", &LevelSelection::bottomLipsRewardIcon},
}};
constexpr int kPages = kCategories.size();
constexpr float kPageWidth = 280;

// The middle of the row is 0: with six pages 280 apart, page 0 is at -700 and page 5 at 700.
float Centred(int page, float spacing) { return (page - (kPages - 1) / 2.0f) * spacing; }

/// Draws the cards smaller the further they are from the middle, rims the one in the middle with gold, and marks the
/// page among the dots.
class CardStrip : public Component {
public:
    Handle<PagedView> pages;
    Handle<GameObject> currentDot;
    std::array<Handle<Image>, kPages> rims;

    void OnUpdate() override {
        // Counted in pages, with fractions: an offset of 420 is 1.5, halfway between two cards.
        const float place = pages->Offset() / kPageWidth;
        for (int page = 0; page < kPages; ++page) {
            const float away = std::abs(page - place);
            // Relies on the cards being the content's first children, in page order. A quarter
            // page away the scale is 0.96 and the rim's alpha 0.5; the rim is gone at half a page,
            // and the scale stays at 0.84 from a whole page on.
            pages->content->Child(page).SetLocalScale(1 - 0.16f * Clamp01(away));
            rims[page]->color.a = 1 - Clamp01(away * 2);
        }
        currentDot->SetLocalPosition({Centred(pages->Page(), 32), currentDot->LocalPosition().y});
    }
};

}  // namespace

void AddCategoryMenu(GameObject& canvas, LevelSelection& menu) {
    AddPicture(canvas, Sprite("menus/map/counter"), {0, -488});
    GameObject& view = canvas.AddChild("Categories", {0, -500}).SetRectSize({Screen::kWidth, 280});
    // The extra 1400 lets the first and last cards reach the middle: each stands half a screen
    // from the content's end.
    GameObject& content = view.AddChild("Content").SetRectSize({Screen::kWidth + (kPages - 1) * kPageWidth, 280});
    menu.pages = view.Add<PagedView>();
    menu.pages->content = content;
    menu.pages->pageCount = kPages;

    auto& strip = view.Add<CardStrip>();
    for (int page = 0; page < kPages; ++page) {
        const Category& category = kCategories[page];
        Button& card =
            AddPictureButton(content, category.button, Sprite(fmt::format("menus/categories/{}", category.picture)),
                             {Centred(page, kPageWidth), 18}, {});
        card.onClick.Add([&menu, &card] { menu.OnPressingSelectionButton(card); });
        strip.rims[page] = AddPicture(card.gameObject(), Sprite("menus/categories/rim"));
        AddLabel(card.gameObject(), category.caption, {0, -63}, 31);
        if (category.badge) menu.*category.badge = AddPicture(card.gameObject(), Icon("video"), {104, 62}).gameObject();
        AddPicture(canvas, Sprite("kit/ui/dot"), {Centred(page, 32), -618});
    }
    strip.pages = menu.pages;
    // Added after the plain dots, so that it is drawn over them.
    strip.currentDot = AddPicture(canvas, Sprite("kit/ui/dot_current"), {0, -618}).gameObject();
}

}  // namespace content::menus
