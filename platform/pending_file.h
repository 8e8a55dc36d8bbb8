#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/file_descriptor.h"

/// A file written under a temporary name in the folder of its final path and
/// renamed onto that path only once it is complete, so the final path shows
/// what stood there before or the whole new file, never a part of one. Until
/// Commit succeeds, the owner going away removes the temporary file.
///
/// The first failure spoils the file: later writes fail and Commit reports
/// that first reason. Writers that ignore short writes (a full disk) are
/// caught that way.
class PendingFile {
 public:
  /// Creates the temporary file, hidden ("." + the final name + a random
  /// suffix) and in the same folder, so the rename never crosses file
  /// systems; `mode` less the umask. Nothing, with the reason in `err`, when
  /// it cannot be made.
  static std::optional<PendingFile> Create(const std::string& final_path, unsigned mode,
                                           std::string* err);

  PendingFile(PendingFile&& other) noexcept;
  PendingFile& operator=(PendingFile&&) = delete;
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile();

  /// Writes all `size` bytes at the current position.
  bool Write(const void* data, std::size_t size);
  /// Reads up to `size` bytes at the current position; the count read.
  std::size_t Read(void* data, std::size_t size);
  /// lseek's `whence`: SEEK_SET, SEEK_CUR or SEEK_END.
  bool Seek(std::int64_t offset, int whence);
  /// The current position, or -1.
  std::int64_t Tell() const;
  /// Sets the permission bits exactly (the umask does not apply).
  bool SetMode(unsigned mode);
  /// Spoils the file with a reason found outside it (a writer's error report).
  void Spoil(const std::string& reason);

  bool spoilt() const { return !error_.empty(); }

  /// Flushes the bytes to disk, closes the file and renames it onto the
  /// final path, replacing a file or a symbolic link standing there (the
  /// link itself, never the file it points to). False, with the reason in
  /// `err`, when the file is spoilt or any step fails; the temporary file is
  /// removed then and the final path is left as it was.
  bool Commit(std::string* err);

  const std::string& temp_path() const { return temp_path_; }

 private:
  PendingFile(FileDescriptor fd, std::string temp_path, std::string final_path);
  void Fail(const std::string& what);

  FileDescriptor fd_;
  std::string temp_path_;
  std::string final_path_;
  std::string error_;
};
