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

/// The scroll hint's stroke, on the canvas: down the middle of the path, between the levels of each side.
constexpr float kStrokeTop = 330, kStrokeBottom = 30;
/// Each stroke: hover, press, pull, lift; two fill the 1.5 s for which the map lets the hint play.
constexpr float kStrokeStarts[] = {0.05f, 0.75f};
constexpr float kHover = 0.12f, kPull = 0.45f, kLift = 0.12f, kFadedBy = 1.48f;

/// Two quick pulls down the path, with a trail of arrows that light up after the glove, each time the map shows it:
/// what a finger does to scroll, not to tap. It ends with everything faded, where the map stops its animation.
void AddScrollHint(GameObject& canvas) {
    GameObject& hint = canvas.AddChild("Scroll Hint").SetActive(false);
    canvas.Add<ScrollHintOnce>().hint = hint;
    Clip clip(1.5f);

    constexpr int kTrail = 4;
    for (int step = 0; step < kTrail; ++step) {
        // The last stands at the stroke's end, larger, as the way's head.
        const float along = (step + 1.0f) / kTrail, y = Lerp(kStrokeTop, kStrokeBottom - 40, along);
        Image& arrow = AddPicture(hint, Sprite("kit/hints/arrow"), {0, y});
        arrow.gameObject().SetLocalAngle(-90).SetLocalScale(step + 1 == kTrail ? 1 : 0.7f);
        arrow.color.a = 0;
        Keyframes<float> light{{0, 0}, {kStrokeStarts[0], 0.35f}};
        for (const float start : kStrokeStarts) {
            const float passed = start + kHover + kPull * along;
            light.push_back({passed - 0.08f, 0.35f});
            light.push_back({passed, 1});
            if (passed + 0.15f < kFadedBy - 0.05f) light.push_back({passed + 0.15f, 0.35f});
        }
        light.push_back({kFadedBy, 0});
        clip.Alpha(arrow, light);
    }

    Image& ring = AddPicture(hint, Sprite("kit/hints/ring"), {0, kStrokeTop});
    Image& glove = AddPicture(hint, Sprite("kit/hints/glove"), {0, kStrokeTop});
    ring.color.a = glove.color.a = 0;
    Keyframes<Vec3> way, ringWay;
    Keyframes<float> seen, size, ringSeen, ringSize;
    for (const float start : kStrokeStarts) {
        const float pressed = start + kHover, pulled = pressed + kPull, gone = pulled + kLift;
        // Hovering a little above and to the right of where it presses, then down, along, and up again.
        way.insert(way.end(), {{start, {14, kStrokeTop + 22, 0}},
                               {pressed, {0, kStrokeTop, 0}},
                               {pulled, {0, kStrokeBottom, 0}},
                               {gone, {14, kStrokeBottom + 22, 0}}});
        seen.insert(seen.end(), {{start, 0}, {start + 0.06f, 1}, {pulled + 0.04f, 1}, {gone, 0}});
        size.insert(size.end(), {{start, 1.06f}, {pressed, 0.92f}, {pulled, 0.92f}, {gone, 1.06f}});
        ringWay.insert(ringWay.end(), {{pressed, {0, kStrokeTop, 0}}, {pulled, {0, kStrokeBottom, 0}}});
        ringSeen.insert(ringSeen.end(), {{pressed - 0.01f, 0}, {pressed, 0.9f}, {pulled, 0.9f}, {gone, 0}});
        ringSize.insert(ringSize.end(), {{pressed, 0.4f}, {pressed + 0.15f, 0.7f}, {pulled, 0.7f}, {gone, 1.1f}});
    }
    clip.Position(glove.gameObject(), way)
        .Alpha(glove, seen)
        .Size(glove.gameObject(), size)
        .Position(ring.gameObject(), ringWay)
        .Alpha(ring, ringSeen)
        .Size(ring.gameObject(), ringSize);
    hint.Add<Animator>().AddState("Scroll", std::move(clip));
    hint.Add<ScrollEffectOff>();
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
