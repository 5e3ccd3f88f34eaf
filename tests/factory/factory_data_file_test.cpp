/*
 * Checks that the sixteen factory tuning bytes travel in a .ted file beside the .dat file. In
 * factory mode a save writes them and an open reads them back; outside factory mode neither step
 * touches a .ted file.
 */
#include "files/data_fixture.h"

#include "files/data_file.h"
#include "files/saved_copy.h"

#include <gtest/gtest.h>

namespace krv::test {
namespace {

class FactoryDataFileTest : public DataFixture, public ::testing::Test {
protected:
    FactoryDataFileTest() {
        // Byte i holds 0xA0 + i, so each byte shows its position: byte 2 is 0xA2 and byte 15 is
        // 0xAF.
        for (std::size_t i = 0; i < document.FactoryTestData.size(); ++i)
            document.FactoryTestData[i] = static_cast<std::uint8_t>(0xA0 + i);
    }
};

TEST_F(FactoryDataFileTest, FactoryModeKeepsTheTuningBytesBesideTheDataFile) {
    app.FactoryMode = true;
    const auto file = folder.Path() / "radio.dat";
    ASSERT_TRUE(SaveDataFile(Context(), file));
    const std::string ted = folder.Read("radio.ted");
    ASSERT_EQ(ted.size(), 16u);
    EXPECT_EQ(static_cast<std::uint8_t>(ted[15]), 0xAF);
    EXPECT_EQ(document.LastTestDataPath, folder.Path() / "radio.ted");

    // Zeroed bytes differ from what was saved, so the document reads as modified until the open
    // restores 0xA2 and clears that state.
    document.FactoryTestData.fill(0);
    EXPECT_TRUE(IsDataModified(Context()));
    ASSERT_TRUE(OpenDataFile(Context(), file));
    EXPECT_EQ(document.FactoryTestData[2], 0xA2);
    EXPECT_FALSE(IsDataModified(Context()));
}

TEST_F(FactoryDataFileTest, OutsideFactoryModeTheTuningBytesStayOutOfFiles) {
    const auto file = folder.Path() / "radio.dat";
    ASSERT_TRUE(SaveDataFile(Context(), file));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "radio.ted"));

    folder.Write("radio.ted", std::string(16, '\x5A'));
    ASSERT_TRUE(OpenDataFile(Context(), file));
    // The hand-written 0x5A bytes are ignored, so the constructor's 0xA0 survives the open.
    EXPECT_EQ(document.FactoryTestData[0], 0xA0);
}

} // namespace
} // namespace krv::test
