/*
 * Gives the fuzz targets one process-wide temporary folder, made the current folder and filled
 * with the files passed on the first call. WriteFuzzFile aborts if the open, the write or the
 * close fails.
 */
#include "fuzz/fuzz_folder.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/files.h"

const std::string& FuzzFolder(const std::vector<std::pair<std::string, std::string>>& files) {
  // The static is built only once, so files passed on later calls are ignored.
  static const ScopedTempDir folder = [&] {
    ScopedTempDir made;
    if (!made.ok() || chdir(made.path().c_str()) != 0)
      std::abort();
    for (const auto& [name, bytes] : files) {
      std::error_code ignored;
      // For a name starting with '@', the second string is the link's target and the rest of the
      // name is the link.
      if (name.front() == '@')
        std::filesystem::create_symlink(bytes, name.substr(1), ignored);
      else if (name.back() == '/')
        std::filesystem::create_directories(name, ignored);
      else
        WriteFuzzFile(name, bytes);
    }
    return made;
  }();
  return folder.path();
}

void WriteFuzzFile(const std::string& path, std::string_view bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file)
    std::abort();
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0 || !written)
    std::abort();
}
