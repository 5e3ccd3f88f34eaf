// The band list of the model and embedded information windows.

#include "editing/band_list.h"

#include <gtest/gtest.h>

namespace krv {
namespace {

TEST(BandListTest, HoldsFourGroupsOfEight) {
    const TextList bands = BandList();
    ASSERT_EQ(bands.size(), 32u);
    EXPECT_EQ(bands[3], bands[7]);
    EXPECT_EQ(bands[25], "Rx(400 - 489.995 MHz) Tx(400 - 489.995 MHz)");
    for (int position = 0; position < 32; ++position)
        EXPECT_EQ(BandListPosition(BandListCode(position)), position);
}

TEST(BandListTest, CodesAndPositions) {
    const std::pair<int, int> codesAndPositions[] = {{0, 0}, {7, 7}, {16, 8}, {49, 25}, {55, 31}};
    for (const auto& [code, position] : codesAndPositions) {
        EXPECT_EQ(BandListPosition(code), position);
        EXPECT_EQ(BandListCode(position), code);
    }
    // Low four bits of 8 or more land on the next group's positions.
    EXPECT_EQ(BandListPosition(15), 15);
    EXPECT_EQ(BandListCode(15), 23);
    EXPECT_EQ(BandListPosition(56), 32); // past the end of the list
}

} // namespace
} // namespace krv
