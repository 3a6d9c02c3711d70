/*
 * Checks that Options::Parse gives either the options of a command line or an Exit with a nonzero
 * status and a text without line breaks.
 */
#include "app/Options.h"

#include "support/GameTest.h"

namespace {

TEST(Options, AreReadFromTheCommandLine)
{
    // std::get throws if Parse refuses the line, which fails the test.
    const auto options =
        std::get<Options>(Options::Parse({"brimlow", "--size", "768x1024", "--data-dir", "/a/b"}));
    EXPECT_EQ(options.screenSize, QSize(768, 1024));
    EXPECT_EQ(options.dataFolder, "/a/b");
}

TEST(Options, ABadOneIsRefusedInOneLine)
{
    for (const char* line :
         {"--colour", "--size", "--size 0x0", "--size big", "--backend nowhere", "stray"}) {
        const auto exit = std::get<Options::Exit>(Options::Parse((QString("brimlow ") + line).split(' ')));
        EXPECT_NE(exit.status, 0) << line;
        EXPECT_FALSE(exit.text.contains('\n')) << line;
    }
}

} // namespace
