/*
 * Sets up what the whole teeth treatment shares, then has each step add its own part. The root,
 * smile and cover go into the treatment data first, so that the rules can reach them, and one
 * Surgery carries the scene, that data and the root through all the steps. The root and the smile
 * start inactive.
 */
#include "content/teethlips/teeth/teeth_part.h"

#include "content/teethlips/teeth/surgery.h"
#include "teethlips/lips/worms.h"

namespace content {
namespace {

using namespace teeth;

/// It never catches a touch: the reveal leaves it shown, and clear, over the last buttons.
void AddBlackCover(TeethTreatmentData& data) {
    GameObject& cover = AddHiddenGroup(kit::AddOverlay("Fade", 70), "Black Cover").SetRectSize(Screen::kSize);
    data.blackScreenObject = cover;
    data.blackImage = cover.Add<Image>(Sprite(), Color::Clear());
}

GameObject& AddSmile() {
    GameObject& smile = CreateObject("Smile").SetActive(false);
    AddSprite(smile, "Lips", Sprite("teeth/lips/smile"), InMouth({0, 30}), Order::kMouth);
    // The glints flash one after another within the 1.8-second loop, at 0.3, 0.8 and 1.3 seconds.
    // The last has shrunk again by 1.7, so a fourth at this spacing would need a longer clip.
    float flash = 0.3f;
    for (const Vec2 at : {Vec2(-110, -40), Vec2(150, -10), Vec2(30, -70)}) {
        GameObject& glint = AddSprite(smile, "Glint", Sprite("teeth/lips/glint"), InMouth(at), Order::kMark);
        glint.Add<Animator>().AddState(
            "Twinkle", Clip(1.8f).Loop().Size(glint, {{flash - 0.3f, 0.4f}, {flash, 1.3f}, {flash + 0.4f, 0.4f}}));
        flash += 0.5f;
    }
    return smile;
}

}  // namespace

void BuildTeeth(const MouthScene& scene) {
    TeethTreatmentData& data = scene.game.teethTreatmentData;
    const Surgery surgery{scene, data, CreateObject("Teeth Treatment").SetActive(false)};
    data.treatmentParent = surgery.root;
    data.smileLips = AddSmile();
    AddBlackCover(data);
    const MouthScene::ProgressBar bar = scene.AddProgressBar();
    data.tissueTeethData.loadingBar = bar.object;
    data.tissueTeethData.filBar = bar.fill;

    // The box is centred at y = -10 and 8 high, so its top edge lies at y = -6.
    GameObject& bin = CreateObject("Bin", {0, -10});
    bin.Add<BoxCollider>(Vec2(20, 8));
    bin.Add<BottomLipsDestroyWorms>();

    BuildInjection(surgery);
    BuildDirt(surgery);
    BuildInjuries(surgery);
    BuildBadTeeth(surgery);
    BuildGlueAndPolish(surgery);
    BuildBraces(surgery);
}

}  // namespace content
