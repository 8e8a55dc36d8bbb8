/*
 * Tests the list-file helpers against real files in a scratch folder. The export test reads its
 * own output back through ImportList, to show that export and import agree.
 */
#include "services/list_file.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "cli/job_import.h"
#include "platform/whole_file.h"
#include "tests/helpers/scratch.h"

namespace {

TEST(ExportList, WritesMarkAndCrLfLinesThatImportBack) {
  ScratchFolder dir;
  std::vector<std::string> rows;
  // Each row's folder is created and a file written to it before the export.
  for (const char* name : {"a.pcd", "sub folder/b.pcd", "\xC3\xA9t\xC3\xA9.pcd"}) {
    rows.push_back(dir.Path(name));
    std::filesystem::create_directories(std::filesystem::path(rows.back()).parent_path());
    WriteFile(rows.back(), "x");
  }
  ProgressBlock progress;
  progress.Reset();
  ExportList(dir.Path("list.txt"), rows, progress);
  EXPECT_EQ(3, progress.Read().result_count);
  // The bytes must be the mark, then each row followed by CR LF, the last row included.
  EXPECT_EQ("\xEF\xBB\xBF" + rows[0] + "\r\n" + rows[1] + "\r\n" + rows[2] + "\r\n",
            ReadWholeFile(dir.Path("list.txt"), 1 << 20));

  JobList list;
  progress.Reset();
  ImportList(dir.Path("list.txt"), list, progress);
  ASSERT_EQ(3u, list.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i], list.entries()[i].path);
}

TEST(ExportList, CountsNothingItCouldNotWriteAndStopsWhenAsked) {
  ScratchFolder dir;
  ProgressBlock progress;
  progress.Reset();
  // The folder "missing" is never created, so fopen fails and nothing is counted.
  ExportList(dir.Path("missing/list.txt"), {"/a.pcd"}, progress);
  EXPECT_EQ(0, progress.Read().result_count);

  progress.Reset();
  // Stopped before the call, the loop breaks on its first row, so the file holds only the mark and
  // the count stays 0.
  progress.Stop();
  ExportList(dir.Path("stopped.txt"), {"/a.pcd", "/b.pcd"}, progress);
  EXPECT_EQ(0, progress.Read().result_count);
  EXPECT_EQ("\xEF\xBB\xBF", ReadWholeFile(dir.Path("stopped.txt"), 100));
}

TEST(ExportFileName, AddsTxtOnlyWithoutAnExtension) {
  EXPECT_EQ("/tmp/files.txt", ExportFileName("/tmp/files"));
  EXPECT_EQ("/tmp/files.lst", ExportFileName("/tmp/files.lst"));
  // A dot in a folder name is not taken as the file's extension.
  EXPECT_EQ("/tmp/a.b/files.txt", ExportFileName("/tmp/a.b/files"));
  EXPECT_EQ("/tmp/.files.txt", ExportFileName("/tmp/.files"));
}

TEST(CountLineFeeds, CountsAcrossBlocks) {
  ScratchFolder dir;
  std::string bytes(200000, 'x');
  for (std::size_t i = 0; i < bytes.size(); i += 1000)
    bytes[i] = '\n';
  WriteFile(dir.Path("big.txt"), bytes);
  // One line feed every 1000 bytes from offset 0 gives 200, some of them in the last, shorter
  // block.
  EXPECT_EQ(200, CountLineFeeds(dir.Path("big.txt")));
  EXPECT_EQ(0, CountLineFeeds(dir.Path("missing.txt")));
}

TEST(CountFolderEntries, CountsFilesAndFoldersDirectlyInside) {
  ScratchFolder dir;
  WriteFile(dir.Path("a.pcd"), "x");
  WriteFile(dir.Path("notes.txt"), "x");
  std::filesystem::create_directories(dir.Path("sub/deeper"));
  // The two files and "sub" count; "deeper" lies one level down and is not counted.
  EXPECT_EQ(3, CountFolderEntries(dir.path()));
}

}  // namespace
