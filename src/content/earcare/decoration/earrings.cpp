/*
 * Sets up the step in which the client gets earrings. BuildSpots makes the places on the ear, with
 * a marker and a glint for each, and works out a camera position for each portion of the ear;
 * BuildPanel builds the bar and fills in the EarRingController. Tabs and cards come from BuildTab
 * and BuildDesign, which are handed over as templates and find their own index among their
 * siblings. Designs and spots are separate tables that must list the portions in the same order:
 * lobe, top, side, inside.
 */
#include "content/earcare/decoration/bar.h"
#include "content/earcare/decoration/steps.h"
#include "content/kit/kit.h"
#include "earcare/decoration/ear_ring_controller.h"

namespace content::earcare {
namespace {

using namespace TrelvicNew;

constexpr float kBarHeight = 200;
constexpr Vec2 kDesignSize{124, 160};
constexpr float kDesignPitch = 117;
/// Over the markers and the tattoos.
constexpr int kEarringOrder = 12;

Sprite Jewel(const std::string& name) { return DecorationArt("jewels/" + name); }
/// One of the salon's long earrings, at the size of this scene's ears.
Sprite Pendant(const std::string& name) { return Sprite("gameplay/earrings/" + name).Scaled(4.4f); }

EarRingData Portion(const std::string& tab, const std::vector<Sprite>& designs) {
    return {DecorationArt("tabs/" + tab), designs, designs};
}

EarRingData Jewels(const std::string& tab, std::initializer_list<const char*> names) {
    std::vector<Sprite> designs;
    for (const char* name : names) designs.push_back(Jewel(name));
    return Portion(tab, designs);
}

EarRingItemsData WomensDesigns() {
    return {Ear::Female,
            {Portion("lobe", {Pendant("teardrop"), Pendant("pearls"), Pendant("cherries"), Pendant("heart"),
                              Pendant("stars"), Pendant("moon")}),
             Jewels("top", {"daisy", "heart", "star", "butterfly", "sunburst", "bow"}),
             Jewels("side", {"pearl_cuff", "twin_rings", "bead_cuff", "charm_cuff", "leaf_cuff", "ruby_cuff"}),
             Jewels("inside", {"diamond", "trio", "dewdrop", "ladybird", "moon", "crown"})}};
}

EarRingItemsData MensDesigns() {
    return {Ear::Male,
            {Portion("lobe", {Jewel("anchor"), Jewel("lightning"), Jewel("fang"), Jewel("rocket"), Pendant("feather"),
                              Jewel("guitar")}),
             Jewels("top", {"star", "pyramid", "football", "skull", "bolt", "shield"}),
             Jewels("side", {"gold_cuff", "chain_cuff", "twin_rings", "spike_cuff", "steel_cuff", "ruby_cuff"}),
             Jewels("inside", {"barbell", "diamond", "moon", "crown", "trio", "clover"})}};
}

/// How far, in pixels, the rim swells out between two of its points: along the top, and down the side.
Vec2 RimSwell(EarTypes ear) {
    switch (ear) {
        case EarTypes::GirlEar:
            return {14, 6};
        case EarTypes::BoyEar:
        case EarTypes::ClownEar:
            return {17, 9};
        case EarTypes::CoalMiningEar:
            return {16, 4};
        case EarTypes::MermaidEar:
            return {10, 10};
        case EarTypes::VampireEar:
            return {16, 2};
        case EarTypes::ElifEar:
        case EarTypes::JokerEar:
            break;
    }
    // The elf and the joker: a straight top, and a side that swells by 2 pixels.
    return {0, 2};
}

/// Three spots along the rim, clockwise. A cuff is turned to lie across it.
EarItems<EarRingSpot> AlongRim(Vec2 from, Vec2 to, float swell, bool across) {
    // The run from one point to the other, turned by a quarter and cut to length 1, points away
    // from the ear as long as the spots go clockwise. The two points must differ, since their
    // distance is the divisor.
    const Vec2 outwards = Rotated(to - from, 90) / (to - from).Length();
    const float angle = across ? std::atan2(outwards.y, outwards.x) * kDegreesPerRadian : 0;
    // Cuffs at the two ends turn to follow the curve: a swell of 9 gives 13.5 degrees more at the
    // first spot and 13.5 less at the last, while the middle one keeps the plain angle.
    const float fan = across ? swell * 1.5f : 0;
    return {{{from, 1, angle + fan, kEarringOrder},
             {Lerp(from, to, 0.5f) + outwards * swell * kPx, 1, angle, kEarringOrder},
             {to, 1, angle - fan, kEarringOrder}}};
}

// The first lobe spot is drawn one order above the second, smaller one, so its earring stays in
// front where the two overlap.
EarRingPortionData SpotsOf(const Client& client) {
    const Vec2 swell = RimSwell(client.type);
    // These are world units with y up, so the spot lies 76 pixels to the right of the canal and 30
    // above it.
    const Vec2 conch = client.Point("canal") + Vec2(76, 30) * kPx;
    return {client.type,
            {{{{client.Point("lobe") - Vec2(10, 0) * kPx, 1, 0, kEarringOrder + 1},
               {client.Point("lobe2"), 0.72f, 0, kEarringOrder}}},
             AlongRim(client.Point("rim1"), client.Point("rim2"), swell.x, false),
             AlongRim(client.Point("rim3"), client.Point("rim4"), swell.y, true),
             {{{client.Point("tragus"), 0.9f, 0, kEarringOrder}, {conch, 1, 0, kEarringOrder}}}}};
}

/// Each portion comes as near to the middle of the room above the bar as the head's picture allows.
EarRingCameraPositionData CameraPositionsFor(const EarRingPortionData& spots) {
    // The camera aims 2.4 units below the portion, which lifts the portion above the bar. A
    // portion centred on (2, 1) asks for (2, -1.4) and gets (1.6, -1.4), because kTravel ends at
    // 1.6.
    constexpr Rect kTravel{{-1.6, -4.2}, {1.6, 1.6}};
    constexpr Vec2 kAboveMiddle{0, 2.4};
    EarRingCameraPositionData data{spots.earName, {0, 0, -10}, {}};
    for (const auto& portion : spots.earItemsList) {
        // Half-way between the first and the last spot, so a portion must have at least one.
        const Vec3 middle = Lerp(portion.earRings.front().localPosition, portion.earRings.back().localPosition, 0.5f);
        data.earItemsList.push_back({{Vec3(kTravel.Clamp(middle.xy() - kAboveMiddle), -10)}});
    }
    return data;
}

GameObject& AddMarker(GameObject& parent) {
    GameObject& marker = parent.AddChild("Marker").SetActive(false);
    // The pulse scales this child and leaves the marker's own scale alone.
    GameObject& ring = marker.AddChild("Ring");
    ring.Add<SpriteRenderer>(Jewel("marker"));
    ring.Add<Animator>().AddState("Pulse", Clip(1).Loop().Size(ring, {{0, 0.9f}, {0.5f, 1.2f}, {1, 0.9f}}));
    return marker;
}

/// A twinkle for each earring that is put in at its object.
class Glint : public Component {
public:
    Handle<GameObject> spot;

    // An earring counts as new when the spot's last child is not the one remembered, so replacing
    // an earring sets off the twinkle as well. An empty spot is passed over.
    void OnUpdate() override {
        if (spot->ChildCount() == 0 || spot->Children().back() == _worn.get()) return;
        _worn = spot->Children().back();
        gameObject().SetPosition(_worn->Position()).Get<ParticleSystem>()->Play();
    }

private:
    Handle<GameObject> _worn;
};

void BuildSpots(GameObject& root, const Visit& visit) {
    auto& data = root.Add<EarRingDataController>();
    data.earRingPortionData = SpotsOf(visit);
    data.earRingCameraPositionData = CameraPositionsFor(data.earRingPortionData);

    // Parents and markers are filled in the order of the portions and their spots, so one pair of
    // indexes reaches a spot, its object and its marker.
    for (const auto& portion : data.earRingPortionData.earItemsList) {
        auto& parents = data.earRingParent.emplace_back().earRings;
        auto& markers = data.earRingIndication.emplace_back().earRings;
        for (std::size_t i = 0; i < portion.earRings.size(); ++i) {
            parents.push_back(root.AddChild("Spot"));
            markers.push_back(AddMarker(root));

            GameObject& glint = root.AddChild("Glint");
            glint.layer = kit::kNoPhotoLayer;
            glint.Add<ParticleSystem>(kit::InWorld(kit::Sparkle(), kViewSize), order::kSpray);
            glint.Add<Glint>().spot = parents.back();
        }
    }
}

/// The place of a new child among those that are staying.
int PlaceInRow(const GameObject& child) {
    // The child is already among its parent's children when this runs, hence the minus one.
    // Children marked for destruction may linger beside the new ones and are not counted: with six
    // doomed and three new, the third new one gets 2.
    return static_cast<int>(std::ranges::count(child.Parent()->Children(), false, &Object::IsDoomed)) - 1;
}

// 2.5 is the middle of the indexes 0 to 5, so six cards run evenly from -292.5 to 292.5.
Vec2 DesignPlace(int index) { return {(index - 2.5f) * kDesignPitch, 82}; }

void BuildTab(GameObject& object) {
    const int index = PlaceInRow(object);
    object.name = fmt::format("Portion {}", index);
    object.SetLocalPosition(TabPlace(index, kBarHeight));
    auto& tab = object.Add<TopEarRingSelection>();
    DressTab(tab, {});
    ButtonOf(tab).onClick.Add([&tab] { tab.OnButtonClicked(); });
}

void BuildDesign(GameObject& object) {
    const int index = PlaceInRow(object);
    object.name = fmt::format("Design {}", index);
    object.SetLocalPosition(DesignPlace(index));
    auto& design = object.Add<BottomEarRingSelection>();
    design.icon = DressOption(design, kDesignSize, {}, {100, 122});
    design.earRingRewardItemCheck = kit::AddItemLock(object);
    ButtonOf(design).onClick.Add([&design] { design.OnButtonClicked(); });
}

/// Points at the designs for as long as there is no Next button to point at.
class DesignHint : public Component {
public:
    Handle<GameObject> glove;

    void OnUpdate() override {
        constexpr float kPatience = 1.2f;
        const EarRingController& module = *EarRingController::Instance;
        // A touch, a moving bar or a Next button on show each set the wait back to 0, so the glove
        // appears only after 1.2 s of unbroken quiet.
        const bool busy = Input::PointerIsDown() || Tween::IsTweening(module.selection) ||
                          module.nextButton->IsLive() || module.nextButtonForSelection->IsLive();
        _idle = busy ? 0 : _idle + Time::Delta();
        glove->SetActive(_idle > kPatience);
    }

private:
    float _idle = 0;
};

void BuildPanel(GameObject& root, const Visit& visit) {
    GameObject& canvas = root.AddChild("Earring Panels");
    canvas.Add<Canvas>();
    GameObject& bar = AddBar(canvas, "Earring Bar", kBarHeight);

    auto& module = root.Add<EarRingController>();
    module.earRingItemsData = visit.male ? MensDesigns() : WomensDesigns();
    module.earType = module.earRingItemsData.earType;
    module.selection = bar;
    module.topSelectionParent = bar.AddChild("Portions");
    module.topSelectionTemplate = BuildTab;
    module.bottomSelectionParent = bar.AddChild("Designs");
    module.bottomSelectionTemplate = BuildDesign;
    // Both Next buttons stand on the same place, so they would cover each other if shown together.
    module.nextButtonForSelection = kit::AddNextButton(bar, {}, "Next Portion", NextPlace(kBarHeight));
    module.nextButton = kit::AddNextButton(bar, {}, "Earrings Done", NextPlace(kBarHeight));
    bar.Add<DesignHint>().glove = kit::AddTapHint(bar, "Design Hint", DesignPlace(1) + Vec2(10, 20));
}

}  // namespace

Step Earrings() { return {.name = "Earrings", .item = BuildSpots, .module = BuildPanel}; }

}  // namespace content::earcare
