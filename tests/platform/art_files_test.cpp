// Where the rasters of a picture come from: the build's cache, or rasterized on first use.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/sdl/art_files.h"
#include "support/images.h"
#include "support/processes.h"

namespace {

namespace fs = std::filesystem;

TEST(ArtFiles, TheCacheMirrorsTheSourceTreeWithOneFilePerZoom) {
    native::ArtFiles art("/src/assets", "/cache", "/src");
    EXPECT_EQ(art.cachedPath("/src/assets/art/room2/drawer.svg"), "/cache/assets/art/room2/drawer.png");
    // Without a zoom the name stays plain, while zoom 1 adds "@1", so both sizes of a picture can
    // lie side by side.
    EXPECT_EQ(art.cachedPath("/src/assets/art/room2/drawer.svg", 1), "/cache/assets/art/room2/drawer@1.png");
    // A picture outside the source root has no relative path to mirror. Its cache name must still
    // depend on its folder, or two files called x.svg would overwrite each other.
    std::string elsewhere = art.cachedPath("/other/art/x.svg");
    EXPECT_EQ(elsewhere.rfind("/cache/elsewhere/", 0), 0u) << elsewhere;
    EXPECT_NE(elsewhere, art.cachedPath("/another/art/x.svg")) << "same name, other folder";
}

TEST(ArtFiles, TheBuildRasterizedTheGamesPicturesAtBothZooms) {
    native::ArtFiles art(std::string(ESCAPE_SOURCE_DIR) + "/tests/platform/fixtures/frontend");
    rt::ArtDef swatch{"frontend/swatch", "art/frontend/swatch.svg", 100, 100};
    for (int zoom : {2, 1}) {
        auto png = art.png(swatch, zoom);
        ASSERT_TRUE(png) << zoom;
        auto image = platform_tests::loadPng(*png);
        // The picture is 100 units wide, so zoom 2 must give 200 pixels and zoom 1 must give 100.
        EXPECT_EQ(image.width, 100 * zoom);
        EXPECT_TRUE(platform_tests::near(image.at(image.width / 2, image.height / 2), 0x30a050, 2));
    }
}

TEST(ArtFiles, APictureTheBuildDidNotSeeIsRasterizedOnFirstUseAndAgainWhenItChanges) {
    // Separate asset and cache folders mean the build's own rasters cannot satisfy this test.
    std::string assets = platform_tests::freshFolder("art_assets");
    std::string cache = platform_tests::freshFolder("art_cache");
    fs::create_directories(assets + "/art/new");
    // The stream is a temporary, so it is flushed and closed when the statement ends and the file
    // is complete before art.png reads it.
    auto write = [&](const char* fill) {
        std::ofstream(assets + "/art/new/dot.svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\"><rect width=\"40\" height=\"20\" fill=\""
            << fill << "\"/></svg>";
    };
    write("#ff0000");
    native::ArtFiles art(assets, cache, ESCAPE_SOURCE_DIR);
    rt::ArtDef dot{"new/dot", "art/new/dot.svg", 40, 20};
    auto png = art.png(dot);
    ASSERT_TRUE(png);
    auto first = platform_tests::loadPng(*png);
    // A call without a zoom rasterizes at 2, which makes 80 x 40 of the 40 x 20 picture; zoom 1
    // below keeps the width at 40.
    EXPECT_EQ(first.width, 80);
    EXPECT_EQ(first.height, 40);
    EXPECT_TRUE(platform_tests::near(first.at(10, 10), 0xff0000, 2));
    EXPECT_EQ(platform_tests::loadPng(*art.png(dot, 1)).width, 40);

    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a later modification time
    // The new colour is as long as the old one, so the file size stays the same and cannot reveal
    // the change. The same ArtFiles object is asked again, so a result it has already given must
    // not outlive its source.
    write("#0000ff");
    auto again = platform_tests::loadPng(*art.png(dot));
    EXPECT_TRUE(platform_tests::near(again.at(10, 10), 0x0000ff, 2)) << "the changed picture was not rasterized again";

    // A source that does not exist gives an empty result, not an exception.
    rt::ArtDef missing{"new/none", "art/new/none.svg", 10, 10};
    EXPECT_FALSE(art.png(missing));
}

}  // namespace
