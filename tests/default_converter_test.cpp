// A console job with the default converter lookup ($MARLENTA_CONVERTER
// unset) on every sample file: marlenta-pcd beside marlenta is found first,
// so each file comes out at the highest level it really holds. ImageMagick
// would give 6144 x 4096 for the 16Base charts (it upscales) and 4Base for
// the chroma-residual chart (it fails on 16Base chroma).
#include <filesystem>

#include <gtest/gtest.h>

#include "platform/whole_file.h"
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

TEST(DefaultConverter, RunsAheadWriteWhatOneFileAtATimeWrites) {
  ConsoleSandbox box;
  for (const char* name : {"chart-16base", "hopper", "plasma-4base", "truncated-16base"})
    for (const char* copy : {"a", "b"})
      box.PhotoCd("in/" + std::string(copy) + "/" + name + ".pcd", std::string(name) + ".pcd");
  box.Write("in/b/junk.pcd", std::string(4096, 'x'));  // no converter and no loader takes it
  const EnvChanges env = {{"MARLENTA_CONVERTER", std::nullopt}, {"PATH", "/nonexistent"}};
  const auto run = [&](const std::string& jobs) {
    box.MakeFolders(jobs);
    const ConsoleResult r = box.Run(
        {"-d", "-i", "in/", "-o", jobs, "--filename-mask=%n%-%filename%.%ext%", "--" + jobs}, env);
    EXPECT_EQ(2, r.status) << r.err;  // the junk file fails
    return r;
  };
  const ConsoleResult alone = run("jobs=1");
  const ConsoleResult ahead = run("jobs=4");
  std::string lines = ahead.out;
  for (std::size_t at; (at = lines.find("jobs=4")) != std::string::npos;)
    lines.replace(at, 6, "jobs=1");
  EXPECT_EQ(alone.out, lines);
  EXPECT_EQ(8, CountEntries(box.Path("jobs=4/b/")) + CountEntries(box.Path("jobs=4/a/")));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(box.Path("jobs=1"))) {
    if (!entry.is_regular_file())
      continue;
    const std::string name = entry.path().string().substr(box.Path("jobs=1").size());
    SCOPED_TRACE(name);
    const auto bytes = ReadWholeFile(entry.path().string(), 1 << 26);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes, ReadWholeFile(box.Path("jobs=4" + name), 1 << 26));
  }
  EXPECT_EQ(0, CountEntries(box.tmp()));  // every decoded file went with its run
}

}  // namespace
