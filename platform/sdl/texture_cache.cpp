/*
 * Holds textures in a map and their keys in a list ordered by last use. find() moves a key to the
 * front, put() adds one there and trims from the back. release() keeps map, list and byte total in
 * step for a single entry.
 */
#include "platform/sdl/texture_cache.h"

namespace native {

const CachedTexture* TextureCache::find(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.frame = frame_;
    // Splicing moves the node itself, so the iterator stored in the entry stays valid.
    order_.splice(order_.begin(), order_, it->second.order);
    return &it->second.cached;
}

const CachedTexture* TextureCache::put(const std::string& key, CachedTexture texture) {
    if (auto it = entries_.find(key); it != entries_.end()) release(it);
    std::size_t bytes = 0;
    // Only textures owned here weigh on the budget, at 4 bytes a pixel: 1024 x 1024 counts as 4
    // MiB.
    if (texture.texture && !texture.shared) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture.texture, nullptr, nullptr, &w, &h);
        bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    }
    order_.push_front(key);
    auto& entry = entries_[key];
    entry = Entry{texture, bytes, frame_, order_.begin()};
    bytes_ += bytes;
    trim();
    return &entry.cached;  // the entry just made is in use, so trimming kept it
}

void TextureCache::release(std::unordered_map<std::string, Entry>::iterator it) {
    if (it->second.cached.texture && !it->second.cached.shared) SDL_DestroyTexture(it->second.cached.texture);
    bytes_ -= it->second.bytes;
    order_.erase(it->second.order);
    entries_.erase(it);
}

void TextureCache::trim() {
    while (bytes_ > budget_ && !order_.empty()) {
        auto it = entries_.find(order_.back());
        // In frame 10, entries stamped 9 or 10 stay and 8 may go. The back has the oldest stamp,
        // so the search can stop here.
        if (it->second.frame + 1 >= frame_) return;  // everything left is in use
        release(it);
    }
}

void TextureCache::dropPrefix(const std::string& prefix) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (it->first.compare(0, prefix.size(), prefix) == 0) release(it);
        it = next;
    }
}

void TextureCache::dropTexture(SDL_Texture* texture) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (it->second.cached.texture == texture) release(it);
        it = next;
    }
}

void TextureCache::clear() {
    for (auto& [key, e] : entries_)
        if (e.cached.texture && !e.cached.shared) SDL_DestroyTexture(e.cached.texture);
    entries_.clear();
    order_.clear();
    bytes_ = 0;
}

}  // namespace native
