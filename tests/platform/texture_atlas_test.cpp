// Packing small pictures into pages: no overlaps, borders of edge pixels, new pages when full.
#include <gtest/gtest.h>

#include "platform/sdl/texture_atlas.h"

namespace {

// Checks packing first as bare arithmetic on rectangles, then with real textures drawn by SDL's
// software renderer into a surface whose pixels can be read back. The atlas tests add surfaces and
// keep the returned slots, whose page pointers serve either to draw or to tell the atlas in which
// frame a page was last drawn. Release decides from those frame numbers which pages go. Each atlas
// lives in an inner block so that it ends before its renderer.
bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    // The comparisons are strict, so rectangles that only touch are apart: one ending at x = 104
    // and one starting there do not overlap.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(ShelfPacker, PlacesPicturesApartWithTheirBordersInsideThePage) {
    native::ShelfPacker packer(256, 2);
    struct Placed {
        int page;
        SDL_Rect withBorder;
    };
    std::vector<Placed> placed;
    int sizes[][2] = {{100, 40}, {60, 60}, {120, 10}, {30, 200}, {250, 20}, {90, 90}, {252, 252}, {5, 5}, {80, 120}};
    for (auto& s : sizes) {
        auto p = packer.place(s[0], s[1]);
        ASSERT_TRUE(p) << s[0] << "x" << s[1];
        // The placed corner is the picture's own, so the border of 2 comes off the corner and is
        // added twice to the size: 100 x 40 takes up 104 x 44.
        SDL_Rect r{p->x - 2, p->y - 2, s[0] + 4, s[1] + 4};
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.w, 256);
        EXPECT_LE(r.y + r.h, 256);
        for (const auto& other : placed) {
            // Pages have separate coordinates, so equal positions on different pages are no clash.
            if (other.page == p->page) {
                EXPECT_FALSE(overlap(r, other.withBorder)) << s[0] << "x" << s[1];
            }
        }
        placed.push_back({p->page, r});
    }
    EXPECT_GE(packer.pages(), 2) << "a 252 x 252 picture needs a page of its own";
    // 253 + 2 * 2 = 257, one more than the page, while the 252 above just fits.
    EXPECT_FALSE(packer.place(253, 10)) << "with its border it is wider than a page";
    EXPECT_FALSE(packer.place(0, 10));
}

TEST(TextureAtlas, DrawsEachPictureFromItsPlaceWithItsEdgesRepeatedAround) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        native::TextureAtlas atlas(renderer, 64, 2);
        std::vector<native::AtlasSlot> slots;
        for (uint32_t colour : {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu}) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 12, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(s, nullptr, colour);
            auto slot = atlas.add(s);
            // The surface goes at once: the slot has to stay drawable without it.
            SDL_FreeSurface(s);
            ASSERT_TRUE(slot);
            slots.push_back(*slot);
        }
        EXPECT_EQ(atlas.pages(), 1u);
        // The whole page drawn 1:1: each picture where its slot says, its colour also in its
        // border, and the pages' other pixels transparent.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        // Without blending the page's own alpha reaches the target, so an unpainted pixel reads
        // back as 0.
        SDL_SetTextureBlendMode(slots[0].page, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, slots[0].page, nullptr, nullptr);
        auto pixel = [&](int x, int y) {
            return *reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + y * target->pitch + x * 4);
        };
        uint32_t expected[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const SDL_Rect& r = slots[i].rect;
            EXPECT_EQ(pixel(r.x, r.y), expected[i]);
            EXPECT_EQ(pixel(r.x + r.w - 1, r.y + r.h - 1), expected[i]);
            EXPECT_EQ(pixel(r.x - 2, r.y - 2), expected[i]) << "border";
            // For a picture 16 wide at x = 2 the last column is 17, and this reads column 19, the
            // outer of the two border columns.
            EXPECT_EQ(pixel(r.x + r.w + 1, r.y + r.h + 1), expected[i]) << "border";
        }
        EXPECT_EQ(pixel(63, 63), 0u);
        SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, native::TextureAtlas::kLargest + 1, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        EXPECT_FALSE(atlas.add(big)) << "large pictures get textures of their own";
        SDL_FreeSurface(big);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace

namespace {

TEST(TextureAtlas, LetsGoOfPagesNoFrameDrawsFromBeyondASpareFewButNeverThePageBeingFilled) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        // 60 x 60 pictures on 64 x 64 pages: one a page.
        native::TextureAtlas atlas(renderer, 64, 2);
        SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 60, 60, 32, SDL_PIXELFORMAT_ARGB8888);
        std::vector<SDL_Texture*> pages;
        for (int i = 0; i < 5; ++i) {
            auto slot = atlas.add(picture);
            ASSERT_TRUE(slot);
            pages.push_back(slot->page);
        }
        ASSERT_EQ(atlas.pages(), 5u);
        // Frame 3 draws from pages 1 and 3; pages 0 and 2 were drawn from longer ago (0 the
        // longest), page 4 is the one being filled.
        atlas.used(pages[0], 1);
        atlas.used(pages[2], 2);
        atlas.used(pages[1], 3);
        atlas.used(pages[3], 3);
        std::vector<SDL_Texture*> gone;
        auto hear = [&](SDL_Texture* page) { gone.push_back(page); };
        // Pages 0 and 2 are idle in frame 3 and one idle page may stay: page 2, drawn in frame 2,
        // outlasts page 0, drawn in frame 1. Page 4 was never marked as drawn, yet it neither goes
        // nor takes the spare place.
        atlas.release(3, 1, hear);
        EXPECT_EQ(gone, (std::vector<SDL_Texture*>{pages[0]})) << "one spare page kept: the most recently drawn";
        EXPECT_EQ(atlas.pages(), 4u);
        atlas.release(3, 0, hear);
        EXPECT_EQ(gone, (std::vector<SDL_Texture*>{pages[0], pages[2]}));
        atlas.release(4, 0, hear);
        EXPECT_EQ(gone.size(), 4u) << "pages 1 and 3 go too once a frame does not draw from them";
        EXPECT_EQ(atlas.pages(), 1u) << "the page being filled stays";
        // The page that stayed is full, 60 + 4 = 64 each way, so this picture needs a new one.
        EXPECT_TRUE(atlas.add(picture)) << "packing goes on after pages went";
        SDL_FreeSurface(picture);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
