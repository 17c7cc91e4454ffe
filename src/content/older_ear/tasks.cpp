#include "content/older_ear/spa.h"

namespace content::older_ear {
namespace {

using gameplay::Data;

Sprite Mess(std::string_view name, float size) { return Sprite(fmt::format("kit/mess/{}", name)).Scaled(size); }

std::vector<Sprite> Particles(std::initializer_list<const char*> names) {
    std::vector<Sprite> sprites;
    for (const char* name : names) sprites.emplace_back(fmt::format("kit/particles/{}", name));
    return sprites;
}

/// Sized in pixels, for the world.
ParticleSystem& AddParticles(GameObject& parent, std::string name, ParticleStyle style, int order, Vec2 at = {}) {
    return parent.AddChild(std::move(name), at).Add<ParticleSystem>(kit::InWorld(std::move(style), kViewSize), order);
}

/// What flies off a thing each time the tool rubs it.
ParticleStyle RubbedOff(Tool tool) {
    switch (tool) {
        case Tool::Spray:
            return {.sprites = Particles({"twinkle"}),
                    .colors = {Color::White(), kit::kGold},
                    .burst = 3,
                    .duration = 0,
                    .life = {0.3f, 0.6f},
                    .area = {50, 50},
                    .speed = {40, 140},
                    .size = {16, 30},
                    .growth = 0.4f,
                    .spin = {-90, 90}};
        case Tool::CottonBud:
            return {.sprites = Particles({"chip"}),
                    .colors = {kit::kGold, kit::kCream},
                    .burst = 2,
                    .duration = 0,
                    .life = {0.4f, 0.7f},
                    .area = {40, 40},
                    .speed = {60, 160},
                    .gravity = {0, -500},
                    .size = {8, 16},
                    .spin = {-200, 200}};
        case Tool::Shower:
            return {.sprites = Particles({"drop"}),
                    .colors = {Color::White(), kit::kSky},
                    .rate = 24,
                    .loop = true,
                    .life = {0.35f, 0.6f},
                    .area = {60, 30},
                    .direction = {40, 140},
                    .speed = {120, 260},
                    .gravity = {0, -900},
                    .size = {10, 20}};
        case Tool::Sponge:
        case Tool::Dropper:
            break;
    }
    return {.sprites = Particles({"bubble"}),
            .burst = 2,
            .duration = 0,
            .life = {0.6f, 1},
            .area = {60, 50},
            .direction = {60, 120},
            .speed = {30, 90},
            .gravity = {0, 80},
            .size = {14, 30}};
}

/// Soothes a pimple once the drop has landed on it, and sparkles over a thing that has come clean.
class CleanCue : public Component {
public:
    Handle<GameObject> marker;
    Handle<ParticleSystem> sparkle;
    /// Until the drop lands; zero for a thing that is rubbed clean.
    float delay = 0;

    void OnUpdate() override {
        if (marker->IsActiveSelf()) {
            _marked = true;
            return;
        }
        if (!std::exchange(_marked, false)) return;
        if (delay > 0) Tween::Fade(gameObject().Get<Renderer>(), 0.2f, 1).SetDelay(delay);
        CallAfter(delay, [this] { sparkle->Play(); });
    }

private:
    bool _marked = false;
};

/// Leads the glove to the first of the task's things that is still dirty. Once all are clean the task still waits for
/// one more rub, on any of them: the glove leads to the first, until the task ends and takes the things away; then it
/// is put away for good.
class LeadsTo : public Component {
public:
    std::vector<Handle<GameObject>> things;

    // It leads to the right thing from the frame in which it shows again.
    void OnEnable() override { Retarget(); }

    void OnUpdate() override {
        if (Retarget() || !_begun) return;
        gameObject().SetActive(false);
    }

private:
    /// Whether a thing is left to lead to.
    bool Retarget() {
        // A thing's dirt, child 0, shows once the task begins and goes when the thing is clean.
        const auto dirty = [](const Handle<GameObject>& thing) {
            return thing && thing->IsActive() && thing->ChildCount() > 0 && thing->Child(0).IsActiveSelf();
        };
        const auto there = [](const Handle<GameObject>& thing) { return thing && thing->IsActive(); };
        auto next = std::ranges::find_if(things, dirty);
        _begun = _begun || next != things.end();
        if (next == things.end() && _begun) next = std::ranges::find_if(things, there);
        if (next == things.end()) return false;
        const Handle<kit::GloveHint> glove = gameObject().Get<kit::GloveHint>();
        if (glove->target != *next) glove->target = *next;
        return true;
    }

    bool _begun = false;
};

/// The glove takes the tool where it stands and ends where the finger must be for the tool's tip to meet the thing.
GameObject& AddHint(GameObject& tool, GameObject& firstThing) {
    GameObject& hint = kit::AddDragHint(tool, "Hint", {}, firstThing).SetActive(true);
    hint.Add<LeadsTo>().things = {firstThing};
    // Once there it rubs to and fro over the thing, as long as the tool takes to clean it.
    std::vector<Vec2> rub;
    for (int turn = 0; turn < 8; ++turn) rub.push_back(By(turn % 2 == 0 ? 40 : -40, 0));
    hint.Get<kit::GloveHint>()->sweep = std::move(rub);
    const Sprite& art = tool.Get<SpriteRenderer>()->sprite;
    if (art.HasPoint("tip"))
        hint.Get<kit::GloveHint>()->targetOffset = -tool.ToWorld().Direction(art.Point("tip")).xy();
    return hint;
}

/// Its mist shows while it is held: child 0, as the rules expect.
void DressSpray(GameObject& spray, GameObject& firstThing) {
    const Sprite& art = spray.Get<SpriteRenderer>()->sprite;
    ParticleSystem& mist = AddParticles(spray, "Mist",
                                        {.sprites = Particles({"mist"}),
                                         .colors = {Color::White(), kit::kSky},
                                         .rate = 36,
                                         .loop = true,
                                         .life = {0.3f, 0.55f},
                                         .area = {10, 10},
                                         .direction = {165, 205},
                                         .speed = {260, 420},
                                         .drag = 2.5f,
                                         .size = {26, 50},
                                         .growth = 2.2f,
                                         .fadeOut = 0.6f},
                                        Order::kToolEffect, art.Point("mist"));
    mist.playOnEnable = true;
    GameObject& puff = mist.gameObject().SetActive(false);
    AddHint(spray, firstThing);
    spray.Add<Animator>()
        .AddState("Idle")
        .AddState("Gem Spray animation", Clip(0.2f).Size(puff, {{0, 0.4f}, {0.2f, 1}}))
        .AddState("Spray Flipping Animation", Clip(0.5f).Loop().Angle(puff, {{0, -9}, {0.25f, 9}, {0.5f, -9}}));
}

/// Its drop, child 0, swells at the tip and falls on the pimple below.
void DressDropper(GameObject& dropper, GameObject& firstThing) {
    const Vec2 tip = dropper.Get<SpriteRenderer>()->sprite.Point("tip");
    GameObject& drop = dropper.AddChild("Drop", tip).SetActive(false);
    drop.Add<SpriteRenderer>(Prop("drop", 0.8f), Order::kToolEffect);
    AddHint(dropper, firstThing);
    auto& animator = dropper.Add<Animator>();
    animator.AddState("Idle").AddState("Piple Drops Animation",
                                       Clip(2)
                                           .Active(drop, {{0, true}, {1.05f, false}})
                                           .Size(drop, {{0, 0.2f}, {0.55f, 1}, {0.8f, 1}, {1.05f, 1.4f}})
                                           .Position(drop, {{0, tip}, {0.6f, tip}, {0.85f, tip + By(0, -30)}}));
    animator.SetEnabled(false);
}

/// Child 0 drips while it rests; its own child, the jet, takes over while it works, and child 2 splashes.
void DressShower(GameObject& shower, GameObject& firstThing) {
    const Vec2 tip = shower.Get<SpriteRenderer>()->sprite.Point("tip");
    GameObject& drip = shower.AddChild("Drip", tip + By(0, -4));
    drip.Add<SpriteRenderer>(Prop("drip", 0.7f), Order::kToolEffect);
    drip.AddChild("Jet", By(0, 4)).Add<SpriteRenderer>(Prop("jet", 0.8f), Order::kToolEffect).SetEnabled(false);
    AddHint(shower, firstThing);
    AddParticles(shower, "Splash",
                 {.sprites = Particles({"drop"}),
                  .colors = {Color::White(), kit::kSky},
                  .rate = 40,
                  .loop = true,
                  .life = {0.3f, 0.5f},
                  .area = {60, 10},
                  .direction = {55, 125},
                  .speed = {260, 480},
                  .gravity = {0, -1300},
                  .size = {10, 20}},
                 Order::kToolEffect, tip + By(0, 70));
}

}  // namespace

Sprite Prop(std::string_view name, float size) { return Sprite(fmt::format("older_ear/props/{}", name)).Scaled(size); }

std::vector<Task> Tasks() {
    using kit::Tone;
    // clang-format off
    return {
        {Tool::Spray, "spray1", "spray", Tone::Sky, "Gem", {
            {Prop("gem_heart"), Px(300, 400)}, {Prop("gem_star"), Px(565, 470)}, {Prop("gem_round"), Px(362, 866)}}},
        {Tool::CottonBud, "Cotton_Bud", "cotton_bud", Tone::Lilac, "Wax", {
            {Mess("ear_wax", 0.6f), Px(330, 650)}, {Mess("ear_wax", 0.5f), Px(432, 600)}}},
        {Tool::Dropper, "Dropper", "dropper", Tone::Mint, "Pimple", {
            {Mess("pimple", 0.7f), Px(472, 322)}, {Mess("pimple", 0.7f), Px(150, 760)},
            {Mess("pimple", 0.6f), Px(510, 690)}}},
        {Tool::Shower, "Mud Cleaner", "shower", Tone::Pink, "Scratch", {
            {Mess("scratch", 0.6f), Px(236, 470)}, {Mess("graze", 0.6f), Px(446, 790)}}},
        {Tool::Sponge, "Water Cleaner", "sponge", Tone::Gold, "Mud", {
            {Mess("mud_1", 0.5f), Px(110, 560)}, {Mess("mud_3", 0.45f), Px(400, 430)},
            {Mess("mud_2", 0.45f), Px(250, 905)}}},
    };
    // clang-format on
}

GameObject& AddTool(GameObject& stand, const Task& task, GameObject& firstThing) {
    const Sprite art = Prop(task.art);
    // It stands on the stand's top, whose middle is the stand's own place.
    GameObject& tool = stand.AddChild(task.name, {0, -art.Bounds().min.y - 6 * kPx});
    tool.Add<SpriteRenderer>(art, Order::kTool);
    // Its box lies about where the finger holds it, over the working end.
    switch (task.tool) {
        case Tool::Spray:
            tool.Add<BoxCollider>(By(150, 110), By(-22, 5));
            DressSpray(tool, firstThing);
            break;
        case Tool::CottonBud:
            tool.Add<BoxCollider>(By(104, 124));
            AddHint(tool, firstThing);
            break;
        case Tool::Dropper:
            tool.Add<BoxCollider>(By(104, 112));
            DressDropper(tool, firstThing);
            break;
        case Tool::Shower:
            tool.Add<BoxCollider>(By(104, 112), By(0, 8));
            DressShower(tool, firstThing);
            break;
        case Tool::Sponge:
            tool.Add<BoxCollider>();
            AddHint(tool, firstThing);
            break;
    }
    return tool;
}

void LeadOnTo(GameObject& tool, const std::vector<Data>& things) {
    std::vector<Handle<GameObject>> each;
    for (const Data& thing : things) each.push_back(thing.TaskGameObject);
    tool.Find("Hint")->Get<LeadsTo>()->things = std::move(each);
}

Data AddThing(GameObject& parent, GameObject& sparkles, const Task& task, int index) {
    const Spot& spot = task.spots.at(index);
    const std::string name = fmt::format("{} {}", task.thing, index + 1);
    GameObject& thing = parent.AddChild(name, spot.at);
    thing.Add<SpriteRenderer>(spot.look, Order::kDirt);

    const Vec2 size = spot.look.Size();
    GameObject& marker = thing.AddChild("Marker").SetActive(false);
    marker.Add<SpriteRenderer>(Prop("marker", std::max(size.x, size.y) / (100 * kPx) * 1.1f), Order::kMarker);
    kit::Beckon(marker);

    auto& cue = thing.Add<CleanCue>();
    cue.marker = marker;
    ParticleStyle sparkle = kit::Sparkle();
    sparkle.burst = 10;
    cue.sparkle = AddParticles(sparkles, name, sparkle, Order::kDirtEffect, spot.at);
    if (task.tool == Tool::Dropper) {
        // Where the dropper is held while its drop falls: the tip just above the pimple.
        const float tip = Prop("dropper").Point("tip").y;
        thing.AddChild("Drop Point", {0, -tip + 30 * kPx});
        cue.delay = 0.9f;
    } else {
        AddParticles(thing, "Rubbed Off", RubbedOff(task.tool), Order::kDirtEffect);
    }
    return {.TaskName = name, .TaskGameObject = thing};
}

}  // namespace content::older_ear
