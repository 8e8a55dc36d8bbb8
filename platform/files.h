#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Size of the file at `path`: -1 when nothing is there, -2 for a folder.
std::int64_t FileSize(const std::string& path);

bool IsFolder(const std::string& path);

/// Whether `path` itself is a symbolic link (it is not followed).
bool IsSymbolicLink(const std::string& path);

/// What tells one file from another whatever its names: two paths name the
/// same file exactly when both give the same identity.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};

/// The identity of what stands at `path`: the file a symbolic link leads to
/// when `follow_links`, else the link itself. Nothing when nothing is there.
std::optional<FileIdentity> IdentityOf(const std::string& path, bool follow_links);

/// Whether this process may use `path` as `mode` asks (R_OK, W_OK, X_OK, as access(2)).
bool CanAccess(const std::string& path, int mode);

/// Creates one folder level; true when it exists afterwards.
bool MakeFolder(const std::string& path);

/// Removes a file (not a folder); true when nothing is left at `path`.
bool RemoveFile(const std::string& path);

/// Names of the entries directly in `folder` that are not folders (symbolic
/// links followed), sorted by their bytes; empty when the folder cannot be read.
std::vector<std::string> ListFiles(const std::string& folder);

/// Modification time as seconds since the epoch, or nothing when unreadable.
std::optional<std::int64_t> ModificationTime(const std::string& path);

/// Sets only the modification time (the access time is left alone).
bool SetModificationTime(const std::string& path, std::int64_t seconds);

/// The folder of the running executable, with a trailing '/'.
std::string ProgramFolder();

/// The file name of the running executable, without its folder ("marlenta").
std::string ProgramFileName();

/// The per-user data folder with a trailing '/': $XDG_CONFIG_HOME or
/// ~/.config, then Quillorb/marlenta/, created level by level; when neither
/// variable is set, the current folder ("").
std::string DataFolder();

/// A private folder made with mkdtemp under $TMPDIR (default /tmp) and removed
/// with everything in it when the owner goes away; nothing else is touched.
/// Its name, "marlenta-<pid>-XXXXXX", tells which process it belongs to, so
/// RemoveAbandonedTempDirs can find it if that process is killed outright.
class ScopedTempDir {
 public:
  ScopedTempDir();
  ~ScopedTempDir();
  ScopedTempDir(const ScopedTempDir&) = delete;
  ScopedTempDir& operator=(const ScopedTempDir&) = delete;
  ScopedTempDir(ScopedTempDir&& other) noexcept;
  ScopedTempDir& operator=(ScopedTempDir&& other) noexcept;

  bool ok() const { return !path_.empty(); }

  /// The folder with a trailing '/', or "" when it could not be made.
  const std::string& path() const { return path_; }

  /// Why the folder could not be made, with the folder it was to go in; ""
  /// when it was made.
  const std::string& error() const { return error_; }

 private:
  void Remove();
  std::string path_;
  std::string error_;
};

/// Removes, with everything in them, the folders a ScopedTempDir of a process
/// that no longer exists left in $TMPDIR (a run killed with SIGKILL, or by
/// the system): only real folders of this user named "marlenta-<pid>-XXXXXX"
/// whose process is gone. Returns how many went.
int RemoveAbandonedTempDirs();
