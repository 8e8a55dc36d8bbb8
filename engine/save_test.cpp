/*
 * Tests SavePicture end to end in a scratch folder. One test checks that a save creates a file,
 * replaces one, or replaces a symbolic link with a real file while keeping the link's target. It
 * also checks that no temporary file is left and that a new file gets the umask's permissions. The
 * other checks that each kind of failure reports its reason and leaves an earlier file and the
 * folder unchanged. FileSizeLimit lowers the process file-size limit for one case, so writes fail
 * as on a full disk.
 */
#include "engine/save.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/helpers/scratch.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes beyond `bytes` fail with EFBIG while it lives, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    // Past the limit the kernel would raise SIGXFSZ and end the process; with it ignored, the
    // write fails with EFBIG instead.
    old_handler_ = signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered and the hard limit is kept, so the destructor can raise it
    // back.
    const struct rlimit limit = {bytes, old_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  ~FileSizeLimit() {
    // The old limit is restored before the old handler, so no write can raise SIGXFSZ under a
    // handler that is not ignoring it.
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, old_handler_);
  }

 private:
  struct rlimit old_ {};

  sighandler_t old_handler_;
};

TEST(SavePicture, ReplacesAFileOrALinkAndLeavesOnlyTheResult) {
  ScratchFolder dir;
  const Picture pic = GreyPicture(40, 30, 77);
  ASSERT_TRUE(WriteFile(dir.Path("old.tiff"), "an earlier result"));
  ASSERT_TRUE(WriteFile(dir.Path("precious"), "not to be touched"));
  fs::create_symlink("precious", dir.Path("linked.tiff"));

  std::string err;
  for (const char* name : {"new.tiff", "old.tiff", "linked.tiff"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(SavePicture(pic.get(), FIF_TIFF, 0, dir.Path(name), &err)) << err;
    EXPECT_FALSE(fs::is_symlink(dir.Path(name)));
    Picture saved = Adopt(FreeImage_Load(FIF_TIFF, dir.Path(name).c_str(), 0));
    ASSERT_TRUE(saved);
    EXPECT_EQ(77, PixelAt(saved, 39, 29).g);
  }
  EXPECT_EQ("not to be touched", Slurp(dir.Path("precious")));
  // Four entries: new.tiff, old.tiff, linked.tiff and precious.
  EXPECT_EQ(4, CountEntries(dir.path()));  // no temporary file stays behind
  // An ordinary new file: what the umask allows, as any program writes.
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(fs::perms(0666 & ~mask), fs::status(dir.Path("new.tiff")).permissions());
}

TEST(SavePicture, AFailedSaveLeavesNothingAndTheOldFileAsItWas) {
  ScratchFolder dir;
  ASSERT_TRUE(WriteFile(dir.Path("a.tiff"), "an earlier result"));
  ASSERT_TRUE(fs::create_directory(dir.Path("folder.tiff")));
  const Picture big = GreyPicture(800, 800, 1);  // 1.9 MB uncompressed

  struct Case {
    const char* what;
    std::string path;
    FREE_IMAGE_FORMAT format;
    rlim_t limit;  // 0: none
    const char* reason;
  };

  // Each case only requires that the reason contains the given text.
  const Case cases[] = {
      // FreeImage's TIFF writer reports success after such a short write.
      {"full disk", dir.Path("a.tiff"), FIF_TIFF, 1 << 20, "File too large"},
      {"no writer", dir.Path("a.tiff"), FIF_PCD, 0, "a.tiff"},
      {"missing folder", dir.Path("missing/a.tiff"), FIF_TIFF, 0, "No such file"},
      {"folder in the way", dir.Path("folder.tiff"), FIF_TIFF, 0, "folder.tiff"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string err;
    bool saved = true;
    {
      // The limit covers the save alone, so the reads and counts below run without it; 1 MiB is
      // well below the 1.9 MB picture.
      std::optional<FileSizeLimit> limit;
      if (c.limit)
        limit.emplace(c.limit);
      saved = SavePicture(big.get(), c.format, TIFF_NONE, c.path, &err);
    }
    EXPECT_FALSE(saved);
    EXPECT_NE(std::string::npos, err.find(c.reason)) << err;
    EXPECT_EQ("an earlier result", Slurp(dir.Path("a.tiff")));
    // Only a.tiff and folder.tiff remain, so no temporary file stayed behind.
    EXPECT_EQ(2, CountEntries(dir.path()));
  }
}

}  // namespace
