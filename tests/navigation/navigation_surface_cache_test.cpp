/*
 * Checks that a navigation surface built once is kept in a file and reused when the same ground
 * and boxes are asked for again. Surface builds or loads, lastWasKept tells which of the two the
 * latest call did, and FileFor gives the file for a layout, which the tests use to look for it or
 * damage it. Surfaces are judged by the walks they give, so a loaded one has to behave like a
 * built one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/navigation/NavigationSurfaceCache.h"
#include "support/TempDir.h"
#include "tests/navigation/PathChecks.h"

namespace {

using platform::NavBox;
using platform::NavigationSurfaceCache;
using platform::NavMeshPath;

const NavBox kGround{{0.f, 0.f, 0.f}, {100.f, 0.f, 100.f}};
const std::vector<NavBox> kPen{{{0.f, 0.f, 0.f}, {30.f, 4.f, 40.f}}};

// The walk from west to east round the pen, as a kept surface must give it too.
NavMeshPath WalkAcross(const platform::NavigationSurface& surface) {
    NavMeshPath path;
    // A fatal assertion cannot be used in a function that returns a value. After a failure an
    // empty path may be returned, which ExpectPathAvoids reports in turn.
    EXPECT_TRUE(surface.FindPath({-40.f, 0.f, 0.f}, {40.f, 0.f, 0.f}, path));
    return path;
}

TEST(NavigationSurfaceCache, ASecondStartTakesTheKeptSurfaceAndWalksTheSame) {
    testsupport::TempDir folder;
    // Nothing in the test creates the subfolder, so the file expected below also shows that the
    // cache makes it.
    NavigationSurfaceCache first(folder.path() / "cache");
    auto built = first.Surface(kGround, kPen);
    EXPECT_FALSE(first.lastWasKept());
    EXPECT_TRUE(std::filesystem::exists(first.FileFor(kGround, kPen, {})));

    // A new cache object on the same folder stands for the second start.
    NavigationSurfaceCache second(folder.path() / "cache");
    auto kept = second.Surface(kGround, kPen);
    EXPECT_TRUE(second.lastWasKept());
    EXPECT_EQ(kept->polygonCount(), built->polygonCount());
    const NavMeshPath a = WalkAcross(*built);
    const NavMeshPath b = WalkAcross(*kept);
    ASSERT_EQ(a.corners.size(), b.corners.size());
    // Corners are compared exactly, with no tolerance: loading must not change the walk at all.
    for (size_t i = 0; i < a.corners.size(); ++i) EXPECT_EQ(a.corners[i], b.corners[i]);
    navtest::ExpectPathAvoids(b, kPen);
}

TEST(NavigationSurfaceCache, AnotherLayoutIsKeptApart) {
    testsupport::TempDir folder;
    NavigationSurfaceCache cache(folder.path());
    const std::vector<NavBox> moved{{{10.f, 0.f, 0.f}, {30.f, 4.f, 40.f}}};
    // The pens differ just by 10 units in x, and that must be enough to give another file.
    EXPECT_NE(cache.FileFor(kGround, kPen, {}), cache.FileFor(kGround, moved, {}));
    cache.Surface(kGround, kPen);
    cache.Surface(kGround, moved);
    EXPECT_FALSE(cache.lastWasKept()) << "a moved pen must not reuse the old surface";
}

// A kept file that was cut short, flipped or replaced is built again, and the good surface replaces it.
TEST(NavigationSurfaceCache, ADamagedKeptSurfaceIsBuiltAgain) {
    // Lambdas without captures convert to the plain function pointer, and each edits the bytes in
    // place. Flipping one bit with 0x40 is sure to change the byte while the file keeps its
    // length, so a size check alone would not notice it.
    const struct {
        const char* label;
        void (*damage)(std::string&);
    } cases[] = {
        {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"a flipped byte in the data", [](std::string& bytes) { bytes[bytes.size() - 10] ^= 0x40; }},
        {"only a header", [](std::string& bytes) { bytes.resize(32); }},
        {"empty", [](std::string& bytes) { bytes.clear(); }},
        {"another file", [](std::string& bytes) { bytes = "not a surface at all"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        testsupport::TempDir folder;
        NavigationSurfaceCache cache(folder.path());
        cache.Surface(kGround, kPen);
        const auto file = cache.FileFor(kGround, kPen, {});
        std::string bytes;
        {
            // The enclosing block closes the reader before the same file is opened for writing.
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        c.damage(bytes);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the cache reads it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

        // The first call has to reject the file and build; the second, further down, has to find
        // what this one wrote.
        auto surface = cache.Surface(kGround, kPen);
        EXPECT_FALSE(cache.lastWasKept());
        navtest::ExpectPathAvoids(WalkAcross(*surface), kPen);
        cache.Surface(kGround, kPen);
        EXPECT_TRUE(cache.lastWasKept()) << "the rebuilt surface replaces the damaged one";
    }
}

TEST(NavigationSurfaceCache, AFolderThatCannotBeWrittenOnlyCostsTheBuild) {
    testsupport::TempDir folder;
    // A regular file already holds the path, so no folder can be made there and nothing can be
    // kept.
    const auto blocker = folder.Write("cache", "a file where the folder should be");
    NavigationSurfaceCache cache(blocker);
    auto surface = cache.Surface(kGround, kPen);
    ASSERT_NE(surface, nullptr);
    EXPECT_FALSE(cache.lastWasKept());
    navtest::ExpectPathAvoids(WalkAcross(*surface), kPen);
}

}  // namespace
