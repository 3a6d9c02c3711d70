/*
 * Starts a backend on the shipped content and downloads the picture of every pattern that the
 * albums list, and of pattern 33. The size in each picture is then checked against the pattern's
 * width and height.
 */
#include "BackendFixture.h"
#include "support/BuildPaths.h"

namespace Server::Testing {
namespace {

// The width or height in a PNG's header.
int PngSide(const std::string& png, std::size_t offset)
{
    int side = 0;
    for (const char byte : png.substr(offset, 4))
        side = side * 256 + static_cast<unsigned char>(byte);
    return side;
}

TEST(ShippedContent, EveryPatternHasAPictureThatTheBuilderSamplesExactly)
{
    const TemporaryFolder folder;
    const LocalBackend backend({.dataDir = folder / "data", .contentDir = ContentFolder()});
    Client client{backend.Port()};
    client.LogIn("device");

    Json ids = Json::array({33});
    for (const Json& album : client.Event("GetCategories")["/scriptData/albums"])
        ids.insert(ids.end(), album["PatternsId"].begin(), album["PatternsId"].end());
    const Json metas = client.Event("GetActivePatterns", {{"patternsIds", ids}})["/scriptData/patternsMeta"];
    ASSERT_EQ(metas.size(), ids.size());

    for (const Json& meta : metas) {
        const std::string id = meta["PatternId"].dump();
        SCOPED_TRACE(id);
        const std::string url = client.Get("/downloadables/" + id)["/url"];
        const std::string png = client.Get(url.substr(backend.Url().size())).body;
        ASSERT_TRUE(png.starts_with("\x89PNG"));
        // Whole division drops the one extra pixel: for a width of 40, a picture 121 wide gives
        // scale 3, and 3 * 40 + 1 is 121 again.
        const int scale = PngSide(png, 16) / meta["Width"].get<int>();
        EXPECT_GE(scale, 3);
        EXPECT_EQ(PngSide(png, 16), scale * meta["Width"].get<int>() + 1);
        EXPECT_EQ(PngSide(png, 20), scale * meta["Height"].get<int>() + 1);
    }
    EXPECT_EQ(client.Event("GetDaily", {{"doubleReward", 0}})["/scriptData/result"], true);
}

} // namespace
} // namespace Server::Testing
