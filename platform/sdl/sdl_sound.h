#pragma once
// Sound through SDL2_mixer. A sound asset is assets/sound/NAME.ogg. A sound played for
// ever is music: streamed from its file, one at a time; any other sound is decoded once
// and played on a free channel. Without an audio device the game runs silent.
#include <SDL2/SDL_mixer.h>

#include <map>
#include <string>

#include "runtime/services.h"

namespace native {

// SDL_mixer's extra repeats for the game's loop count (how many times it plays):
// 0 and 1 play once; 2147483647 is for ever (-1).
int mixerLoops(int loops);

class SdlSound : public rt::Sound {
public:
    explicit SdlSound(std::string soundDir);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    rt::ChannelId play(const std::string& asset, int loops) override;
    void stopAll() override;
    bool available() const { return open_; }
    bool musicPlaying() const { return open_ && Mix_PlayingMusic() != 0; }
    int channelsPlaying() const { return open_ ? Mix_Playing(-1) : 0; }

private:
    std::string fileOf(const std::string& asset) const;

    std::string dir_;
    bool open_ = false;
    Mix_Music* music_ = nullptr;
    std::string musicAsset_;
    std::map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace native
