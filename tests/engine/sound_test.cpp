/*
 * Plays clips through audio sources and checks what can be heard as time passes, buses are muted
 * and scenes change. A second fixture runs the engine on an asset folder of its own, where damaged
 * clips lie beside one good one, and checks the errors they cause.
 */
#include <fstream>
#include <random>

#include "support/engine_test.h"
#include "support/scratch_folder.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Sound = EngineTest;

TEST_F(Sound, AnEffectEndsByItselfAndAnUnknownClipIsAnError) {
    auto& source = CreateObject("speaker").Add<AudioSource>("effects/pop");
    source.Play();
    Advance(Audio::ClipLength("effects/pop") / 2);
    EXPECT_TRUE(source.IsPlaying());
    Advance(Audio::ClipLength("effects/pop"));
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot("effects/no_such_clip");
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Sound, BusesMuteApartAndOnlyMusicLoopsOnIntoTheNextScene) {
    GameObject& speaker = CreateObject("speaker");
    speaker.MakePersistent();
    speaker.Add<AudioSource>("effects/pop", true).Play();
    speaker.Add<AudioSource>("music/menu", true, Bus::Music).Play();
    Advance(5);
    Audio::SetMuted(Bus::Music, true);
    EXPECT_THAT(Audio::Audible(), ElementsAre("effects/pop"));
    // The effect stops here although its object persists. Music is muted at this point, so only
    // unmuting it shows that it looped on, with no new call of Play.
    LoadScene([] {});
    EXPECT_THAT(Audio::Audible(), IsEmpty());
    Audio::SetMuted(Bus::Music, false);
    EXPECT_THAT(Audio::Audible(), ElementsAre("music/menu"));
}

}  // namespace

namespace {

/// The built sounds and pictures, but for a few damaged clips of the test's own beside them.
class DamagedSound : public EngineTest {
protected:
    // Assets() has to be static: it runs before the base class is constructed, when no member
    // exists yet.
    DamagedSound() : EngineTest(Assets()) {}

    static EngineOptions Assets() {
        static const ScratchFolder folder;
        const auto built = DefaultAssetFolder();
        // The folder is shared by all tests of the process, so from the second on the links
        // already exist. This takes that error, which would otherwise be thrown.
        std::error_code again;
        for (const char* kind : {"art", "fonts"})
            std::filesystem::create_directory_symlink(built / kind, folder / kind, again);
        std::filesystem::create_directories(folder / "sound/effects");
        std::ifstream wav(built / "sound/effects/pop.wav", std::ios::binary);
        const std::string good{std::istreambuf_iterator<char>(wav), {}};
        // A fixed seed gives the same noise in every run.
        std::mt19937 random(7);
        std::string noise(5000, '\0');
        for (char& byte : noise) byte = static_cast<char>(random());
        // The first 12 bytes of a WAV are its RIFF header, so the noise starts where the chunks
        // should. In the plain layout 36 bytes end just before the chunk with the samples.
        for (const auto& [name, bytes] : std::initializer_list<std::pair<const char*, std::string>>{
                 {"pop", good},
                 {"noise_after_header", good.substr(0, 12) + noise},
                 {"cut_short", good.substr(0, good.size() / 2)},
                 {"no_samples", good.substr(0, 36)},
                 {"not_a_wav", noise},
                 {"empty", ""}}) {
            std::ofstream(folder / "sound/effects" / (std::string(name) + ".wav"), std::ios::binary) << bytes;
        }
        return {.assetFolder = folder.Path()};
    }
};

TEST_F(DamagedSound, AClipThatCannotBeDecodedIsOneErrorNamingItAndPlaysNothing) {
    auto& source = CreateObject("speaker").Add<AudioSource>("effects/pop");
    for (const char* clip : {"noise_after_header", "cut_short", "no_samples", "not_a_wav", "empty"}) {
        SCOPED_TRACE(clip);
        source.clip = fmt::format("effects/{}", clip);
        source.Play();
        // The second try must stay silent: one error for each clip, not for each call.
        source.Play();
        EXPECT_FALSE(source.IsPlaying());
        const auto errors = TakeErrors();
        ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
        EXPECT_THAT(errors[0], testing::HasSubstr(fmt::format("{}.wav is damaged", clip)));
    }
    // The same source still works after all the failures.
    source.clip = "effects/pop";
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
