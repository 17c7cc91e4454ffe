#include <array>

#include "content/menus/map_parts.h"

namespace content::menus {
namespace {

using namespace kit;

// The path is one picture of a turn, repeated upwards. Heights are counted from the foot of the first turn.
constexpr float kTurnHeight = 560;
constexpr int kWholeTurns = 7;
constexpr float kBottom = 320, kParlourHeight = (kWholeTurns + 0.5f) * kTurnHeight + 20, kTop = kParlourHeight + 600;
/// Four levels stand on each turn; the first level takes the last of these places.
constexpr std::array<Vec2, 4> kPlaces{{{132, 29}, {132, 251}, {-132, 309}, {-132, 531}}};

Vec2 OnPath(float x, float height) { return {x, height - (kBottom + kTop) / 2}; }

void AddScenery(GameObject& content) {
    for (int turn = 0; turn <= kWholeTurns; ++turn) {
        Image& path = AddPicture(content, Sprite("menus/map/path"), OnPath(2, (turn + 0.5f) * kTurnHeight));
        path.fill = Image::Fill::Upwards;
        path.fillAmount = turn < kWholeTurns ? 1 : 0.53f;
    }
    constexpr std::array kProps{"towels", "bath", "vanity", "plant", "perfume", "chair", "dryer", "tea"};
    for (int bay = 0; bay < 2 * kWholeTurns - 1; ++bay) {
        const Sprite prop(fmt::format("menus/map/{}", kProps[bay % kProps.size()]));
        AddPicture(content, prop, OnPath(bay % 2 ? -246 : 246, 446 + bay * kTurnHeight / 2))
            .gameObject()
            .SetLocalScale(0.9f);
    }
    AddPicture(content, Sprite("menus/map/parlour"), OnPath(0, kParlourHeight + 170));
}

NewLevel& AddLevelButton(GameObject& content, int slot) {
    constexpr std::array kTones{Tone::Pink, Tone::Gold, Tone::Lilac, Tone::Sky, Tone::Mint};
    const Vec2 place = kPlaces[(slot + 3) % 4];
    Button& button =
        AddPictureButton(content, fmt::format("Level {}", slot + 1), Toned("menus/map/orb", kTones[slot % 5]),
                         OnPath(place.x, place.y + (slot + 3) / 4 * kTurnHeight - 12), {});
    GameObject& orb = button.gameObject();
    auto& level = orb.Add<NewLevel>();
    button.onClick.Add([&level, slot] { level.OnButtonClicked(slot); });
    AddTitle(orb, std::to_string(slot + 1), {0, 22}, 58);
    level.levelNumberText = AddLabel(orb, "", {0, -48}, 27);
    level.lockGameObject = AddPicture(orb, Icon("lock"), {0, 20}).gameObject().SetActive(false);
    level.currentUnlock = AddPicture(orb, Sprite("menus/map/tiara"), {0, 98}).gameObject().SetActive(false);
    Beckon(*level.currentUnlock);
    return level;
}

// A glove that pulls the path down once, to show that there is more above.
void AddScrollHint(GameObject& canvas) {
    Image& glove = AddPicture(canvas, Sprite("kit/hints/glove"));
    GameObject& object = glove.gameObject().SetActive(false);
    canvas.Add<ScrollHintOnce>().hint = object;
    glove.color.a = 0;
    object.Add<Animator>().AddState("Pull", Clip(1.3f)
                                                .Position(object, {{0.2f, {0, 320}}, {1.1f, {0, 20}}})
                                                .Alpha(glove, {{0, 0}, {0.2f, 1}, {1, 1}, {1.25f, 0}}));
    object.Add<ScrollEffectOff>();
}

}  // namespace

void AddLevelPath(GameObject& canvas, NewLevelSelection& map) {
    // The awning and the counter hide the view's ends, so it needs no mask.
    GameObject& view = canvas.AddChild("Level Path", {0, 120}).SetRectSize({Screen::kWidth, 1040});
    GameObject& content = view.AddChild("Content").SetRectSize({Screen::kWidth, kTop - kBottom});
    map.scrollRect = view.Add<ScrollView>();
    map.scrollRect->content = map.contentPanel = content;
    AddScenery(content);
    for (int slot = 0; slot <= LevelData::kLastSlot; ++slot) map.newLevels.push_back(AddLevelButton(content, slot));
    AddScrollHint(canvas);
}

}  // namespace content::menus
