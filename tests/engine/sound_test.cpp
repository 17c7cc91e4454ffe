#include "support/engine_test.h"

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
    LoadScene([] {});
    EXPECT_THAT(Audio::Audible(), IsEmpty());
    Audio::SetMuted(Bus::Music, false);
    EXPECT_THAT(Audio::Audible(), ElementsAre("music/menu"));
}

}  // namespace
