#pragma once

#include <unistd.h>

// Small owners shared by the file code of platform/; nothing outside this
// folder includes it.

/// Closes the descriptor on every path out.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}

  ~FileDescriptor() { Close(); }

  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

  FileDescriptor& operator=(FileDescriptor&&) = delete;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }

  bool ok() const { return fd_ >= 0; }

  /// Closes now; false when the close reported an error (a late write failure).
  bool Close() {
    if (fd_ < 0)
      return true;
    const int result = close(fd_);
    fd_ = -1;
    return result == 0;
  }

 private:
  int fd_;
};
