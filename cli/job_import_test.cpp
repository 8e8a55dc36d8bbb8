/*
 * Tests the import of input files. RelativeSubfolder runs through a case table, and AddOneFile is
 * tested against its acceptance rules. ScanFolder must recurse through a symbolic link loop and
 * still end. ImportFolder and ImportList run against a ProgressBlock, which must be running (after
 * Reset) for anything to be counted. Files are written into a scratch folder.
 */
#include "cli/job_import.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/helpers/scratch.h"

namespace {

TEST(RelativeSubfolder, IsThePartBelowTheInputFolder) {
  struct Case {
    const char* path;
    const char* folder;
    const char* expected;
  };

  const Case cases[] = {
      {"/in/a.pcd", "/in/", ""},
      {"/in/sub/deeper/a.pcd", "/in/", "sub/deeper/"},
      {"/in/a.pcd", "", ""},
      {"", "/in/", ""},
      {"/elsewhere/a.pcd", "/in/", ""},
      // The folder's text deeper in the path is a subfolder's name, not the folder.
      {"/a/b/a/c/x.pcd", "/a/", "b/a/c/"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, RelativeSubfolder(c.path, c.folder)) << c.path;
}

// "a.PCD" is taken despite its upper-case extension, and adding it a second time is refused. The
// empty file and the JPG file are refused, while "d.pcds" counts as an input. The missing
// "noextension" file fails at the extension check.
TEST(AddOneFile, TakesEachAcceptedFileOnce) {
  ScratchFolder dir;
  WriteFile(dir.Path("a.PCD"), "x");
  WriteFile(dir.Path("b.pcd"), "");
  WriteFile(dir.Path("c.jpg"), "x");
  WriteFile(dir.Path("d.pcds"), "x");
  JobList list;
  EXPECT_TRUE(AddOneFile(dir.Path("a.PCD"), dir.path(), list));
  EXPECT_FALSE(AddOneFile(dir.Path("a.PCD"), dir.path(), list));
  EXPECT_FALSE(AddOneFile(dir.Path("b.pcd"), dir.path(), list));  // empty
  EXPECT_FALSE(AddOneFile(dir.Path("c.jpg"), dir.path(), list));
  EXPECT_TRUE(AddOneFile(dir.Path("d.pcds"), dir.path(), list));
  EXPECT_FALSE(AddOneFile(dir.Path("noextension"), dir.path(), list));
  EXPECT_EQ(2u, list.size());
}

// "sub/back" links to the root, which canonical() resolves to a folder already visited. So the
// walk ends with two files, each with its subfolder relative to the root.
TEST(ScanFolder, WalksTheTreeAndSurvivesALinkLoop) {
  ScratchFolder dir;
  std::filesystem::create_directories(dir.Path("sub/deeper"));
  WriteFile(dir.Path("a.pcd"), "x");
  WriteFile(dir.Path("sub/deeper/b.pcd"), "x");
  std::filesystem::create_directory_symlink(dir.path(), dir.Path("sub/back"));
  JobList list;
  EXPECT_EQ(2, ScanFolder(dir.path(), dir.path(), list));
  ASSERT_EQ(2u, list.size());
  for (const JobList::Entry& entry : list.entries())
    EXPECT_EQ(entry.path == dir.Path("a.pcd") ? "" : "sub/deeper/", entry.subfolder);
}

// current_index counts only the three top-level entries, while result_count counts files added at
// any depth: here a.pcd and sub/c.pcd. After Stop, no entry is counted at all.
TEST(ImportFolder, CountsItemsAndResults) {
  ScratchFolder dir;
  WriteFile(dir.Path("a.pcd"), "x");
  WriteFile(dir.Path("b.txt"), "x");
  std::filesystem::create_directories(dir.Path("sub"));
  WriteFile(dir.Path("sub/c.pcd"), "x");
  JobList list;
  ProgressBlock progress;
  progress.Reset();
  ImportFolder(dir.path(), list, progress);
  EXPECT_EQ(3, progress.Read().current_index);  // the three top-level entries
  EXPECT_EQ(2, progress.Read().result_count);

  progress.Reset();
  progress.Stop();
  ImportFolder(dir.path(), list, progress);
  EXPECT_EQ(0, progress.Read().current_index);
}

// Each line holding a NUL byte is skipped, even the one whose first part names the folder. So only
// the last line's file is added.
TEST(ImportList, ALineWithANulByteNamesNothing) {
  ScratchFolder dir;
  WriteFile(dir.Path("a.pcd"), "x");
  WriteFile(dir.Path("list.txt"), dir.path() + std::string("\0junk\n", 6) + dir.Path("a.pcd")
                                      + std::string("\0.pcd\n", 6) + dir.Path("a.pcd") + "\n");
  JobList list;
  ProgressBlock progress;
  progress.Reset();
  ImportList(dir.Path("list.txt"), list, progress);
  ASSERT_EQ(1u, list.size());
  EXPECT_EQ(dir.Path("a.pcd"), list.entries().front().path);
}

// A fresh ProgressBlock is not running, so ImportList stops at the first line and adds nothing.
// After Reset, the same list adds one file.
TEST(ImportList, StopsWhenTheRunningFlagIsCleared) {
  ScratchFolder dir;
  WriteFile(dir.Path("a.pcd"), "x");
  WriteFile(dir.Path("list.txt"), dir.Path("a.pcd") + "\n");
  JobList list;
  ProgressBlock progress;
  ImportList(dir.Path("list.txt"), list, progress);  // never set running
  EXPECT_TRUE(list.empty());
  progress.Reset();
  ImportList(dir.Path("list.txt"), list, progress);
  EXPECT_EQ(1, progress.Read().result_count);
}

}  // namespace
