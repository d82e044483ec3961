// Sound through SDL_mixer on SDL's dummy audio device.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/sdl_sound.h"

namespace {

// Plays sounds through SdlSound without a real device and follows them by their channel ids and
// the counts of what is playing. The number of loops decides the path: an endless sound becomes
// the music stream, a counted one takes a mixer channel, and stopAll() must silence both. A play
// that did not start returns 0.
TEST(Sound, LoopCountsBecomeMixerRepeats) {
    struct Case {
        int loops, repeats;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {5, 4}, {rt::kLoopForever, -1}};
    // Loops count plays and repeats count the plays after the first, so 5 becomes 4. Zero gives 0
    // and not -1, which SDL_mixer would take as endless.
    for (const auto& c : cases) EXPECT_EQ(native::mixerLoops(c.loops), c.repeats) << c.loops;
}

class SoundOnDummyDevice : public testing::Test {
protected:
    // Must come before an SdlSound is made, since SDL reads the driver's name when it opens the
    // audio.
    void SetUp() override { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SoundOnDummyDevice, MusicPlaysForEverUntilEverythingStops) {
    native::SdlSound sound(std::string(ESCAPE_SOURCE_DIR) + "/assets/sound");
    ASSERT_TRUE(sound.available());
    EXPECT_NE(sound.play("bgSound", rt::kLoopForever), 0);
    EXPECT_TRUE(sound.musicPlaying());
    EXPECT_NE(sound.play("bgSound", rt::kLoopForever), 0);  // again: from its start, still one stream
    EXPECT_TRUE(sound.musicPlaying());
    sound.stopAll();
    EXPECT_FALSE(sound.musicPlaying());
    EXPECT_EQ(sound.channelsPlaying(), 0);
}

TEST_F(SoundOnDummyDevice, ASoundPlayedAFewTimesUsesAChannel) {
    native::SdlSound sound(std::string(ESCAPE_SOURCE_DIR) + "/assets/sound");
    ASSERT_TRUE(sound.available());
    // The same asset as the music, but played once, so it goes to a channel and musicPlaying()
    // stays false.
    EXPECT_GT(sound.play("bgSound", 1), 0);
    EXPECT_EQ(sound.channelsPlaying(), 1);
    EXPECT_FALSE(sound.musicPlaying());
    sound.stopAll();
    EXPECT_EQ(sound.channelsPlaying(), 0);
}

TEST_F(SoundOnDummyDevice, EffectsPlayOnFreeChannelsWhileTheMusicStreamsAndStopWithIt) {
    native::SdlSound sound(std::string(ESCAPE_SOURCE_DIR) + "/assets/sound");
    ASSERT_TRUE(sound.available());
    ASSERT_NE(sound.play("bgSound", rt::kLoopForever), 0);
    for (const char* effect : {"pickup", "unlock", "dial", "button", "door"})
        EXPECT_GT(sound.play(effect, 1), 0) << effect;
    rt::ChannelId first = sound.play("door", 1), second = sound.play("door", 1);
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second) << "the same effect twice at once, on two channels";
    EXPECT_TRUE(sound.musicPlaying()) << "the music streams on";
    // Only a lower bound, as an effect may end before it is counted.
    EXPECT_GE(sound.channelsPlaying(), 2);
    sound.stopAll();
    EXPECT_FALSE(sound.musicPlaying());
    EXPECT_EQ(sound.channelsPlaying(), 0);
}

TEST_F(SoundOnDummyDevice, UnknownOrOutsideAssetsAreNotPlayed) {
    native::SdlSound sound(std::string(ESCAPE_SOURCE_DIR) + "/assets/sound");
    // A path that climbs out of the sound folder and an absolute one are refused just as an
    // unknown name is.
    for (const char* asset : {"noSuchSound", "", "../sound/bgSound", "/etc/passwd"})
        EXPECT_EQ(sound.play(asset, 1), 0) << asset;
    EXPECT_EQ(sound.channelsPlaying(), 0);
}

}  // namespace
