#include "frame/levels/level_data.h"
#include "playtest/steps.h"
#include "treatment/ear/ear_bud.h"
#include "treatment/ear/ear_category_game_manager.h"
#include "treatment/ear/item_trigger_checks.h"
#include "treatment/ear/multi_touch_detection.h"
#include "treatment/nose/nose_category_game_manager.h"
#include "treatment/nose/nose_category_multi_touch_detection.h"

// The ear and the nose treatment, step by step as the hints lead a child through them: take the tool that has come
// in, put its working end on the thing that waits for it, and let go once the salon takes over.
namespace playtest {
namespace {

using treatment::Thing;

bool Live(const Thing& object) {
    const Handle<BoxCollider> box = object ? treatment::Fitted<BoxCollider>(object) : nullptr;
    return box && box->IsLive();
}

bool InHandOfPlayer(const Thing& tool) {
    if (const auto bound = treatment::Fitted<treatment::EarBoundDrag>(tool)) return bound->IsLive();
    const auto free = treatment::Fitted<treatment::drag>(tool);
    return free && free->IsLive();
}

/// Lying ready to be taken: it has come to rest, and answers to a finger.
bool Ready(const Thing& tool) { return tool && InHandOfPlayer(tool) && Live(tool) && !Tween::IsTweening(tool); }

/// The working end of a tool: the box of its tip, the tip of its picture, or else the middle of its box.
Place TipOf(Thing tool) {
    for (GameObject* child : tool->Children()) {
        if (child->name.ends_with(" Tip") && child->Get<BoxCollider>()) return ColliderOf(child);
    }
    return [tool, fallback = ColliderOf(tool), last = Vec2()]() mutable {
        if (!tool) return last;
        const Handle<SpriteRenderer> sprite = tool->Get<SpriteRenderer>();
        if (sprite && sprite->sprite.HasPoint("tip"))
            return last = tool->TransformPoint(sprite->sprite.Point("tip")).xy();
        return last = fallback();
    };
}

/// Where a finger takes the tool: a thin one has a wider grip of its own.
Thing HandleOf(const Thing& tool) {
    for (GameObject* child : tool->Children()) {
        if (child->name == "Grip" && child->Get<BoxCollider>()) return child;
    }
    return tool;
}

/// The play of one scene, which reads the scene through its controller.
class Treatment {
public:
    Treatment(Player& player, const treatment::TreatmentManager& game)
        : player_(player), game_(game), load_(Scenes::LoadCount()) {}

    Thing operator[](std::string_view id) const {
        const Thing found = game_.GetRequiredTool(id);
        if (!found) throw Stall(fmt::format("the scene has no \"{}\"", id));
        return found;
    }

    bool Left() const { return Scenes::LoadCount() != load_; }

    /// A moment to see what has come, and a picture of it. With the sound switched off, only the music may be heard.
    void Look(std::string step) {
        player_.Wait(kReactionSeconds);
        player_.Step(std::move(step));
        if (!player_.options.soundOff) return;
        for (const std::string& clip : Audio::Audible()) {
            if (!clip.starts_with("music/")) throw Stall(fmt::format("\"{}\" is heard with the sound off", clip));
        }
    }

    /// Takes the tool and brings its tip to the target, until the salon takes over: the target or the tool stops
    /// answering. With `rub`, it circles the target for as long as that lasts.
    void Bring(std::string step, Thing tool, Thing target, float rub = 0, bool look = true) {
        // The step is over once its target has waited and waits no more, or its tool has answered and answers no
        // more. A target that waits already may be taken along with another before the tool is back.
        const Condition waited = Ever([&] { return Live(target); }), answered = Ever([&] { return Live(tool); });
        const auto done = [&] {
            const bool targetWaited = waited(), toolAnswered = answered();
            return Left() || (targetWaited && !Live(target)) || (toolAnswered && !Live(tool));
        };
        // A child goes on as soon as the glove shows, whether or not the salon is ready for it.
        player_.AwaitGlove(step, {}, done);
        if (done()) return;
        if (look) Look(step);
        player_.Fidget();
        // A swipe of the fidgeting hand may have done the step already: straying then could take the next target.
        if (done()) return player_.Release();
        if (player_.Sometimes(0.2f) && Live(target)) {
            const Player::Aside aside(player_);
            Stray(tool, target);
        }
        if (done()) return player_.Release();
        player_.Use(HandleOf(tool), TipOf(tool), ColliderOf(target), done, rub, 60, target);
        player_.Release();
        if (rub == 0 && !Left()) {
            // Halfway through what the salon does with it.
            player_.Wait(kWatchSeconds);
            player_.Shot(step + " done");
        }
    }
    void Bring(std::string step, std::string_view tool, std::string_view target, float rub = 0) {
        Bring(std::move(step), (*this)[tool], (*this)[target], rub);
    }

    /// Brings what the tool holds to the tray, unless it lies there already: one swipe of the tool may have taken the
    /// thing and let it fall on the tray too.
    void Drop(std::string step, std::string_view tool, Thing item, std::string_view tray) {
        if (item && item->Parent() == (*this)[tray]) return;
        Bring(std::move(step), (*this)[tool], (*this)[tray]);
    }

    /// Wipes the targets away, in any order, until none is left: one wipe may take several that lie together.
    void Wipe(std::string step, std::string_view toolId, const std::vector<Thing>& targets) {
        const Thing tool = (*this)[toolId];
        const auto waiting = [&] {
            std::vector<Thing> live;
            std::ranges::copy_if(targets, std::back_inserter(live), Live);
            return live;
        };
        player_.WaitUntil(step + ": the tool to lie ready", [&] { return Ready(tool) && !waiting().empty(); });
        for (std::vector<Thing> left = waiting(); !left.empty() && !Left(); left = waiting()) {
            Bring(step, tool, player_.InAnyOrder(left).front(), kRub, left.size() == targets.size());
        }
    }

    /// Taps the thing to be squeezed as soon as the squeeze waits for a touch at `stage`, unless a finger that was
    /// still down has squeezed it already.
    void Squeeze(std::string step, Thing spot, const treatment::SqueezeStages& squeeze, int stage) {
        const auto waiting = [&] { return squeeze.IsLive() && squeeze.touchDetection && squeeze.counter == stage; };
        // A child taps as soon as the glove shows, whether or not the squeeze is ready for it.
        player_.AwaitGlove(step, {}, [&] { return squeeze.counter > stage; });
        if (squeeze.counter > stage) return;
        player_.Step(step);
        player_.TapAt(OnScreen(spot->Position().xy()));
        player_.WaitUntil(step + " to begin", [&] { return !waiting(); });
    }

    void Tap(std::string step, std::string_view id) {
        const Thing target = (*this)[id];
        player_.AwaitGlove(step, Gesture::Tap);
        Look(step);
        player_.TapEagerly(target);
    }

    void Hold(std::string step, Thing target, const Condition& done) {
        // What is to be held is over only once it has been there to hold.
        const Condition there = Ever([&] { return Live(target); });
        const Condition over = [&] { return there() && done(); };
        player_.AwaitGlove(step, Gesture::Hold, over);
        if (over()) return;
        Look(step);
        player_.Hold(target, over);
    }

    void Next(std::string step) {
        player_.WaitFor("Next Button");
        Look(step);
        PressNext(player_);
    }

    /// Waits for the scene to hand over to the decoration, and checks which of it comes.
    Ending HandOver(int decoration) {
        player_.WaitUntil("the decoration to load", [&] { return Left(); });
        if (NewLevelSelection::SelectedLevel != decoration) {
            throw Stall(
                fmt::format("decoration {} was selected, not {}", NewLevelSelection::SelectedLevel, decoration));
        }
        return Ending::HandedOver;
    }

    static constexpr float kRub = 0.35f, kWatchSeconds = 1, kReactionSeconds = 0.4f;

private:
    /// A child may first try the tool on something else that catches the eye, which is to take no notice.
    void Stray(const Thing& tool, const Thing& target) {
        std::vector<Thing> others;
        for (const treatment::ToolsObjectsData& entry : game_.toolsObjectsData) {
            const Thing other = entry.tool;
            if (other && other != tool && other != target && other->IsActive() && other->Get<SpriteRenderer>() &&
                Screen::kRect.Contains(OnScreen(other->Position().xy()))) {
                others.push_back(other);
            }
        }
        if (others.empty() || !player_.TryPress(HandleOf(tool), 3)) return;
        const Thing other = player_.InAnyOrder(others).front();
        // A stray that happens on the target has done the step, and is not carried on to the next one.
        player_.Steer(
            TipOf(tool), PlaceOf(other), [&] { return Left() || !Live(tool) || !Live(target); }, 0,
            player_.Between(0.3f, 1.5f));
    }

    Player& player_;
    const treatment::TreatmentManager& game_;
    int load_;
};

/// The activity step reports of one run through a scene, among the names sent since `from`: each activity that ends
/// is followed by the next one's start.
void CheckReports(const Player& player, std::size_t from, int steps) {
    const auto count = [&](std::string_view ending) {
        return std::count_if(player.events.begin() + static_cast<std::ptrdiff_t>(from), player.events.end(),
                             [&](const std::string& name) { return name.ends_with(ending); });
    };
    const auto completed = count("_Completed"), began = count("_Started");
    if (completed != steps || began != steps) {
        throw Stall(fmt::format("{} activities were reported completed and {} started", completed, began));
    }
}

Ending PlayEar(Player& player) {
    using namespace treatment;
    const std::size_t events = player.events.size();
    Treatment ear(player, *EarCategoryGameManager::Instance);
    const EarCategoryGameManager& game = *EarCategoryGameManager::Instance;
    const MultiTouchDetection& squeeze = *MultiTouchDetection::Instance;

    ear.Tap("ear bud box", "Ear Bud Box");
    ear.Bring("ear bud", ear["Ear Bud"], game.earBudIKColliders[1], Treatment::kRub);

    ear.Bring("first cap", "Tweezer", "Ear Ring Cap 1");
    ear.Bring("second cap", "Tweezer", "Ear Ring Cap 2");
    for (int cap = 1; cap <= 2; ++cap) {
        ear.Bring(fmt::format("cap {} off", cap), "Tweezer", fmt::format("Ear Ring Cap {}", cap));
        ear.Drop(fmt::format("cap {} on the tray", cap), "Tweezer",
                 FindObject(fmt::format("Tweezer Ear Ring Cap {}", cap)), "Tray Collider");
    }
    for (int earring = 1; earring <= 4; ++earring) {
        ear.Bring(fmt::format("earring {}", earring), "Tweezer", fmt::format("Earring {}", earring));
        ear.Drop(fmt::format("earring {} on the tray", earring), "Tweezer",
                 FindObject(fmt::format("Earring {}", earring)), "Tray Collider");
    }
    ear.Next("first checkpoint");

    ear.Bring("pus of the lobe", "Tweezer", "Pimple-1 Dirty Layer-1");
    ear.Bring("pus on the tray", "Tweezer", "Tray Collider");
    struct Pimple {
        const char* spot;
        int squeezes;
        std::vector<const char*> pus;
    };
    const Pimple pimples[] = {
        {"Pimple-1 Layer-4", 3, {"Pimple-1 Pus-2", "Pimple-1 Pus-3", "Pimple-1 Pus-4"}},
        {"Pimple-2 Layer-1", 1, {"Pimple-2 Pus-1"}},
        {"Pimple-3 Layer-1", 1, {"Pimple-3 Pus-1"}},
        {"Pimple-4 Layer-2", 3, {"Pimple-4 Pus-1", "Pimple-4 Pus-2", "Pimple-4 Pus-3"}},
    };
    for (int number = 1, stage = 0; const Pimple& pimple : pimples) {
        for (int time = 1; time <= pimple.squeezes; ++time) {
            ear.Squeeze(fmt::format("pimple {} squeeze {}", number, time), ear[pimple.spot], squeeze, stage++);
        }
        std::vector<Thing> pus;
        for (const char* id : pimple.pus) pus.push_back(ear[id]);
        ear.Wipe(fmt::format("pimple {} wiped", number++), "Tissue Box", pus);
    }
    ear.Next("second checkpoint");

    for (int head = 1; head <= 5; ++head) {
        ear.Bring(fmt::format("blackhead {}", head), "Pimple Tool", fmt::format("Black Head-{} Front Layer", head));
        ear.Bring(fmt::format("blackhead {} on the tray", head), "Pimple Tool", "Tray Collider");
    }

    ear.Tap("lotion bottle", "Liquid Bottle");
    ear.Bring("cotton stick dipped", "Cotton Stick", "Liquid Bottle");
    for (int number = 1; const int head : kSwabbedBlackHeads) {
        ear.Bring(fmt::format("cotton stick {}", number), "Cotton Stick",
                  fmt::format("Black Head-{} Front Layer", head));
        const Thing placed = ear[fmt::format("Cotton Stick-{}", number++)];
        ear.Hold("holding the stick", placed, [placed] { return !placed || !placed->IsActive(); });
    }
    ear.Next("third checkpoint");

    for (int number = 1; number <= 2; ++number) {
        const std::string pimple = fmt::format("Extra-Pimple-{}", number);
        ear.Bring(fmt::format("needle {}", number), "Pimple Removal Tool", pimple);
        ear.Squeeze(fmt::format("extra pimple {} squeeze", number), ear[pimple], squeeze,
                    MultiTouchDetection::kFirstExtraPimple + number - 1);
        ear.Wipe(fmt::format("extra pimple {} wiped", number), "Tissue Box", {ear[pimple + "-Pus"]});
    }

    for (int dust = 1; dust <= 3; ++dust) {
        for (int pass = 1; pass <= 2; ++pass) {
            ear.Bring(fmt::format("dust {} spray {}", dust, pass), "Spray", fmt::format("Dust {}", dust));
        }
    }
    ear.Next("fourth checkpoint");

    GameObject& dollops = *ear["First Glue Parent"];
    for (int spot = 0; spot < 4; ++spot) {
        ear.Bring(fmt::format("glue {}", spot + 1), ear["Repair Glue Tool"], dollops.Child(spot));
    }
    std::vector<Thing> smears;
    for (GameObject* smear : ear["Second Glue Parent"]->Children()) smears.push_back(smear);
    ear.Wipe("glue wiped", "Tissue Box", smears);

    const Ending ending = ear.HandOver(NewLevelSelection::kEarDecoration);
    CheckReports(player, events, 3);
    return ending;
}

Ending PlayNose(Player& player) {
    using namespace treatment;
    const std::size_t events = player.events.size();
    Treatment nose(player, *NoseCategoryGameManager::Instance);
    const SqueezeStages& squeeze = *NoseCategoryGameManager::Instance->noseCategoryMultiTouchDetection;

    nose.Bring("blackhead", "Spa Pimple Tool", "Black Head Pimple");
    nose.Bring("blackhead on the tray", "Spa Pimple Tool", "Tray");
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<Thing> layers;
        for (int layer = 1; layer <= 3; ++layer) layers.push_back(nose[fmt::format("Dust Layer {}", 3 * pass + layer)]);
        nose.Wipe(fmt::format("face glow {}", pass + 1), "Face Glow", layers);
    }
    nose.Bring("nose strip", "Nose Mask Drag", "Nose Mask Down");
    const auto checkpoint = [] { return static_cast<bool>(FindObject("Next Button")); };
    nose.Hold("peeling the strip", nose["Nose Mask Down"], checkpoint);
    nose.Next("first checkpoint");

    nose.Bring("nose ring", "Tweezer", "Nose Pin");
    nose.Bring("ring in its box", "Tweezer", "Nose Pin Box");
    for (const char* hair : {"Left Nose Hair", "Right Nose Hair"}) {
        nose.Bring(hair, "Tweezer", hair);
        nose.Bring(fmt::format("{} on the tray", hair), "Tweezer", "Tray");
    }
    nose.Bring("pus", "Tweezer", "Dirty Layer 1");
    nose.Bring("pus on the tray", "Tweezer", "Tray");
    nose.Squeeze("squeeze", nose["Bones Pimple"], squeeze, 0);
    nose.Wipe("pus wiped", "Tissue", {nose["Dirty Layer 2"]});
    nose.Next("second checkpoint");

    for (int number = 1; number <= 3; ++number) {
        const Thing pimple = nose[fmt::format("SPA Pimple-{}", number)];
        nose.Bring(fmt::format("spa pimple {} needle", number), nose["Pimple Removal"], pimple);
        nose.Squeeze(fmt::format("spa pimple {} squeeze", number), pimple, squeeze, number);
        nose.Wipe(fmt::format("spa pimple {} wiped", number), "Tissue", {pimple});
    }
    nose.Next("third checkpoint");

    nose.Tap("dropper bottle", "Dropper Bottle");
    for (const char* injury : {"Injury-1", "Injury-2"}) {
        nose.Bring(fmt::format("drops on {}", injury), "Dropper", injury);
        nose.Wipe(fmt::format("{} wiped", injury), "Tissue", {nose[injury]});
    }

    nose.Tap("cotton stick bottle", "Cotton Stick Bottle");
    nose.Bring("cotton stick dipped", "Cotton Stick", "Cotton Stick Bottle");
    nose.Bring("cotton stick", "Cotton Stick", "Pimple For Cotton Stick");
    const Thing placed = nose["Cotton Stick On Nose"];
    nose.Hold("holding the stick", placed, [placed] { return !placed || !placed->IsActive(); });

    nose.Bring("glue", "Repair Glue", "Gel");
    nose.Wipe("first gel wiped", "Tissue", {nose["Gel"]});
    nose.Wipe("second gel wiped", "Tissue", {nose["Gel-2"]});

    const Ending ending = nose.HandOver(NewLevelSelection::kFaceDecoration);
    CheckReports(player, events, 8);
    return ending;
}

const PlayFor kEar(SceneNames::kEarTreatment, PlayEar);
const PlayFor kNose(SceneNames::kNoseTreatment, PlayNose);

}  // namespace
}  // namespace playtest
