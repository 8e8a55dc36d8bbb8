// Console jobs meeting the faults of real use: full disks, a full temporary
// folder, masks that point elsewhere, links and originals standing at output
// names. Whatever happens, no file is lost or left half-written and a
// failure is never reported as success.
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/helpers/console_run.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;

std::string Slurp(const std::string& path) {
  // Binary mode keeps bytes exact; a missing file gives an empty string.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every entry below `folder`, hidden ones included, sorted.
Lines Tree(const std::string& folder) {
  Lines entries;
  // Paths come out relative to folder, so runs in different sandboxes compare equal; a missing
  // folder throws.
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder))
    entries.push_back(fs::relative(e.path(), folder).string());
  std::sort(entries.begin(), entries.end());
  return entries;
}

TEST(FullDisk, AFailedSaveLeavesNothingAndKeepsTheEarlierResult) {
  ConsoleSandbox box;
  box.PhotoCd("in/a.pcd");
  box.PhotoCd("in/b.pcd");
  box.MakeFolders("out");
  // An earlier file at a's output name shows whether a failed save replaces it.
  box.Write("out/a.tiff", "an earlier result");
  // 100 x 100 pictures saved at 800 x 800 (1.9 MB) against a 1 MB limit.
  const ConsoleResult r = box.Run({"-i", "in", "-o", "out", "--width=800", "--height=800"},
                                  {{"FAKE_LEVELS", "3"}, {"FAKE_SIZE_3", "100x100"}}, 1 << 20);
  // Status 2 means files failed while the job itself ran.
  EXPECT_EQ(2, r.status);
  EXPECT_EQ("Conversion stopped", r.lines.back());
  // Only the earlier file is left: no half-written output and no temporary name beside it.
  EXPECT_EQ(Lines{"a.tiff"}, Tree(box.Path("out")));
  EXPECT_EQ("an earlier result", Slurp(box.Path("out/a.tiff")));
  EXPECT_EQ(0, CountEntries(box.tmp()));
  // Both files fail, because the limit is smaller than one saved picture.
  EXPECT_NE(std::string::npos, r.err.find("in/a.pcd: cannot write")) << r.err;
  EXPECT_NE(std::string::npos, r.err.find("in/b.pcd: cannot write")) << r.err;
}

TEST(FailureLines, EachFailedFileIsNamedOnStderrWithItsReasonAlsoWhenQuiet) {
  ConsoleSandbox box;
  box.PhotoCd("a.pcd");
  // Bytes that are no Photo CD data, so no level decodes.
  box.Write("junk.pcd", std::string(4096, 'j'));
  // A line break in an input name, which the failure line must not pass through.
  box.Write("line\nbreak.pcd", std::string(4096, 'j'));
  box.MakeFolders("bin");
  // Only the project's own converter may say it could not work at all.
  fs::create_symlink(MARLENTA_FAKE_CONVERTER, box.Path("bin/marlenta-pcd"));

  struct Case {
    const char* what;
    Lines args;
    EnvChanges env;
    long file_size_limit;
    const char* reason;
  };

  const Case cases[] = {
      {"nothing decodes",
       {"-i", "junk.pcd"},
       {{"FAKE_LEVELS", ""}},
       0,
       "no level of the file could be decoded"},
      {"converter could not work",
       {"-i", "a.pcd"},
       {{"MARLENTA_CONVERTER", box.Path("bin/marlenta-pcd")}, {"FAKE_EXIT_6", "3"}},
       0,
       "the converter could not read the file or write its picture"},
      {"save failed", {"-i", "a.pcd"}, {}, 100'000, "File too large"},
      {"name outside", {"-i", "a.pcd", "--filename-mask=../%filename%"}, {}, 0, "outside"},
      {"the input itself", {"-i", "a.pcd", "--filename-mask=%filename%.pcd"}, {}, 0, "input"},
      {"a line break in the name", {"-i", "line\nbreak.pcd"}, {{"FAKE_LEVELS", ""}}, 0, "decoded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lines args = c.args;
    args.insert(args.begin(), "-q");
    EnvChanges env = c.env;
    // emplace leaves a case's own FAKE_LEVELS in place, so the empty value of the undecodable
    // cases stays.
    env.emplace("FAKE_LEVELS", "3");
    const ConsoleResult r = box.Run(args, env, c.file_size_limit);
    EXPECT_EQ(2, r.status);
    EXPECT_EQ(Lines{"Conversion stopped"}, r.lines);
    std::string file = c.args[1];
    // The line break is shown as '?', keeping one line per failed file.
    std::replace(file.begin(), file.end(), '\n', '?');  // one line per file
    const std::string prefix = "marlenta: cannot convert " + file + ": ";
    // Position 0: standard error begins with the prefix, and the count below proves it holds
    // nothing else.
    EXPECT_EQ(0u, r.err.find(prefix)) << r.err;
    EXPECT_NE(std::string::npos, r.err.find(c.reason)) << r.err;
    EXPECT_EQ(1, std::count(r.err.begin(), r.err.end(), '\n')) << r.err;
  }
}

// A small file system that fills up half-way through the job.
class SmallDisk {
 public:
  explicit SmallDisk(const std::string& folder, const char* size = "size=3m") : folder_(folder) {
    // Only root may mount; otherwise mounted_ stays false and the tests that need it skip. The
    // tmpfs covers whatever the folder held.
    mounted_ = geteuid() == 0 && mount("tmpfs", folder.c_str(), "tmpfs", 0, size) == 0;
  }

  ~SmallDisk() {
    // Unmounts only what this object mounted.
    if (mounted_)
      umount(folder_.c_str());
  }

  bool mounted() const { return mounted_; }

 private:
  std::string folder_;
  bool mounted_ = false;
};

TEST(FullDisk, ARealFullDiskKeepsWhatFitsAndSaysTheRestFailed) {
  ConsoleSandbox box;
  for (const char* name : {"r1", "r2", "r3", "r4"})
    box.PhotoCd(std::string("in/") + name + ".pcd");
  box.MakeFolders("full");
  // The small file system is mounted over the output folder after it is made.
  const SmallDisk disk(box.Path("full"));
  if (!disk.mounted())
    GTEST_SKIP() << "mounting a small file system needs root";
  // Each 768 x 512 TIFF takes 1.2 MB: two fit into 3 MB.
  const ConsoleResult r = box.Run({"-i", "in", "-o", "full"}, {{"FAKE_LEVELS", "3"}});
  EXPECT_EQ(2, r.status);
  // Two files fit, the other two fail, so status 2 comes with a 2 of 4 summary.
  EXPECT_EQ("Files converted: 2 of 4", r.lines.back());
  const Lines left = Tree(box.Path("full"));
  // Exactly the two complete pictures remain; a third, cut short by the full disk, must be gone.
  ASSERT_EQ(2u, left.size());
  for (const std::string& name : left)
    EXPECT_EQ((SavedPicture{768, 512, 24}), ReadSaved(box.Path("full/" + name))) << name;
}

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

TEST(FullTemporaryFolder, ARealOneFailsTheFileInsteadOfShrinkingIt) {
  ConsoleSandbox box;
  box.PhotoCd("a.pcd");
  // A 400 kB tmpfs over the folder TMPDIR names, in place of the file size limit.
  const SmallDisk disk(box.tmp(), "size=400k");
  if (!disk.mounted())
    GTEST_SKIP() << "mounting a small file system needs root";
  const ConsoleResult r =
      box.Run({"-q", "-i", "a.pcd"}, {{"MARLENTA_CONVERTER", MARLENTA_PCD_EXE}});
  EXPECT_EQ(2, r.status);
  EXPECT_EQ(Lines{"Conversion stopped"}, r.lines);
  EXPECT_NE(std::string::npos, r.err.find("converter could not")) << r.err;
  EXPECT_FALSE(fs::exists(box.Path("a.tiff")));
  EXPECT_EQ(0, CountEntries(box.tmp()));
}

TEST(FullTemporaryFolder, OneThatCannotBeMadeIsNamedWithItsReason) {
  ConsoleSandbox box;
  box.PhotoCd("a.pcd");
  const ConsoleResult r =
      box.Run({"-q", "-i", "a.pcd"}, {{"TMPDIR", "/nonexistent"}, {"FAKE_LEVELS", "3"}});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ(Lines{"Error: Unable to create a temporary folder"}, r.lines);
  EXPECT_EQ("marlenta: cannot make a folder in /nonexistent/: No such file or directory\n", r.err);
}

TEST(KilledRuns, TheNextRunRemovesTheFolderTheyLeft) {
  ConsoleSandbox box;
  box.PhotoCd("a.pcd");
  // A child that exits at once and is reaped gives the pid of a process that has ended, for the
  // left-behind folder's name.
  const pid_t child = fork();
  if (child == 0)
    _exit(0);
  waitpid(child, nullptr, 0);  // the pid of a run killed outright
  const std::string left = box.tmp() + "marlenta-" + std::to_string(child) + "-Ab1Cd2";
  ASSERT_TRUE(fs::create_directory(left));
  // A 1 MB leftover picture inside the folder.
  ASSERT_TRUE(WriteFile(left + "/IMG0001.tga", std::string(1 << 20, 'x')));
  const ConsoleResult r = box.Run({"-q", "-i", "a.pcd"}, {{"FAKE_LEVELS", "3"}});
  EXPECT_EQ(0, r.status);
  // The new run must remove the folder of the ended pid along with its contents.
  EXPECT_EQ(0, CountEntries(box.tmp()));
}

TEST(Masks, ANameOutsideTheOutputFolderFailsTheFile) {
  ConsoleSandbox box;
  box.PhotoCd("in.pcd");
  box.MakeFolders("deep/o2");
  // A profile carrying the same climbing mask as the first case's option.
  box.Write("climb.ini", "[CLI]\n--filename-mask=../../%filename%.%ext%\n");
  // A snapshot of the whole sandbox proves that no case writes anywhere, beside the input or
  // elsewhere.
  const Lines before = Tree(box.cwd());
  const Lines cases[] = {
      {"--filename-mask=../../%filename%.%ext%"},
      {"--profile=climb.ini"},
      {"--filename-mask=" + box.Path("%filename%.%ext%")},
  };
  for (const Lines& options : cases) {
    SCOPED_TRACE(options.front());
    Lines args = {"-q", "-i", "in.pcd", "-o", "deep/o2"};
    args.insert(args.end(), options.begin(), options.end());
    const ConsoleResult r = box.Run(args, {{"FAKE_LEVELS", "3"}});
    EXPECT_EQ(2, r.status);
    EXPECT_EQ(Lines{"Conversion stopped"}, r.lines);
    EXPECT_EQ(before, Tree(box.cwd()));
  }
  // A name that comes back into the output folder is the mask's own business.
  box.MakeFolders("deep/o2/x");
  // x/../ leads back into deep/o2, so the name is allowed; x is made first so the path through it
  // exists.
  const ConsoleResult r =
      box.Run({"-q", "-i", "in.pcd", "-o", "deep/o2", "--filename-mask=x/../%filename%.%ext%"},
              {{"FAKE_LEVELS", "3"}});
  EXPECT_EQ(0, r.status);
  EXPECT_TRUE(fs::exists(box.Path("deep/o2/in.tiff")));
}

TEST(OwnFiles, AJobNeverWritesOverItsInputsOrItsOwnResults) {
  struct Case {
    const char* what;
    Lines inputs;
    std::string mask;
    int converted;
  };

  // a.PCD and a.pcd both give a.tiff; every rose is 768 wide, so %width% names all three alike;
  // "other.pcd" names an input, so nothing converts.
  const Case cases[] = {
      {"two spellings of one name", {"a.PCD", "a.pcd"}, "", 1},
      {"one name for every file", {"r1.pcd", "r2.pcd", "r3.pcd"}, "%width%.%ext%", 1},
      {"a name that is an input", {"a.pcd", "other.pcd"}, "other.pcd", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ConsoleSandbox box;
    for (const std::string& input : c.inputs)
      box.PhotoCd("in/" + input);
    // The last input is the file the third case's mask names; its bytes must survive.
    const std::string original = Slurp(box.Path("in/" + c.inputs.back()));
    Lines args = {"-i", "in"};
    if (!c.mask.empty())
      args.push_back("--filename-mask=" + c.mask);
    const std::string summary = c.converted == 0 ? "Conversion stopped"
                                                 : "Files converted: " + std::to_string(c.converted)
                                                       + " of " + std::to_string(c.inputs.size());
    ConsoleResult r = box.Run(args, {{"FAKE_LEVELS", "3"}});
    EXPECT_EQ(2, r.status);
    EXPECT_EQ(summary, r.lines.back());
    const int failed = static_cast<int>(c.inputs.size()) - c.converted;
    // One standard-error line for each file refused.
    EXPECT_EQ(failed, std::count(r.err.begin(), r.err.end(), '\n')) << r.err;
    EXPECT_NE(std::string::npos, r.err.find(c.converted ? "already written" : "input file"));
    EXPECT_EQ(original, Slurp(box.Path("in/" + c.inputs.back())));
    // With no -o the outputs land beside the inputs, so the folder holds the inputs plus each
    // converted file.
    EXPECT_EQ(c.inputs.size() + c.converted, Tree(box.Path("in")).size());
    for (const std::string& name : Tree(box.Path("in"))) {
      if (name.ends_with(".tiff")) {
        EXPECT_EQ((SavedPicture{768, 512, 24}), ReadSaved(box.Path("in/" + name))) << name;
      }
    }

    // What an earlier run wrote is replaced as always.
    if (c.converted > 0) {
      // A second run finds this run's own outputs from before and replaces them, so the summary
      // and the failures come out the same as in the first run.
      r = box.Run(args, {{"FAKE_LEVELS", "3"}});
      EXPECT_EQ(summary, r.lines.back());
      EXPECT_EQ(failed, std::count(r.err.begin(), r.err.end(), '\n')) << r.err;
    }
  }
}

TEST(Originals, NoPhotoCdFileOrLinkedFileIsEverWrittenOver) {
  ConsoleSandbox box;
  box.PhotoCd("ow/in.pcd");
  box.PhotoCd("ow/other.pcd");
  const std::string original = Slurp(box.Path("ow/other.pcd"));
  // A mask naming another Photo CD file beside the input.
  ConsoleResult r =
      box.Run({"-q", "-i", "ow/in.pcd", "--filename-mask=other.pcd"}, {{"FAKE_LEVELS", "3"}});
  EXPECT_EQ(2, r.status);
  EXPECT_EQ(original, Slurp(box.Path("ow/other.pcd")));

  // A link standing at the output name is replaced, not written through.
  fs::create_symlink("other.pcd", box.Path("ow/in.tiff"));
  r = box.Run({"-q", "-i", "ow/in.pcd"}, {{"FAKE_LEVELS", "3"}});
  EXPECT_EQ(0, r.status);
  // The link is replaced by a regular file holding the picture, and its target stays unchanged.
  EXPECT_FALSE(fs::is_symlink(box.Path("ow/in.tiff")));
  EXPECT_EQ((SavedPicture{768, 512, 24}), ReadSaved(box.Path("ow/in.tiff")));
  EXPECT_EQ(original, Slurp(box.Path("ow/other.pcd")));

  // An earlier output is replaced as always, also under a Photo CD name.
  r = box.Run({"-q", "-i", "ow/in.pcd", "--filename-mask=out.pcd"}, {{"FAKE_LEVELS", "3"}});
  EXPECT_EQ(0, r.status);
  r = box.Run({"-q", "-i", "ow/in.pcd", "--filename-mask=out.pcd", "--tiff-bpp=8"},
              {{"FAKE_LEVELS", "3"}});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(8, ReadSaved(box.Path("ow/out.pcd")).bpp);
}

}  // namespace
