/*
 * Tests CheckWindowRun against a scratch output folder. Each case starts from default settings,
 * one listed input and that folder, changes one thing and compares the refusal's message text.
 * Further tests cover a passing run that gains its slash and loads a font, and a folder made
 * read-only.
 */
#include "cli/window_checks.h"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/watermark_font.h"
#include "settings/settings_table.h"
#include "tests/helpers/scratch.h"

namespace {

class WindowChecks : public testing::Test {
 public:
  void SetUp() override {
    s = DefaultSettings();
    list.Add("/in/a.pcd", "");
    job.output_folder = dir.path();
  }

  std::optional<WindowRefusal> Check() { return CheckWindowRun(s, job, list, &font); }

  ScratchFolder dir;
  Settings s;
  JobState job;
  JobList list;
  std::shared_ptr<const WatermarkFont> font;
};

TEST_F(WindowChecks, RefuseInTheWindowsOrderWithTheirMessages) {
  const std::string missing = dir.Path("gone");

  struct Case {
    const char* what;
    std::function<void(WindowChecks&)> set;
    std::string message;
  };

  // Cases follow CheckWindowRun's order; the empty-list case also clears the folder, which shows
  // that the list is checked first.
  const Case cases[] = {
      {"empty list",
       [](WindowChecks& t) {
         t.list.Clear();
         t.job.output_folder.clear();
       },
       "No input file(s) found. Please, add valid file(s) and try again!"},
      {"no output folder", [](WindowChecks& t) { t.job.output_folder.clear(); },
       "The output folder's field is empty. Please, select existed output folder and try again!"},
      {"output folder removed", [&](WindowChecks& t) { t.job.output_folder = missing; },
       "The following output folder is invalid or doesn't exist:\r\n" + missing
           + "/\r\n\r\nPlease, correct the output path and try again!"},
      {"width 0 wins over height 0",
       [](WindowChecks& t) {
         t.s.do_image_resize = 1;
         t.s.image_width = 0;
         t.s.image_height = 0;
       },
       "Invalid resize width value!"},
      {"height 0",
       [](WindowChecks& t) {
         t.s.do_image_resize = 1;
         t.s.image_width = 10;
         t.s.image_height = 0;
       },
       "Invalid resize height value!"},
      {"font that is not installed",
       [](WindowChecks& t) {
         t.s.do_watermark = codes::kTextWatermark;
         t.s.font = "No Such Face 1234";
       },
       "Unable to load selected font for a watermark: No Such Face 1234"},
      {"no watermark picture",
       [](WindowChecks& t) {
         t.s.do_watermark = codes::kImageWatermark;
         t.s.image = "";
       },
       "Selected watermark image is invalid/empty!"},
      {"missing watermark picture",
       [&](WindowChecks& t) {
         t.s.do_watermark = codes::kImageWatermark;
         t.s.image = missing;
       },
       "Unable to load selected file as a watermark image: " + missing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp runs again so that each case starts from default settings and the scratch folder, not
    // from the previous case's changes.
    SetUp();
    c.set(*this);
    const std::optional<WindowRefusal> refusal = Check();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(c.message, refusal->Message());
  }
}

TEST_F(WindowChecks, PassWithASlashAppendedAndTheFontLoaded) {
  job.output_folder.pop_back();  // as a hand-edited recent folder may stand
  s.do_image_resize = 0;
  s.image_width = 0;  // only checked while resizing
  s.do_watermark = codes::kTextWatermark;
  s.font = "DejaVu Sans";
  EXPECT_EQ(std::nullopt, Check());
  // This equality holds because dir.path() ends in "/"; pop_back removed it and the check put it
  // back.
  EXPECT_EQ(dir.path(), job.output_folder);
  EXPECT_TRUE(font);
}

TEST_F(WindowChecks, ReadOnlyOutputFolderIsRefused) {
  if (geteuid() == 0)
    GTEST_SKIP() << "root writes anywhere";
  // Removing write permission makes CanAccess fail while the folder still exists. The mode is
  // restored before the asserts, so a failing assert does not leave an unwritable folder behind.
  chmod(dir.path().c_str(), 0555);
  const auto refusal = Check();
  chmod(dir.path().c_str(), 0755);
  ASSERT_TRUE(refusal);
  EXPECT_EQ("Invalid output folder", refusal->key);
}

}  // namespace
