// The hand-over block of a program started from nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "lib/program/handoverblock.h"

namespace gs {
namespace {

struct Block {
    int16_t returnFlag;
    uint8_t bytes[70000];
};

TEST(HandOver, AProgramStartedFromTheShellFindsAnEmptyBlockThatStaysPut) {
    Block& block = handOverBlock<Block>();
    EXPECT_FALSE(handOverInherited());
    EXPECT_EQ(block.returnFlag, 0);
    EXPECT_TRUE(std::all_of(std::begin(block.bytes), std::end(block.bytes),
                            [](uint8_t b) { return b == 0; }));
    block.returnFlag = 1;
    block.bytes[69999] = 7;
    // Later looks see the same block.
    EXPECT_EQ(&handOverBlock<Block>(), &block);
    EXPECT_EQ(handOverBytes(sizeof(Block)).size(), sizeof(Block));
    EXPECT_EQ(handOverBlock<Block>().bytes[69999], 7);
}

}  // namespace
}  // namespace gs
