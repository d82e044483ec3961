/*
 * Plays sounds over two paths of SDL_mixer: one that loops for ever goes to the single music
 * stream, the others to decoded chunks kept by asset name and played on channels. open_ is set
 * only when the device opened, and play, stopAll and the destructor do nothing without it.
 */
#include "platform/sdl/sdl_sound.h"

#include <SDL2/SDL.h>

#include <filesystem>
#include <iostream>

namespace native {

int mixerLoops(int loops) {
    // The mixer counts repeats after the first playing, so 3 becomes 2, while 1, 0 and negative
    // counts become 0.
    if (loops >= rt::kLoopForever) return -1;
    return loops > 1 ? loops - 1 : 0;
}

SdlSound::SdlSound(std::string soundDir) : dir_(std::move(soundDir)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        std::cerr << "no sound: " << Mix_GetError() << "\n";
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    // At most 16 chunks sound at once; with all channels busy, play returns 0.
    Mix_AllocateChannels(16);
    open_ = true;
}

SdlSound::~SdlSound() {
    if (!open_) return;
    // Playback is halted before the music and chunks are freed, and they are freed before the
    // mixer closes.
    stopAll();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlSound::fileOf(const std::string& asset) const {
    // Only plain names: a sound asset never reaches outside the sound folder.
    if (asset.empty() || asset.find('/') != std::string::npos || asset.find("..") != std::string::npos) return {};
    // An .ogg file wins over a .wav of the same name. The error_code form reports a file system
    // error as false instead of throwing.
    for (const char* ext : {".ogg", ".wav"}) {
        std::string file = dir_ + "/" + asset + ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return {};
}

rt::ChannelId SdlSound::play(const std::string& asset, int loops) {
    if (!open_) return 0;
    std::string file = fileOf(asset);
    if (file.empty()) {
        std::cerr << "no sound asset '" << asset << "' in " << dir_ << "\n";
        return 0;
    }
    if (loops >= rt::kLoopForever) {
        // The same music asked for again is restarted from the loaded stream, not loaded anew.
        if (musicAsset_ != asset) {
            if (music_) Mix_FreeMusic(music_);
            music_ = Mix_LoadMUS(file.c_str());
            // After a failed load the name is cleared, so the next request tries the file again.
            musicAsset_ = music_ ? asset : "";
        }
        if (!music_ || Mix_PlayMusic(music_, -1) != 0) {
            std::cerr << "cannot play " << file << ": " << Mix_GetError() << "\n";
            return 0;
        }
        return 1000;  // the music stream
    }
    // The reference points into the map, so a loaded chunk is kept for later calls; a failed load
    // leaves null there and is tried again.
    Mix_Chunk*& chunk = chunks_[asset];
    if (!chunk) chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        std::cerr << "cannot load " << file << ": " << Mix_GetError() << "\n";
        return 0;
    }
    int channel = Mix_PlayChannel(-1, chunk, mixerLoops(loops));
    // Channels are shifted up by one because 0 means nothing is playing. The results run from 1 to
    // 16, clear of the music's 1000.
    return channel < 0 ? 0 : channel + 1;
}

void SdlSound::stopAll() {
    if (!open_) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
}

}  // namespace native
