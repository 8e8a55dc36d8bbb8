/*
 * Checks which output names RunFiles refuses, in a scratch folder holding two listed inputs,
 * symbolic and hard links, and a file left by an earlier run.
 */
#include "engine/run_files.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/helpers/scratch.h"

namespace {

namespace fs = std::filesystem;

TEST(RunFiles, RefusesEveryNameOfAnInputOrOfThisRunsOutputs) {
  ScratchFolder dir;
  ASSERT_TRUE(WriteFile(dir.Path("a.pcd"), "a"));
  ASSERT_TRUE(WriteFile(dir.Path("real.pcd"), "r"));
  ASSERT_TRUE(WriteFile(dir.Path("earlier.tiff"), "from an earlier run"));
  // The listed input is a link, and Add records both the link and its target, so real.pcd is
  // refused.
  fs::create_symlink("real.pcd", dir.Path("listed-link.pcd"));
  // Find compares what stands at the name without following it, so this link is its own file and
  // is allowed.
  fs::create_symlink("a.pcd", dir.Path("link-to-a.tiff"));
  // A hard link shares the input's identity and is refused despite its new name.
  fs::create_hard_link(dir.Path("a.pcd"), dir.Path("hard-a.tiff"));
  JobList list;
  list.Add(dir.Path("a.pcd"), "");
  list.Add(dir.Path("listed-link.pcd"), "");
  RunFiles files(list);
  // No file stands here, so only the normalised path is recorded, and "./out.tiff" still matches
  // it.
  files.Wrote(dir.Path("out.tiff"), dir.Path("a.pcd"));  // not on disk: matched by its path

  struct Case {
    const char* what;
    std::string output;
    bool refused;
  };

  const Case cases[] = {
      {"the input", dir.Path("a.pcd"), true},
      {"another spelling of it", dir.path() + "./x/../a.pcd", true},
      {"a hard link to it", dir.Path("hard-a.tiff"), true},
      {"the file a listed link leads to", dir.Path("real.pcd"), true},
      {"a link to an input, replaced itself", dir.Path("link-to-a.tiff"), false},
      {"an output of this run", dir.path() + "./out.tiff", true},
      {"an output of an earlier run", dir.Path("earlier.tiff"), false},
      {"a new name", dir.Path("new.tiff"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.refused, files.Refusal(c.output).has_value());
  }
  // A written file is known by what stands there (a case-blind file system
  // gives it other names), not only by its name.
  ASSERT_TRUE(WriteFile(dir.Path("written.tiff"), "w"));
  files.Wrote(dir.Path("written.tiff"), dir.Path("a.pcd"));
  // A rename and a hard link keep the identity, so again.tiff is refused though its name was never
  // recorded.
  fs::rename(dir.Path("written.tiff"), dir.Path("moved.tiff"));
  fs::create_hard_link(dir.Path("moved.tiff"), dir.Path("again.tiff"));
  EXPECT_TRUE(files.Refusal(dir.Path("again.tiff")));
}

}  // namespace
