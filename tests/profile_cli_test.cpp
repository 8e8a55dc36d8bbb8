// Profiles through the real executable: where --profile stands among the
// options decides what wins, and a bad profile file stops the job.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/helpers/console_run.h"

namespace {

using Args = std::vector<std::string>;

class ProfileCli : public testing::Test {
 protected:
  ProfileCli() {
    box_.PhotoCd("a.pcd");
    box_.MakeFolders("out");
  }

  // A job that stops at its height check, after the debug line of the width.
  ConsoleResult Job(const Args& more) const {
    Args args = {"-d", "-i", "a.pcd", "-o", "out"};
    args.insert(args.end(), more.begin(), more.end());
    return box_.Run(args);
  }

  static bool Has(const ConsoleResult& r, const std::string& line) {
    return std::find(r.lines.begin(), r.lines.end(), line) != r.lines.end();
  }

  ConsoleSandbox box_;
};

TEST_F(ProfileCli, TheLaterOfProfileAndOptionWins) {
  box_.Write("p.ini", "[cli]\r\n--width = 111\r\n");
  ConsoleResult r = Job({"--profile=p.ini", "--width=222"});
  EXPECT_TRUE(Has(r, "Width: 222 pixels")) << r.out;
  r = Job({"--width=222", "--profile=p.ini"});
  EXPECT_TRUE(Has(r, "Width: 111 pixels")) << r.out;
  EXPECT_EQ("Error: Invalid height value", r.lines.back());
}

TEST_F(ProfileCli, AnUnreadableProfileStopsTheJob) {
  box_.MakeFolders("folder.ini");
  box_.Write("huge.ini", "[CLI]\n");
  std::filesystem::resize_file(box_.Path("huge.ini"), std::uintmax_t{8} << 30);  // sparse
  for (const char* profile : {"missing.ini", "folder.ini", "huge.ini"}) {
    SCOPED_TRACE(profile);
    const ConsoleResult r = Job({std::string("--profile=") + profile});
    EXPECT_EQ(1, r.status);
    EXPECT_EQ("Error: Invalid profile file", r.lines.back());
    EXPECT_FALSE(Has(r, "Input: a.pcd")) << r.out;  // no job ran
  }
}

TEST_F(ProfileCli, ABinaryProfileIsReadWithoutHarm) {
  const ConsoleResult r = Job({"--profile=a.pcd", "--width=5"});
  EXPECT_NE(-1, r.status) << r.err;  // no crash
  EXPECT_TRUE(Has(r, "Width: 5 pixels")) << r.out;
}

}  // namespace
