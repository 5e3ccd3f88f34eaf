/*
 * Checks CheckFactoryMarker against TestData.ini. Factory mode comes on only when the file starts
 * with the exact marker text, followed by blanks or NULs. A trailing 'x' after 200 blanks still
 * counts. A missing file turns the mode off.
 */
#include "app/temp_folder.h"
#include "factory/factory_marker.h"

#include <gtest/gtest.h>

namespace krv::test {
namespace {

TEST(FactoryMarkerTest, OnlyTheExactMarkerTurnsFactoryModeOn) {
    const std::string marker(kFactoryMarkerText);
    const struct {
        const char* what;
        std::string contents;
        bool factory;
    } cases[] = {
        {"marker", marker, true},
        {"trailing blanks", marker + "   ", true},
        {"trailing NULs", marker + std::string(5, '\0'), true},
        {"marker after 128 bytes of it", marker + std::string(200, ' ') + "x", true},
        {"lower case", "krv660-factory-mode=1", false},
        {"line break", marker + "\r\n", false},
        {"leading blank", " " + marker, false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        AppState app;
        DataDocument document;
        // Both tuning blocks start non-zero, so the expectations below show that every call clears
        // them whether or not the marker matches.
        document.FactoryTestData[0] = 1;
        document.saved.testData[15] = 2;
        CheckFactoryMarker(folder.Write("TestData.ini", c.contents), app, document);
        EXPECT_EQ(app.FactoryMode, c.factory) << c.what;
        EXPECT_EQ(document.FactoryTestData, FactoryTestBlock{}) << c.what;
        EXPECT_EQ(document.saved.testData, FactoryTestBlock{}) << c.what;
    }
}

TEST(FactoryMarkerTest, AMissingMarkerFileMeansNoFactoryMode) {
    TempFolder folder;
    AppState app;
    app.FactoryMode = true;
    DataDocument document;
    CheckFactoryMarker(folder.Path() / "TestData.ini", app, document);
    EXPECT_FALSE(app.FactoryMode);
}

} // namespace
} // namespace krv::test
