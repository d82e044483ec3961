// The texture cache: a byte budget, least recently drawn first out, never what is in use.
#include <gtest/gtest.h>

#include "platform/sdl/texture_cache.h"

namespace {

// Moves a cache through frames with beginFrame, where put and find both count as drawing an entry,
// then looks at which keys remain. The fixture's textures are all one size, so a budget can be
// read as a number of textures. The caches are locals of the test bodies, so they end before
// TearDown destroys the renderer their textures belong to.
class TextureCacheTest : public testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // A 16 x 16 texture: 1 KiB.
    native::CachedTexture texture() {
        return native::CachedTexture::own(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 16));
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(TextureCacheTest, LetsTheLeastRecentlyDrawnGoWhenOverBudget) {
    native::TextureCache cache(3 * 1024);
    for (const char* key : {"a", "b", "c"}) {
        cache.beginFrame();
        cache.put(key, texture());
    }
    cache.beginFrame();
    cache.beginFrame();
    ASSERT_NE(cache.find("a"), nullptr);  // a drawn again: b is now the oldest
    cache.beginFrame();
    cache.beginFrame();
    // The fourth texture makes 4 KiB against a budget of 3. The last draws were b in frame 2, c in
    // 3 and a in 5, so letting b go is enough.
    cache.put("d", texture());
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.bytes(), 3u * 1024);
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_NE(cache.find("a"), nullptr);
    EXPECT_NE(cache.find("c"), nullptr);
    EXPECT_NE(cache.find("d"), nullptr);
}

TEST_F(TextureCacheTest, KeepsEverythingTheFrameDrawsEvenOverBudget) {
    native::TextureCache cache(2 * 1024);
    cache.beginFrame();
    for (const char* key : {"a", "b", "c", "d"}) cache.put(key, texture());
    EXPECT_EQ(cache.size(), 4u);
    // The next frame draws only d; then the others may go.
    cache.beginFrame();
    // The result is ignored: the lookup itself marks d as drawn in this frame.
    cache.find("d");
    cache.beginFrame();
    cache.find("d");
    cache.put("e", texture());
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_NE(cache.find("d"), nullptr);
    EXPECT_NE(cache.find("e"), nullptr);
}

TEST_F(TextureCacheTest, RemembersWhatIsMissingAndReplacesByKey) {
    native::TextureCache cache;
    cache.put("missing", native::CachedTexture::own(nullptr));
    const native::CachedTexture* missing = cache.find("missing");
    // An entry with a null texture means known to be missing, while a null result means the key is
    // not held.
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->texture, nullptr);
    cache.put("x", texture());
    cache.put("x", texture());
    EXPECT_EQ(cache.size(), 2u);
    // The missing entry adds no bytes, and the second x takes the place of the first one's 1024.
    EXPECT_EQ(cache.bytes(), 1024u);
    cache.dropPrefix("mi");
    EXPECT_EQ(cache.find("missing"), nullptr);
    EXPECT_NE(cache.find("x"), nullptr);
}

TEST_F(TextureCacheTest, LetsGoAfterTheFrameOfWhatItDidNotDrawAndOfWhatDrawsFromAPageGone) {
    native::TextureCache cache(1024);
    cache.beginFrame();
    for (const char* key : {"a", "b", "c"}) cache.put(key, texture());
    cache.beginFrame();
    cache.find("c");
    cache.beginFrame();
    cache.find("c");
    cache.trim();
    EXPECT_EQ(cache.size(), 1u) << "over budget: only what the frame drew stays";
    EXPECT_NE(cache.find("c"), nullptr);

    SDL_Texture* page = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 16);
    native::CachedTexture packed;
    packed.texture = page;
    packed.shared = true;
    cache.put("small1", packed);
    cache.put("small2", packed);
    // Both entries draw from this page, so one call removes both. It comes before the page is
    // destroyed, so no entry is left pointing at a freed texture.
    cache.dropTexture(page);
    EXPECT_EQ(cache.find("small1"), nullptr);
    EXPECT_EQ(cache.find("small2"), nullptr);
    EXPECT_NE(cache.find("c"), nullptr);
    SDL_DestroyTexture(page);  // shared: the cache never destroys it
}

}  // namespace
