// Console jobs meeting the faults of real use: full disks, a full temporary
// folder, masks that point elsewhere, links and originals standing at output
// names. Whatever happens, no file is lost or left half-written and a
// failure is never reported as success.
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/helpers/console_run.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

TEST(FullTemporaryFolder, FailsTheFileInsteadOfShrinkingIt) {
  ConsoleSandbox box;
  box.PhotoCd("a.pcd");
  // 300 kB: the converter cannot write Base (1.2 MB), while the 192 x 128
  // thumbnail would fit and once came out as the "converted" picture.
  const ConsoleResult r =
      box.Run({"-q", "-i", "a.pcd"}, {{"MARLENTA_CONVERTER", MARLENTA_PCD_EXE}}, 300'000);
  EXPECT_EQ(2, r.status);
  EXPECT_EQ(Lines{"Conversion stopped"}, r.lines);
  EXPECT_FALSE(fs::exists(box.Path("a.tiff")));
  EXPECT_EQ(0, CountEntries(box.tmp()));
}

}  // namespace
