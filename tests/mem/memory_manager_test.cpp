/*
 * Checks pooled allocation, sharing, deferred freeing and simulated failures. Some tests use a
 * manager of their own; those with Block or Bitmap go through the global memoryManager(), whose
 * block count and failure hook outlast a test, so each must leave no blocks or hook behind.
 */
#include "mem/memory_manager.h"

#include <cstring>

#include <gtest/gtest.h>

#include "mem/block.h"
#include "picture/bitmap.h"

namespace kv {
namespace {

TEST(MemoryManager, ReusesTheLastFreedPoolBlockAndClearsItOnRequest) {
    MemoryManager manager;
    EXPECT_EQ(manager.alloc(0, Init::Zeroed), nullptr);
    void* first = manager.alloc(256, Init::Undefined);
    std::memset(first, 7, 256);
    manager.free(first);
    // The second free must not list the block twice, or two later requests could both receive it;
    // the last check looks for that.
    manager.free(first);

    EXPECT_NE(manager.alloc(257, Init::Zeroed), first);
    auto* again = static_cast<char*>(manager.alloc(256, Init::Zeroed));
    EXPECT_EQ(again, first);
    EXPECT_EQ(std::count(again, again + 256, 0), 256);
    EXPECT_NE(manager.alloc(1, Init::Zeroed), first);
}

TEST(MemoryManager, GoesToTheHeapWhenThePoolIsEmpty) {
    std::vector<Block<int>> blocks;
    for (int i = 0; i < 100'000; ++i) blocks.emplace_back(1)[0] = i;
    for (int i = 0; i < 100'000; ++i) ASSERT_EQ(blocks[i][0], i);
    blocks.clear();
    EXPECT_EQ(memoryManager().blockCount(), 0);
}

TEST(MemoryManager, ResizingKeepsTheContentsAndLeavesOtherHoldersAlone) {
    Block<> block(100);
    block[99] = 42;
    const Block<> shared = block;
    // Even the unchanged size 100 must part from the shared data. Growth is zero-filled, so 42
    // stays the one nonzero element.
    for (const int size : {100, 200, 300, 100'000}) {
        ASSERT_TRUE(block.resize(size));
        EXPECT_NE(block.data(), shared.data());
        EXPECT_EQ(block[99], 42);
        EXPECT_EQ(std::count(block.begin(), block.end(), 0), size - 1);
    }
    EXPECT_EQ(shared[99], 42);
    EXPECT_EQ(memoryManager().blockCount(), 2);
}

TEST(MemoryManager, ADeferredBlockOutlivesTheFlushOnlyIfItIsTakenAgain) {
    MemoryManager manager;
    int timerStarts = 0;
    manager.deferred.startTimer = [&] { ++timerStarts; };
    void* taken = manager.alloc(1000, Init::Zeroed);
    manager.freeLater(taken);
    // The timer is already running for the first block, so this one does not start it again. Only
    // after the flush does a deferred free start it a second time.
    manager.freeLater(manager.alloc(1000, Init::Zeroed));
    manager.addRef(taken);
    EXPECT_EQ(manager.blockCount(), 2);
    EXPECT_EQ(timerStarts, 1);

    manager.flushDeferred();
    EXPECT_EQ(manager.blockCount(), 1);
    manager.freeLater(taken);
    EXPECT_EQ(timerStarts, 2);
}

TEST(MemoryManager, ReportsEachFailureAndKeepsTheOldBlock) {
    int reports = 0;
    memoryManager().onOutOfMemory = [&] { ++reports; };
    EXPECT_FALSE(Bitmap::create(INT32_MAX, INT32_MAX, 24));
    EXPECT_EQ(reports, 1);

    // Counted from here: the block itself is allocation 1, the first resize is 2 and fails, and
    // the next resize succeeds.
    memoryManager().failAllocation(2);
    Block<> block(1000);
    EXPECT_FALSE(block.resize(2000));
    EXPECT_EQ(block.size(), 1000);
    EXPECT_TRUE(block.resize(2000));
    EXPECT_EQ(reports, 2);
    // The hook refers to a local counter, so it must not outlive this test.
    memoryManager().onOutOfMemory = nullptr;
}

}  // namespace
}  // namespace kv
