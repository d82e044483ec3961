#pragma once
// Small pictures packed together into large textures (pages), so that a view's many
// little pieces draw from a few textures. Shelf packing; each picture keeps a border of
// its own edge pixels, so that filtering at its edges never picks up a neighbour.
// Pictures are packed in the order they are first drawn, so a screen's pictures share a
// few pages; pages the shown screen does not draw from are let go beyond a spare few
// (their pictures are packed anew when drawn again).
#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace native {

struct AtlasSlot {
    SDL_Texture* page = nullptr;
    SDL_Rect rect{};  // where the picture is in the page
};

// Where pictures go on pages of a given size (no textures; see TextureAtlas).
class ShelfPacker {
public:
    ShelfPacker(int pageSize, int border) : size_(pageSize), border_(border) {}
    // Page index and top-left corner of the picture (inside its border), or nothing if
    // the picture is larger than a page allows.
    struct Place {
        int page, x, y;
    };
    std::optional<Place> place(int width, int height);
    int pages() const { return pages_; }

private:
    int size_, border_;
    int pages_ = 0;
    int shelfY_ = 0, shelfHeight_ = 0, cursorX_ = 0;
};

class TextureAtlas {
public:
    static constexpr int kLargest = 512;  // pictures up to this size in pixels (each side) are packed

    TextureAtlas(SDL_Renderer* renderer, int pageSize = 1024, int border = 2);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Copies the picture into a page; nothing if it is too large to pack.
    std::optional<AtlasSlot> add(SDL_Surface* picture);
    // A frame draws from this page.
    void used(SDL_Texture* page, uint64_t frame);
    // Lets go of pages no frame drew from since `frame`, the least recently drawn first,
    // until at most `spare` such pages are left (never the page being filled); `gone` hears
    // of each page before it is destroyed.
    void release(uint64_t frame, std::size_t spare, const std::function<void(SDL_Texture*)>& gone);
    std::size_t pages() const;  // pages held now
    int pageSize() const { return size_; }

private:
    struct Page {
        SDL_Texture* texture = nullptr;  // nullptr once let go
        uint64_t usedAt = 0;
    };
    SDL_Texture* newPage();

    SDL_Renderer* renderer_;
    int size_, border_;
    ShelfPacker packer_;
    std::vector<Page> pages_;  // by the packer's page number
};

}  // namespace native
