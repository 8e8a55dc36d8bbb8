/*
 * Pins the duration format, the path shortening at width 7, and the texts and bar position a
 * ConvertProgressView shows through a run, whether it finishes or is stopped.
 */
#include "services/convert_progress.h"

#include <gtest/gtest.h>

namespace {

TEST(DurationText, HoursMinutesSecondsAndDays) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "00:00:00"},        {999, "00:00:00"},
      {59999, "00:00:59"},    {3661000, "01:01:01"},
      {86399000, "23:59:59"}, {90000000, "1d:01:00:00"},
      {-5, "00:00:00"},       {1000LL * 86400 * 12, "12d:00:00:00"},
  };
  for (const auto& [ms, text] : cases)
    EXPECT_EQ(text, DurationText(ms)) << ms;
}

TEST(ShortenedFileLine, KeepsBothEndsOfALongPath) {
  const std::string sixty = "/" + std::string(53, 'a') + "/b.pcd";
  ASSERT_EQ(60u, sixty.size());
  EXPECT_EQ(40, FileLineLimit(7));
  // The 60 characters exceed the limit of 40, so (40 - 3) / 2 = 18 characters stay at each end:
  // offsets 0 to 17 and 42 to 59.
  EXPECT_EQ(sixty.substr(0, 18) + "..." + sixty.substr(42), ShortenedFileLine(sixty, 7));
  EXPECT_EQ("/short/a.pcd", ShortenedFileLine("/short/a.pcd", 7));
  // 40 characters fit exactly.
  EXPECT_EQ(std::string(40, 'x'), ShortenedFileLine(std::string(40, 'x'), 7));
  // An unknown width counts as 7.
  EXPECT_EQ(ShortenedFileLine(sixty, 7), ShortenedFileLine(sixty, 0));

  // Characters, not bytes: a cut never splits one.
  std::string wide;
  for (int i = 0; i < 30; ++i)
    wide += "\xC3\xA9\xE2\x82\xAC";  // é€
  // The 60 characters take 150 bytes; 18 characters at each end are nine two-character pairs, so
  // both sides keep whole sequences.
  const std::string shown = ShortenedFileLine(wide, 7);
  std::string expected;
  for (int i = 0; i < 9; ++i)
    expected += "\xC3\xA9\xE2\x82\xAC";
  EXPECT_EQ(expected + "..." + expected, shown);
}

ProgressBlock::Snapshot At(int index, const std::string& file, std::int64_t previous_ms) {
  return {index, file, previous_ms, 0};
}

TEST(ConvertProgressView, CountsEstimatesAndFinishes) {
  ConvertProgressView view(10, 7);
  EXPECT_TRUE(view.time_line_shown());
  EXPECT_EQ("Converting", view.title());
  EXPECT_EQ("Time Remaining: Unknown", view.time_line());
  EXPECT_EQ(11, view.bar_maximum());

  EXPECT_TRUE(view.Poll(At(1, "/in/a.pcd", 0)));
  EXPECT_EQ("Converting (1/10)", view.title());
  EXPECT_EQ("/in/a.pcd", view.file_line());
  EXPECT_EQ("Time Remaining: Unknown", view.time_line());  // no file has ended yet

  EXPECT_FALSE(view.Poll(At(1, "/in/a.pcd", 0)));
  EXPECT_TRUE(view.Poll(At(3, "/in/c.pcd", 2000)));
  EXPECT_EQ("Time Remaining: 00:00:16", view.time_line());  // 2 s for each of files 3 to 10
  EXPECT_EQ(3, view.bar());

  // After a failed file there is no duration, so the estimate stays.
  EXPECT_TRUE(view.Poll(At(4, "/in/d.pcd", 0)));
  EXPECT_EQ("Time Remaining: 00:00:16", view.time_line());

  // Finishing puts the last polled file number, 4, in the title, while the file line reports the
  // converted count of 8 and the bar jumps to its maximum of 11.
  view.Finish(8, false);
  EXPECT_EQ("Conversion complete (4/10)", view.title());
  EXPECT_EQ("Files converted: 8 of 10", view.file_line());
  EXPECT_EQ("Time Remaining: 00:00:00", view.time_line());
  EXPECT_EQ(11, view.bar());
  EXPECT_EQ("Conversion complete", view.status());
  EXPECT_FALSE(view.Poll(At(5, "/in/e.pcd", 1000)));
}

TEST(ConvertProgressView, StoppedRunKeepsTheBarAndSaysSo) {
  ConvertProgressView view(10, 7);
  view.Poll(At(3, "/in/c.pcd", 1500));
  // A stopped run leaves the bar at the last polled file, 3, and the time line untouched, rather
  // than filling them as a completed run does.
  view.Finish(3, true);
  EXPECT_EQ("Conversion stopped (3/10)", view.title());
  EXPECT_EQ("Conversion stopped", view.file_line());
  EXPECT_EQ("Conversion stopped", view.status());
  EXPECT_EQ(3, view.bar());
}

TEST(ConvertProgressView, ShortRunsHaveNoTimeLine) {
  EXPECT_FALSE(ConvertProgressView(4, 7).time_line_shown());
  ConvertProgressView five(5, 7);
  EXPECT_TRUE(five.time_line_shown());
  // One second times the files left, 5 - 2 + 1 = 4, gives four seconds.
  five.Poll(At(2, "/in/b.pcd", 1000));
  EXPECT_EQ("Time Remaining: 00:00:04", five.time_line());
}

}  // namespace
