/*
 * Implements PendingFile on POSIX. Create opens a hidden, randomly named file beside the final
 * path. The I/O methods work on that descriptor and record only the first failure in error_,
 * through Fail or Spoil. Commit syncs, closes and renames only while nothing has failed.
 * temp_path_ decides cleanup: the destructor unlinks whatever it still names, and a successful
 * Commit and a move both clear it, so the file is removed at most once and never after it became
 * the final file.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>

#include "platform/pending_file.h"

namespace {

std::string Reason(int error) {
  return std::system_category().message(error);
}

// A name that keeps within NAME_MAX however long the final name is.
std::string TemporaryName(const std::string& final_path) {
  // At most 200 bytes of the final name, plus two dots and six letters, give at most 208 bytes,
  // below the usual NAME_MAX of 255.
  constexpr std::size_t kNameRoom = 200;
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  // One generator per thread, seeded once, so concurrent Create calls on different threads share
  // no generator state.
  thread_local std::mt19937 random{std::random_device{}()};
  // sizeof counts the closing NUL: 36 letters make sizeof 37, and 37 - 2 = 35 is the last valid
  // index.
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  const std::size_t slash = final_path.rfind('/');
  // The folder part keeps its slash: "/a/b.tga" gives name_at 3 and a name like
  // "/a/.b.tga.k3x9qz"; with no slash the file goes in the current folder.
  const std::size_t name_at = slash == std::string::npos ? 0 : slash + 1;
  std::string temp =
      final_path.substr(0, name_at) + "." + final_path.substr(name_at, kNameRoom) + ".";
  for (int i = 0; i < 6; ++i)
    temp += kLetters[pick(random)];
  return temp;
}

}  // namespace

std::optional<PendingFile> PendingFile::Create(const std::string& final_path, unsigned mode,
                                               std::string* err) {
  // The system would see only the part before it: another name than asked for.
  if (final_path.find('\0') != std::string::npos) {
    *err = "cannot write " + final_path.substr(0, final_path.find('\0'))
           + "...: the name holds a NUL byte";
    return std::nullopt;
  }
  // Only a name clash (EEXIST) is retried, with a fresh random name each time; any other error
  // ends Create at once.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temp = TemporaryName(final_path);
    // O_EXCL makes open fail on an existing entry rather than reuse it, O_CLOEXEC keeps the
    // descriptor out of spawned children, and open applies the umask to `mode`.
    FileDescriptor fd(open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (fd.ok())
      return PendingFile(std::move(fd), std::move(temp), final_path);
    if (errno != EEXIST) {
      *err = "cannot create a file beside " + final_path + ": " + Reason(errno);
      return std::nullopt;
    }
  }
  *err = "cannot create a file beside " + final_path + ": no free temporary name";
  return std::nullopt;
}

PendingFile::PendingFile(FileDescriptor fd, std::string temp_path, std::string final_path)
    : fd_(std::move(fd)), temp_path_(std::move(temp_path)), final_path_(std::move(final_path)) {}

PendingFile::PendingFile(PendingFile&& other) noexcept
    : fd_(std::move(other.fd_)),
      temp_path_(std::move(other.temp_path_)),
      final_path_(std::move(other.final_path_)),
      error_(std::move(other.error_)) {
  // The moved-from object's destructor must not unlink the file this object now owns.
  other.temp_path_.clear();
}

PendingFile::~PendingFile() {
  fd_.Close();
  if (!temp_path_.empty())
    unlink(temp_path_.c_str());
}

// errno is read here, so Fail must come right after the failing call; later failures keep the
// first reason.
void PendingFile::Fail(const std::string& what) {
  if (error_.empty())
    error_ = "cannot " + what + " " + final_path_ + ": " + Reason(errno);
}

void PendingFile::Spoil(const std::string& reason) {
  if (error_.empty())
    error_ = "cannot write " + final_path_ + ": " + reason;
}

bool PendingFile::Write(const void* data, std::size_t size) {
  if (spoilt())
    return false;
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd_.get(), bytes, size);
    if (n < 0 && errno == EINTR)
      continue;
    // write returning 0 for a non-empty buffer sets no errno, so ENOSPC is supplied to give Fail a
    // reason.
    if (n <= 0) {
      if (n == 0)
        errno = ENOSPC;
      Fail("write");
      return false;
    }
    bytes += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Errors other than EINTR return 0, the same as end of file, and do not spoil the file.
std::size_t PendingFile::Read(void* data, std::size_t size) {
  for (;;) {
    const ssize_t n = read(fd_.get(), data, size);
    if (n >= 0)
      return static_cast<std::size_t>(n);
    if (errno != EINTR)
      return 0;
  }
}

bool PendingFile::Seek(std::int64_t offset, int whence) {
  if (lseek(fd_.get(), static_cast<off_t>(offset), whence) >= 0)
    return true;
  Fail("seek in");
  return false;
}

std::int64_t PendingFile::Tell() const {
  return lseek(fd_.get(), 0, SEEK_CUR);
}

bool PendingFile::SetMode(unsigned mode) {
  if (fchmod(fd_.get(), mode) == 0)
    return true;
  Fail("set the permissions of");
  return false;
}

// Each step runs only while nothing has failed, but the descriptor is closed in any case. On
// failure temp_path_ stays set, so the destructor removes the temporary file. rename replaces the
// target in one step within a file system.
bool PendingFile::Commit(std::string* err) {
  if (!spoilt() && fsync(fd_.get()) != 0)
    Fail("write");
  if (!fd_.Close() && !spoilt())
    Fail("write");
  if (!spoilt() && rename(temp_path_.c_str(), final_path_.c_str()) != 0)
    Fail("rename a finished file onto");
  if (spoilt()) {
    *err = error_;
    return false;
  }
  temp_path_.clear();  // it is the final file now
  return true;
}
