// A console job with the default converter lookup ($MARLENTA_CONVERTER
// unset) on every sample file: marlenta-pcd beside marlenta is found first,
// so each file comes out at the highest level it really holds. ImageMagick
// would give 6144 x 4096 for the 16Base charts (it upscales) and 4Base for
// the chroma-residual chart (it fails on 16Base chroma).
#include <gtest/gtest.h>

#include "tests/helpers/console_run.h"

namespace {

TEST(DefaultConverter, ConsoleJobDeliversTheHighestRealLevel) {
  struct Case {
    const char* name;
    SavedPicture expected;
  };

  const Case cases[] = {
      {"chart-16base", {3072, 2048, 24}},
      {"chart-16base-chroma", {3072, 2048, 24}},
      {"portrait-16base", {2048, 3072, 24}},
      {"plasma-4base", {1536, 1024, 24}},
      {"hopper", {768, 512, 24}},
      {"truncated-16base", {1536, 1024, 24}},
  };
  ConsoleSandbox box;
  for (const Case& c : cases)
    box.PhotoCd("in/" + std::string(c.name) + ".pcd", std::string(c.name) + ".pcd");
  box.MakeFolders("out");
  const ConsoleResult r = box.Run({"-q", "-i", "in/", "-o", "out/"},
                                  {{"MARLENTA_CONVERTER", std::nullopt}, {"PATH", "/nonexistent"}});
  EXPECT_EQ(0, r.status) << r.err;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, ReadSaved(box.Path("out/" + std::string(c.name) + ".tiff")));
  }
}

}  // namespace
