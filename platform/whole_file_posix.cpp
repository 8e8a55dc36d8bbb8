/*
 * Reads a whole file into memory under a size cap, and replaces a file's contents through
 * PendingFile. ReplaceFile resolves a symbolic link to its target so the link itself survives, and
 * copies the permission bits of an existing regular file onto the new one. It writes and commits
 * the new contents, and only then syncs the containing folder. Both functions refuse an empty
 * path.
 */
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_descriptor.h"
#include "platform/pending_file.h"
#include "platform/whole_file.h"

namespace {

// The file a rename must replace: the target of a symbolic link, so a linked
// configuration file (a dotfiles checkout) stays a link.
std::string ResolvedTarget(const std::string& path) {
  struct stat st {};

  // A path that is not a link, or that lstat cannot read, is used as it stands; stat would follow
  // the link and never report S_ISLNK.
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
    return path;
  char* resolved = realpath(path.c_str(), nullptr);
  if (!resolved)
    return path;
  std::string target(resolved);
  free(resolved);
  return target;
}

void SyncFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // The folder keeps its trailing slash: "/etc/app.conf" gives "/etc/", "/top" gives "/", and a
  // bare "app.conf" gives ".".
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  FileDescriptor dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.ok())
    fsync(dir.get());  // the rename is durable once the folder is; best effort
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t max_bytes) {
  if (path.empty())
    return std::nullopt;
  FileDescriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));

  struct stat st {};

  if (!fd.ok() || fstat(fd.get(), &st) != 0 || S_ISDIR(st.st_mode))
    return std::nullopt;
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      return std::nullopt;
    if (n == 0)
      return bytes;
    // The cap is checked before appending, so a file of exactly max_bytes is returned, while one
    // byte more yields nothing rather than a cut-off prefix.
    if (bytes.size() + static_cast<std::size_t>(n) > max_bytes)
      return std::nullopt;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
  if (path.empty())
    return false;
  const std::string target = ResolvedTarget(path);

  struct stat old {};

  // Only a regular file's mode is carried over, masked with 0777; a new file keeps the 0600 given
  // to Create.
  const bool keep_mode = stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  std::string err;
  std::optional<PendingFile> file = PendingFile::Create(target, 0600, &err);
  if (!file || (keep_mode && !file->SetMode(old.st_mode & 0777))
      || !file->Write(bytes.data(), bytes.size()) || !file->Commit(&err))
    return false;
  SyncFolderOf(target);
  return true;
}
