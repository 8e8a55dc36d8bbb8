/*
 * Helpers for the window's list files. Each opened file is held by a unique_ptr that calls fclose,
 * so every early return closes it.
 */
#include "services/list_file.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

using File = std::unique_ptr<std::FILE, CloseFile>;

}  // namespace

std::int64_t CountLineFeeds(const std::string& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  if (!file)
    return 0;
  std::vector<char> block(64 * 1024);
  std::int64_t count = 0;
  // A 200000-byte file is read as three full blocks and one of 3392 bytes; fread returns 0 at the
  // end or on an error, which ends the loop.
  for (std::size_t n; (n = std::fread(block.data(), 1, block.size(), file.get())) > 0;)
    for (std::size_t i = 0; i < n; ++i)
      count += block[i] == '\n';
  return count;
}

int CountFolderEntries(const std::string& folder) {
  std::error_code error;
  int count = 0;
  // A folder that cannot be opened sets `error` in the constructor, giving 0; a later error ends
  // the count where it stands.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error))
    ++count;
  return count;
}

std::string ExportFileName(std::string name) {
  const std::size_t slash = name.rfind('/');
  const std::size_t dot = name.rfind('.');
  // A dot right after the last slash starts a hidden name, not an extension, so "/tmp/.files" gets
  // ".txt", as does a name ending in a dot.
  const bool has_extension = dot != std::string::npos
                             && (slash == std::string::npos || dot > slash + 1)
                             && dot + 1 < name.size();
  if (!has_extension)
    name += ".txt";
  return name;
}

void ExportList(const std::string& path, const std::vector<std::string>& rows,
                ProgressBlock& progress) {
  File file(std::fopen(path.c_str(), "wb"));
  int written = 0;
  if (file && std::fputs("\xEF\xBB\xBF", file.get()) >= 0) {
    for (const std::string& row : rows) {
      progress.WaitWhilePaused();
      if (!progress.running())
        break;
      // The row number is published before the write, counting from 1.
      progress.Publish(written + 1, row, 0);
      if (std::fputs(row.c_str(), file.get()) < 0 || std::fputs("\r\n", file.get()) < 0)
        break;
      ++written;
    }
  }
  // A full disk shows only when the buffered rows reach it.
  if (file && std::fclose(file.release()) != 0)
    written = 0;
  progress.AddResults(written);
}
