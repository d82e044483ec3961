/*
 * Copies small surfaces into large textures and answers the page and rectangle to draw from. add()
 * asks the packer for a place, creates pages until that page number exists, then uploads the
 * picture with its border. The packer's page numbers index pages_, so a released page keeps its
 * slot with a null texture and is not filled again. used() stamps pages with frame numbers, which
 * release() reads to choose what to destroy.
 */
#include "platform/sdl/texture_atlas.h"

#include <algorithm>

namespace native {

std::optional<ShelfPacker::Place> ShelfPacker::place(int width, int height) {
    int w = width + 2 * border_, h = height + 2 * border_;
    if (width <= 0 || height <= 0 || w > size_ || h > size_) return std::nullopt;
    if (pages_ == 0) pages_ = 1;
    // With pages of 1024 and a border of 2, a 100 x 50 picture takes 104 x 54. Nine fill a shelf
    // up to 936; a tenth would end at 1040, so it opens a shelf at y 54.
    if (cursorX_ + w > size_) {  // next shelf
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
        cursorX_ = 0;
    }
    // Room left on the old page is given up. The size check above ensures that the picture fits an
    // empty page.
    if (shelfY_ + h > size_) {  // next page
        ++pages_;
        shelfY_ = shelfHeight_ = cursorX_ = 0;
    }
    Place p{pages_ - 1, cursorX_ + border_, shelfY_ + border_};
    cursorX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return p;
}

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, int pageSize, int border)
    : renderer_(renderer), size_(pageSize), border_(border), packer_(pageSize, border) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0) {
        // The packer is rebuilt because it must work with the same size as the textures; otherwise
        // places could lie outside a page.
        size_ = std::min({size_, info.max_texture_width, info.max_texture_height});
        packer_ = ShelfPacker(size_, border_);
    }
}

TextureAtlas::~TextureAtlas() {
    for (const Page& page : pages_)
        if (page.texture) SDL_DestroyTexture(page.texture);
}

std::size_t TextureAtlas::pages() const {
    return static_cast<std::size_t>(std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.texture; }));
}

void TextureAtlas::used(SDL_Texture* page, uint64_t frame) {
    for (Page& p : pages_)
        if (p.texture == page) p.usedAt = std::max(p.usedAt, frame);
}

void TextureAtlas::release(uint64_t frame, std::size_t spare, const std::function<void(SDL_Texture*)>& gone) {
    std::vector<Page*> idle;
    for (std::size_t i = 0; i + 1 < pages_.size(); ++i)  // the last page is being filled
        if (pages_[i].texture && pages_[i].usedAt < frame) idle.push_back(&pages_[i]);
    if (idle.size() <= spare) return;
    std::sort(idle.begin(), idle.end(), [](const Page* a, const Page* b) { return a->usedAt < b->usedAt; });
    // With five idle pages and a spare of 2, i runs from 0 to 2, so the three least recently used
    // go.
    for (std::size_t i = 0; i + spare < idle.size(); ++i) {
        gone(idle[i]->texture);
        SDL_DestroyTexture(idle[i]->texture);
        idle[i]->texture = nullptr;
    }
}

SDL_Texture* TextureAtlas::newPage() {
    SDL_Texture* page = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size_, size_);
    if (!page) return nullptr;
    // A new texture's contents are undefined, so the page is made transparent first.
    std::vector<uint32_t> clear(static_cast<std::size_t>(size_) * static_cast<std::size_t>(size_), 0);
    SDL_UpdateTexture(page, nullptr, clear.data(), size_ * 4);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(page, SDL_ScaleModeLinear);
    return page;
}

std::optional<AtlasSlot> TextureAtlas::add(SDL_Surface* picture) {
    if (!picture || picture->w > kLargest || picture->h > kLargest) return std::nullopt;
    auto place = packer_.place(picture->w, picture->h);
    if (!place) return std::nullopt;
    while (static_cast<int>(pages_.size()) <= place->page) {
        SDL_Texture* page = newPage();
        if (!page) return std::nullopt;
        pages_.push_back(Page{page, 0});
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return std::nullopt;
    // The picture with its border: edge pixels repeated outwards.
    int w = picture->w, h = picture->h, b = border_;
    int bw = w + 2 * b, bh = h + 2 * b;
    std::vector<uint32_t> block(static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh));
    SDL_LockSurface(argb);
    for (int y = 0; y < bh; ++y) {
        // Clamping repeats the edges: with a border of 2 and a width of 10, block columns 0 to 2
        // read column 0 and 11 to 13 read column 9.
        int sy = std::clamp(y - b, 0, h - 1);
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + sy * argb->pitch);
        for (int x = 0; x < bw; ++x) block[static_cast<std::size_t>(y) * static_cast<std::size_t>(bw) + static_cast<std::size_t>(x)] = row[std::clamp(x - b, 0, w - 1)];
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    // The place is the corner inside the border, so the upload starts one border further out.
    SDL_Rect area{place->x - b, place->y - b, bw, bh};
    SDL_Texture* page = pages_[static_cast<std::size_t>(place->page)].texture;
    if (SDL_UpdateTexture(page, &area, block.data(), bw * 4) != 0) return std::nullopt;
    return AtlasSlot{page, SDL_Rect{place->x, place->y, w, h}};
}

}  // namespace native
