/*
 * Builds particle styles measured in pixels, and the objects that play them. A style is a plain
 * value: one function fills it in, InWorld can rescale it, and AddEmitter moves it into a
 * ParticleSystem. AddCelebrations goes another way, making a system for each list of sprites, with
 * the numbers of Burst shared between them, and handing them to one manager. AddCoinFlight leaves
 * its panel inactive, so its sparkle waits until the panel is shown.
 */
#include "content/kit/effects.h"

#include "content/kit/widgets.h"

namespace content::kit {
namespace {

// Repeated names stay as separate entries, so a list can hold more of one picture than of another.
std::vector<Sprite> Particles(std::initializer_list<const char*> names) {
    std::vector<Sprite> sprites;
    for (const char* name : names) sprites.emplace_back(fmt::format("kit/particles/{}", name));
    return sprites;
}

ParticleStyle Burst(std::initializer_list<const char*> sprites) {
    return {.sprites = Particles(sprites),
            .burst = 34,
            .duration = 0,
            .life = {0.8f, 1.3f},
            .area = {160, 160},
            .speed = {420, 1050},
            .gravity = {0, -420},
            .drag = 2.4f,
            .size = {34, 68},
            .angle = {-30, 30},
            .spin = {-140, 140}};
}

}  // namespace

ParticleStyle Sparkle() {
    return {.sprites = Particles({"twinkle"}),
            .colors = {Color::White(), Color::White(), kGold},
            .burst = 14,
            .duration = 0,
            .life = {0.45f, 0.8f},
            .area = {40, 40},
            .speed = {120, 380},
            .drag = 3,
            .size = {28, 62},
            .growth = 0.5f,
            .spin = {-90, 90}};
}

ParticleStyle Confetti() {
    // Three chips to one curl. The opening 16 pieces and 26 a second for 2 seconds make about 68,
    // and the last are gone some 6.2 seconds after the start.
    return {.sprites = Particles({"chip", "chip", "chip", "curl"}),
            .colors = {kPink, kGold, kMint, kSky, kLilac},
            .burst = 16,
            .rate = 26,
            .duration = 2,
            .life = {3.2f, 4.2f},
            .area = {Screen::kWidth, 40},
            .direction = {245, 295},
            .speed = {180, 460},
            .gravity = {0, -160},
            .drag = 0.5f,
            .size = {20, 32},
            .angle = {0, 360},
            .spin = {-260, 260},
            .fadeOut = 0.2f};
}

ParticleStyle RisingBubbles() {
    // With no opening burst the screen fills slowly; 2.5 a second, living 6 to 9 seconds, settles
    // at about 19 bubbles.
    return {.sprites = Particles({"bubble"}),
            .rate = 2.5f,
            .loop = true,
            .life = {6, 9},
            .area = {Screen::kWidth, 20},
            .direction = {80, 100},
            .speed = {90, 190},
            .size = {28, 84},
            .fadeOut = 0.15f};
}

ParticleStyle InWorld(ParticleStyle style, float cameraSize) {
    // World units to a pixel: with a cameraSize of 5, the screen's full height in pixels becomes
    // 10 units.
    const float unit = 2 * cameraSize / Screen::kHeight;
    // Only what is measured in pixels is scaled; times, angles, rates and drag stay the same at
    // any zoom.
    style.area = style.area * unit;
    style.gravity = style.gravity * unit;
    for (Spread* length : {&style.speed, &style.size}) *length = {length->low * unit, length->high * unit};
    return style;
}

ParticleSystem& AddEmitter(GameObject& parent, std::string name, ParticleStyle style, Vec2 at) {
    auto& emitter = parent.AddChild(std::move(name), at).Add<ParticleSystem>(std::move(style));
    emitter.playOnEnable = true;
    return emitter;
}

ParticlesManager& AddCelebrations() {
    GameObject& canvas = AddOverlay("Celebrations", Order::kCelebration);
    auto& manager = canvas.Add<ParticlesManager>();
    const auto add = [&](const char* name, std::initializer_list<const char*> sprites) {
        // The systems stand in the manager's list in the order of the calls below, so moving a
        // call changes their indices.
        manager.particles.push_back(canvas.AddChild(name, {0, 90}).Add<ParticleSystem>(Burst(sprites)));
    };
    add("Stars", {"star_gold", "star_pink", "star_mint", "star_sky", "star_lilac", "twinkle"});
    add("Hearts", {"heart_pink", "heart_pink", "heart_lilac", "heart_gold", "twinkle"});
    add("Flowers", {"flower_pink", "flower_lilac", "flower_sky", "twinkle"});
    add("Bubbles", {"bubble", "bubble", "star_gold", "twinkle"});
    return manager;
}

GameObject& AddCoinFlight(GameObject& canvas, Vec2 from, Vec2 to) {
    GameObject& panel = canvas.AddChild("Coin Flight").SetActive(false);
    auto& flight = panel.Add<CoinReward>();
    flight.startPosition = panel.AddChild("Start", from);
    flight.target = panel.AddChild("Target", to);
    flight.coinTemplate = [](GameObject& coin) {
        coin.name = "Coin";
        coin.Add<Image>(Icon("coin"));
    };
    flight.maxCoins = 18;
    flight.minAnimDuration = 0.7f;
    flight.maxAnimDuration = 1.7f;
    flight.spread = 190;
    // Starts where the coins do, at twice its size.
    AddEmitter(panel, "Sparkle", Sparkle(), from).gameObject().SetLocalScale(2);
    return panel;
}

}  // namespace content::kit
