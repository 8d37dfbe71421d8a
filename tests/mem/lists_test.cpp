/*
 * Pins down how the list treats indexes out of range, and how a reference-counted object survives
 * or dies when a deferred release is carried out.
 */
#include <gmock/gmock.h>

#include "mem/ref_counted.h"
#include "mem/value_list.h"

namespace kv {
namespace {

TEST(ValueList, IndexesOutsideTheListMeanItsEnd) {
    ValueList<int> list;
    EXPECT_EQ(list.getAt(0), 0);
    // The index is the second argument: 1 goes to the end, 2 to the end, 3 to the front, and
    // append makes it 3, 1, 2, 1.
    list.insertAt(1, 5);
    list.insertAt(2, -1);
    list.insertAt(3, 0);
    list.append(1);
    EXPECT_THAT(list.reversed(), testing::ElementsAre(1, 2, 1, 3));

    EXPECT_TRUE(list.removeValue(1));
    EXPECT_EQ(list.indexOf(1), 2);
    // Of 3, 2, 1, index 3 removes nothing and yields 0, while -1 removes the last element.
    EXPECT_EQ(list.removeAt(3), 0);
    EXPECT_EQ(list.removeAt(-1), 1);
    EXPECT_EQ(list.getAt(9), 2);
    EXPECT_EQ(list.getAt(-1), 2);
}

struct Tracked : virtual RefCounted {
    explicit Tracked(int& counter) : alive(++counter) {}
    ~Tracked() override { --alive; }
    int& alive;
};

TEST(RefCounted, ADeferredReleaseWaitsForTheTickAndCanBeTakenBack) {
    int alive = 0;
    auto* rescued = new Tracked(alive);
    rescued->releaseDeferred();
    (new Tracked(alive))->releaseDeferred();
    {
        // Taking a reference cancels the pending release, so releaseAll deletes just the other
        // object and the holder has the sole reference.
        const Ref<Tracked> holder(rescued);
        EXPECT_EQ(alive, 2);
        deferredDeleteList().releaseAll();
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(holder->refCount(), 1);
    }
    EXPECT_EQ(alive, 0);
}

}  // namespace
}  // namespace kv
