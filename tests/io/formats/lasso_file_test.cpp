/*
 * Checks how lasso paths are stored and which files are refused. A file is a signature of 20
 * characters, two 32-bit numbers (the count of points plus one, and the room for points), then a
 * pair of coordinates per point, low bytes first.
 */
#include "io/formats/lasso_file.h"

#include <climits>

#include "picture/lasso.h"
#include "platform/files.h"
#include "support/points.h"
#include "support/scratch_directory.h"

namespace kv {
namespace {

using test::Points;
using test::pointsOf;

std::string fileOf(std::initializer_list<int> numbers) {
    std::string bytes = "KESTROVANE_LASSO_100";
    for (const int number : numbers) {
        for (int shift = 0; shift < 32; shift += 8) bytes += char(number >> shift);
    }
    return bytes;
}

class LassoFile : public testing::Test {
protected:
    std::optional<PointList> read(const std::string& bytes) const {
        // The temporary that owns the stream lives until the whole expression is done, so the file
        // is still open while it is read.
        return readLassoFile(openForReading(directory.write("in.las", bytes)).get());
    }

    std::string written(const PointList& path) const {
        FileReplacement file(directory / "out.las");
        EXPECT_TRUE(writeLassoFile(file.stream(), path) && file.commit());
        return directory.read("out.las");
    }

    test::ScratchDirectory directory;
};

TEST_F(LassoFile, RecordsThePointsAndTheRoomTheyHad) {
    Lasso lasso;
    lasso.addPoint({258, 3}, {1000, 1000});
    EXPECT_EQ(written(lasso.path()), fileOf({2, 10000, 258, 3}));
    lasso.setCircle(3000, {});
    EXPECT_EQ(written(lasso.path()).substr(0, 28), fileOf({12002, 12100}));
    EXPECT_EQ(written({}), fileOf({1, 1}));
}

TEST_F(LassoFile, LoadsSubPathsAndIgnoresAnIncompleteRecord) {
    const PointList path = read(fileOf({4, 10000, -1'000'000, 1'000'000, INT_MIN, INT_MIN, 5, 6, 7})).value();
    EXPECT_EQ(pointsOf(path), (Points{{-1'000'000, 1'000'000}, kSeparator, {5, 6}}));
    EXPECT_EQ(path.capacity(), 3);
    EXPECT_TRUE(read(fileOf({1, 1})).value().empty());
}

TEST_F(LassoFile, RefusesWhatIsDamagedOrUnsafe) {
    // After the damaged signatures come a count that stands for one point where two follow, absurd
    // counts, and room for fewer than the count. Then a separator before any point, half a
    // separator, and coordinates just beyond the 1'000'000 that the test above accepts.
    const std::string files[] = {
        "",
        fileOf({}),
        "k" + fileOf({2, 2, 0, 0}).substr(1),
        fileOf({2, 9, 0, 0, 1, 1}),
        fileOf({INT_MAX, INT_MAX, 0, 0}),
        fileOf({INT_MIN, 0}),
        fileOf({2, 1, 0, 0}),
        fileOf({3, 3, INT_MIN, INT_MIN, 0, 0}),
        fileOf({3, 3, 0, 0, INT_MIN, 0}),
        fileOf({2, 2, 1'000'001, 0}),
        fileOf({2, 2, 0, -1'000'001}),
    };
    for (const std::string& file : files) EXPECT_FALSE(read(file)) << &file - files;

    // This file is valid, so the failed allocation alone makes the read return nothing.
    memoryManager().failAllocation(1);
    EXPECT_FALSE(read(fileOf({2, 2, 0, 0})));
}

}  // namespace
}  // namespace kv
