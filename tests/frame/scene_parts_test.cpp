/*
 * Builds small scenes in code and checks single parts of the frame in them: sounds, fading dirt,
 * tool looks, touches, glove hints and the parts that follow the camera. Each of these tests makes
 * its own objects, then drives them with direct calls, simulated touches or advanced time, and
 * reads the result from the components. The array packer is tested on its own, with no engine.
 */
#include "content/kit/kit.h"
#include "frame/scene/array_compression.h"
#include "frame/scene/fitters.h"
#include "support/engine_test.h"

namespace {

namespace kit = content::kit;
using testing::ElementsAre;
using SceneParts = EngineTest;

void AddSoundPlayer() { CreateObject("Audio").Add<AudioManager>().sounds = kit::NamedSounds(); }

TEST_F(SceneParts, EveryNamedSoundHasAClipAndAnUnknownNameIsAnError) {
    LoadScene(AddSoundPlayer);
    // This handle is kept over the second LoadScene: the sound player must outlive its scene, and
    // the one that the new scene adds must be gone after a frame.
    const Handle<AudioManager> first = AudioManager::instance;
    for (const Sound& sound : first->sounds) EXPECT_GT(Audio::ClipLength(sound.clip), 0) << sound.name;

    AudioManager::Play("Water Shower");
    LoadScene([] {
        AddSoundPlayer();
        kit::AddEarSoundBank();
    });
    for (const auto& source : EarCategoryAudioManager::Instance->gameObject().GetAll<AudioSource>()) {
        EXPECT_GT(Audio::ClipLength(source->clip), 0);
    }
    Frame();
    EXPECT_EQ(FindComponents<AudioManager>(), std::vector{first});
    AudioManager::Play("button click");
    EXPECT_THAT(TakeErrors(), ElementsAre("Sound button click not found"));
    EXPECT_THAT(Audio::Audible(), ElementsAre("music/menu"));
}

TEST_F(SceneParts, DirtFadesOnSeventyOneContactsAndGoesOnTheNext) {
    GameObject &dirt = CreateObject("Dirt"), &tool = CreateObject("Tool");
    const auto& renderer = dirt.Add<SpriteRenderer>();
    auto& fading = dirt.Add<BaseFading>();
    // Dirt that has not moved is not being wiped, however long a tool rests on it.
    dirt.hasChanged = false;
    for (int contact = 0; contact < 100; ++contact) fading.ITriggerStay(dirt, tool);
    Advance(0.2);
    EXPECT_EQ(renderer.color.a, 1);
    EXPECT_FALSE(dirt.IsDoomed());
    dirt.SetLocalPosition({0.1f, 0, 0});
    // Each contact takes 0.01 of the alpha: 1 - 71 × 0.01 = 0.29. The 72nd dooms the dirt at once,
    // with no frame in between. The hundred contacts before the move count for nothing, and the
    // one move is enough for all those after it.
    for (int contact = 0; contact < 71; ++contact) fading.ITriggerStay(dirt, tool);
    Advance(0.2);
    EXPECT_NEAR(renderer.color.a, 0.29, 0.001);
    EXPECT_FALSE(dirt.IsDoomed());
    fading.ITriggerStay(dirt, tool);
    EXPECT_TRUE(dirt.IsDoomed());
}

TEST_F(SceneParts, ToolsWearTheChosenLookAndNumbersOutOfRangeReadAsZero) {
    GameObject& tweezer = CreateObject("Tweezer");
    const auto &arm = tweezer.Add<SpriteRenderer>(), &front = tweezer.AddChild("Tip").Add<SpriteRenderer>();
    const AssetList looks = kit::Looks(InventoryItems::Tweezer, {tweezer});
    // There are four looks, 0 to 3, so 4 and -1 both fall back to look 0. The object itself wears
    // assetSprite_2 and its child assetSprite_1.
    for (const auto& [stored, look] : {std::pair{2, 2}, {4, 0}, {-1, 0}}) {
        Store::SetInt("tweezer", stored);
        looks.Dress();
        EXPECT_EQ(arm.sprite, looks.asset[look].assetSprite_2);
        EXPECT_EQ(front.sprite, looks.asset[look].assetSprite_1);
    }
    for (const auto& [stored, level] : {std::pair{19, 19}, {20, 0}, {-1, 0}}) {
        Store::SetInt("Levels", stored);
        EXPECT_EQ(LevelData::EarCareLevel(), level);
    }
}

TEST_F(SceneParts, OnlyTheFirstFrameOfALoneTouchIsAClick) {
    kit::AddMainCamera();
    GameObject& brush = CreateObject("Brush");
    brush.Add<BoxCollider>();
    Press({360, 640});
    EXPECT_TRUE(Utility::isClicked_2D(brush));
    Frame();
    EXPECT_FALSE(Utility::isClicked_2D(brush));
    MoveTo({488, 640});
    // The screen's centre, 360, is x 0 in the world, and 128 pixels make a unit: (488 - 360) / 128
    // = 1.
    EXPECT_NEAR(Utility::getPositionVector2().x, 1, 0.001);
    // With a second finger down nothing counts as a click, and the position stays at its last
    // value, 1, though a finger moves to the corner.
    Press({360, 640}, 1);
    MoveTo({0, 0});
    EXPECT_FALSE(Utility::isClicked_2D(brush));
    EXPECT_NEAR(Utility::getPositionVector2().x, 1, 0.001);
}

TEST_F(SceneParts, AHintIsDrawnUprightAndAtOneSizeWhateverItStandsOn) {
    kit::AddMainCamera(2).gameObject().SetLocalAngle(20);
    GameObject& tool = CreateObject("Tool").SetLocalScale({-0.1, 0.1, 1}).SetLocalAngle(70);
    const Handle<kit::GloveHint> hint = kit::AddRubHint(tool, "Hint").SetActive(true).Get<kit::GloveHint>();
    Advance(0.5);
    const GameObject& glove = hint->glove->gameObject();
    // An offset of (100, -100) in the glove must come out on the screen as (92, -92): neither the
    // camera's turn nor the tool's turn, mirroring or scale may show in it.
    EXPECT_LT(Distance(ScreenPointOf(glove, {100, -100}) - ScreenPointOf(glove), Vec2(100, -100) * 0.92f), 1);
    EXPECT_LT(Distance(ScreenPointOf(glove), {360, 640}), 50);
}

TEST_F(SceneParts, FittersFollowTheCamera) {
    Handle<SpriteRenderer> backdrop;
    LoadScene([&] {
        kit::AddMainCamera(8).gameObject().Add<CameraAspectRatioScaler>().ReferenceResolution = {360, 1280};
        backdrop = CreateObject("Backdrop").Add<SpriteRenderer>(Sprite("kit/ui/white"));
        backdrop->gameObject().Add<FillScreen1>();
    });
    // A camera of size 8 sees 2 × 8 = 16 units of height, and 16 × 720 / 1280 = 9 of width.
    EXPECT_LT(Distance(backdrop->Bounds().Size(), {9, 16}), 0.001);
    Advance(10);
    EXPECT_LT(Distance(Camera::Main()->gameObject().Position(), {0.5, 0.5, -9.5}), 0.001);
}

TEST(ArrayCompression, RoundTripsAndRejectsDamage) {
    using Packer = HowToSaveLoadAnArrayWithCompression;
    const std::string text = "café " + std::string(100000, 'x');
    const std::string packed = Packer::Compress(text);
    EXPECT_TRUE(packed.starts_with("H4sI"));
    EXPECT_EQ(Packer::Decompress(packed), text);
    // Forty characters are ten whole base64 groups, so the text still decodes and it is the gzip
    // stream that ends too early.
    EXPECT_THROW(Packer::Decompress(packed.substr(0, 40)), std::runtime_error);
    EXPECT_EQ(Packer::loadAnArrayFromString(Packer::generateAStringFromAnArray()),
              Packer::Grid(200, std::vector<int>(200)));
}

}  // namespace
