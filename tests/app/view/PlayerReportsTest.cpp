/*
 * Runs a whole player for a set number of frames and checks the text that PlayerReports writes
 * along the way. Reports does the run and returns everything written, and Count tells how often a
 * phrase occurs in it.
 */
#include "app/view/PlayerReports.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/core/Player.h"
#include "engine/core/Log.h"
#include "support/TemporaryFolder.h"
#include "support/framework/dialog/LeaveOutConsentDialog.h"

namespace {

// Runs a player for `frames` with the reports written to a temporary file; returns the text.
std::string Reports(bool status, bool layout, int frames) {
    // Declared outside the player's block so that the data folder outlives the player using it.
    testing_support::TemporaryFolder folder;
    app::PlayerOptions options;
    options.dataDir = folder.Path();
    options.frames = frames;
    options.status = status;
    options.layout = layout;
    std::FILE* out = std::tmpfile();
    {
        // The block ends the reports and then the player before the file is rewound and read.
        app::Player player(options);
        engine::Log::SetSink([](const engine::LogLine&) {});
        testing_support::LeaveOutConsentDialog();
        app::PlayerReports reports(options, out);
        player.SetAfterFrame([&] { reports.AfterFrame(); });
        player.Run();
        // Writes the closing status, which a run shorter than a second depends on.
        reports.Finish();
    }
    std::string text;
    std::rewind(out);
    // The character is kept in an int so that EOF stays distinct from every byte value.
    for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
    std::fclose(out);
    return text;
}

std::size_t Count(const std::string& text, const std::string& word) {
    std::size_t count = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
    return count;
}

TEST(PlayerReportsTest, StatusEachWholeSecondAndOnceAtTheEnd) {
    // 210 frames at 60 a second are 3.5 seconds: a status at 1, 2 and 3, and the closing one, make
    // four.
    const std::string text = Reports(true, false, 3 * 60 + 30);
    EXPECT_EQ(Count(text, "status t="), 4u) << text;
    EXPECT_NE(text.find("status t=1 gold=50 [50.000] gems=10"), std::string::npos) << text;
    EXPECT_NE(text.find("status t=3 "), std::string::npos);
    EXPECT_EQ(text.find("layout"), std::string::npos);
}

TEST(PlayerReportsTest, OneFrameStillGivesItsStatus) {
    const std::string text = Reports(true, false, 1);
    EXPECT_EQ(Count(text, "status t=0 "), 1u) << text;
    EXPECT_NE(text.find(" free="), std::string::npos);
}

TEST(PlayerReportsTest, LayoutOnlyWhenItChanges) {
    // The forge delivers at start and again after its five-second timer: two changes in seven.
    const std::string text = Reports(false, true, 7 * 60);
    EXPECT_EQ(Count(text, "layout width="), 2u) << text;
    // The line breaks on both sides make this count only an "end" that has a line to itself.
    EXPECT_EQ(Count(text, "\nend\n"), 2u);
    EXPECT_EQ(text.find("status"), std::string::npos);
}

TEST(PlayerReportsTest, NothingAskedNothingPrinted) { EXPECT_EQ(Reports(false, false, 90), ""); }

}  // namespace
