#pragma once
// Textures by key, the least recently drawn ones let go when the total passes a budget.
#include <SDL2/SDL.h>

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

namespace native {

// A texture, and how far it reaches beyond what it stands for on each side, in stage units
// (glows are larger than their pictures).
struct CachedTexture {
    SDL_Texture* texture = nullptr;
    float reachX = 0, reachY = 0;
    std::optional<SDL_Rect> source;  // part of the texture to draw; nothing = all of it
    bool shared = false;             // owned elsewhere (an atlas page): never destroyed here

    // A whole texture of its own (or nothing, to remember that nothing is drawn).
    static CachedTexture own(SDL_Texture* texture, float reachX = 0, float reachY = 0) {
        CachedTexture c;
        c.texture = texture;
        c.reachX = reachX;
        c.reachY = reachY;
        return c;
    }
};

class TextureCache {
public:
    explicit TextureCache(std::size_t budgetBytes = std::size_t{512} << 20) : budget_(budgetBytes) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The entry under `key`, marked as used in this frame; nullptr if absent.
    const CachedTexture* find(const std::string& key);
    // Takes ownership; the texture may be nullptr to remember that nothing is drawn.
    const CachedTexture* put(const std::string& key, CachedTexture texture);
    // Starts a frame: textures used in the last frame are never let go during this one.
    void beginFrame() { ++frame_; }
    // After a frame: lets go of what the last two frames did not draw while over budget.
    void trim();
    // Lets go of every key that starts with `prefix`.
    void dropPrefix(const std::string& prefix);
    // Lets go of every entry that draws from this texture (an atlas page going away).
    void dropTexture(SDL_Texture* texture);
    void clear();
    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        CachedTexture cached;
        std::size_t bytes;
        uint64_t frame;
        std::list<std::string>::iterator order;
    };
    void release(std::unordered_map<std::string, Entry>::iterator it);

    std::size_t budget_;
    std::size_t bytes_ = 0;
    uint64_t frame_ = 0;
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> order_;  // most recent first
};

}  // namespace native
