/*
 * POSIX file helpers built on stat, lstat, access, mkdir, unlink, utimensat and /proc/self/exe.
 * FileSize's negative codes (-1 for nothing, -2 for a folder) feed IsFolder, MakeFolder,
 * RemoveFile and ListFiles. ScopedTempDir makes a "marlenta-<pid>-XXXXXX" folder under the temp
 * base and removes it when it goes away. RemoveAbandonedTempDirs parses those names to find and
 * delete folders whose process is gone.
 */
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/files.h"

std::int64_t FileSize(const std::string& path) {
  struct stat st {};

  // stat follows symbolic links, so a dangling link reports -1 like a missing file.
  if (path.empty() || stat(path.c_str(), &st) != 0)
    return -1;
  if (S_ISDIR(st.st_mode))
    return -2;
  return static_cast<std::int64_t>(st.st_size);
}

bool IsFolder(const std::string& path) {
  return FileSize(path) == -2;
}

bool IsSymbolicLink(const std::string& path) {
  struct stat st {};

  // lstat looks at the link itself; with stat the check could never be true.
  return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::optional<FileIdentity> IdentityOf(const std::string& path, bool follow_links) {
  struct stat st {};

  if (path.empty() || (follow_links ? stat(path.c_str(), &st) : lstat(path.c_str(), &st)) != 0)
    return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

bool CanAccess(const std::string& path, int mode) {
  return access(path.c_str(), mode) == 0;
}

bool MakeFolder(const std::string& path) {
  // mkdir fails when the path already exists, so success is judged by whether a folder is there
  // afterwards; an existing file at the path gives false.
  if (mkdir(path.c_str(), 0777) == 0)
    return true;
  return IsFolder(path);
}

bool RemoveFile(const std::string& path) {
  if (IsFolder(path))
    return false;
  // A file that was already gone (ENOENT) still counts, since nothing is left at `path`.
  return unlink(path.c_str()) == 0 || errno == ENOENT;
}

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  if (!dir)
    return names;
  std::string base = folder;
  if (!base.empty() && base.back() != '/')
    base += '/';
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    // FileSize follows links and is negative for folders and for dangling links, so links to files
    // stay in the list while links to folders and broken links are dropped.
    if (name != "." && name != ".." && FileSize(base + name) >= 0)
      names.push_back(name);
  }
  closedir(dir);
  // std::sort on strings compares bytes, which gives the order the header promises regardless of
  // locale.
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::int64_t> ModificationTime(const std::string& path) {
  struct stat st {};

  if (stat(path.c_str(), &st) != 0)
    return std::nullopt;
  return static_cast<std::int64_t>(st.st_mtim.tv_sec);
}

bool SetModificationTime(const std::string& path, std::int64_t seconds) {
  struct timespec times[2];
  times[0].tv_sec = 0;
  // UTIME_OMIT leaves the access time as it is, and the seconds in that slot are then ignored.
  times[0].tv_nsec = UTIME_OMIT;
  times[1].tv_sec = static_cast<time_t>(seconds);
  times[1].tv_nsec = 0;
  return utimensat(AT_FDCWD, path.c_str(), times, 0) == 0;
}

std::string ProgramFolder() {
  char buffer[PATH_MAX];
  // readlink does not add a terminator; the string is built from the n bytes returned, with one
  // byte kept in reserve.
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0)
    return "./";
  std::string path(buffer, static_cast<std::size_t>(n));
  // Keeping everything up to and including the last '/' leaves the trailing slash on the folder.
  return path.substr(0, path.rfind('/') + 1);
}

std::string ProgramFileName() {
  char buffer[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0)
    return "marlenta";
  const std::string path(buffer, static_cast<std::size_t>(n));
  return path.substr(path.rfind('/') + 1);
}

std::string DataFolder() {
  std::string base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = std::string(home) + "/.config";
  else
    return "";
  std::string folder = base;
  // The empty first level makes the base folder itself; failures are not checked, since the
  // returned path is the same either way.
  for (const char* level : {"", "/Quillorb", "/marlenta"}) {
    folder += level;
    MakeFolder(folder);
  }
  return folder + "/";
}

namespace {

constexpr std::string_view kTempPrefix = "marlenta-";

std::string TempFolderBase() {
  const char* tmp = std::getenv("TMPDIR");
  std::string base = tmp && *tmp ? tmp : "/tmp";
  // base is never empty here, so back() is always valid.
  return base.back() == '/' ? base : base + '/';
}

// The pid in "marlenta-<pid>-XXXXXX", or 0 when the name is not of that form.
pid_t OwnerOfTempName(std::string_view name) {
  if (!name.starts_with(kTempPrefix))
    return 0;
  name.remove_prefix(kTempPrefix.size());
  const std::size_t dash = name.find('-');
  // An empty pid (dash at 0), no dash, or a suffix that is not exactly six characters rejects the
  // name.
  if (dash == 0 || dash == std::string_view::npos || name.size() - dash - 1 != 6)
    return 0;
  long pid = 0;
  for (const char c : name.substr(0, dash)) {
    // The cap stops the number growing without bound on a long run of digits;
    // "marlenta-123-a1b2c3" gives 123.
    if (c < '0' || c > '9' || pid > 4'194'304)
      return 0;
    pid = pid * 10 + (c - '0');
  }
  return static_cast<pid_t>(pid);
}

}  // namespace

ScopedTempDir::ScopedTempDir() {
  std::string pattern =
      TempFolderBase() + std::string(kTempPrefix) + std::to_string(getpid()) + "-XXXXXX";
  // mkdtemp replaces the XXXXXX in place inside `pattern`, so pattern holds the real folder name
  // on success.
  if (mkdtemp(pattern.data()))
    path_ = pattern + "/";
  else
    error_ = "cannot make a folder in " + TempFolderBase() + ": "
             + std::system_category().message(errno);
}

ScopedTempDir::~ScopedTempDir() {
  Remove();
}

ScopedTempDir::ScopedTempDir(ScopedTempDir&& other) noexcept
    : path_(std::move(other.path_)), error_(std::move(other.error_)) {
  // Clearing the source path means its destructor removes nothing now owned here.
  other.path_.clear();
}

ScopedTempDir& ScopedTempDir::operator=(ScopedTempDir&& other) noexcept {
  if (this != &other) {
    // The folder this object owned goes first, so taking over another folder does not leave it
    // behind.
    Remove();
    path_ = std::move(other.path_);
    error_ = std::move(other.error_);
    other.path_.clear();
  }
  return *this;
}

int RemoveAbandonedTempDirs() {
  const std::string base = TempFolderBase();
  std::vector<std::string> abandoned;
  std::error_code error;
  // The loop stops at the first iteration error, so an unreadable base folder simply finds
  // nothing.
  for (std::filesystem::directory_iterator it(base, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    const pid_t pid = OwnerOfTempName(name);

    struct stat st {};

    // A process that exists but is not ours answers EPERM: still alive.
    if (pid > 0 && lstat((base + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode)
        && st.st_uid == geteuid() && kill(pid, 0) != 0 && errno == ESRCH)
      abandoned.push_back(base + name);
  }
  int removed = 0;
  for (const std::string& folder : abandoned) {
    std::error_code ignored;
    // remove_all returns how many entries it removed, so each folder that went counts as one.
    removed += std::filesystem::remove_all(folder, ignored) > 0;
  }
  return removed;
}

void ScopedTempDir::Remove() {
  // An empty path_ means the folder was never made or has moved away, so there is nothing to
  // remove.
  if (path_.empty())
    return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
  path_.clear();
}
