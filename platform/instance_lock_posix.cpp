/*
 * Keeps one copy of the program running per user by taking a non-blocking exclusive flock on a
 * lock file. The file's path comes from InstanceLockPath; the lock lasts as long as the descriptor
 * stays open and ends when the destructor closes it.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/instance_lock.h"

std::string InstanceLockPath(const std::string& title) {
  std::string name;
  // Spaces and slashes become '-' so the title is one file name: "My App/2" gives "My-App-2".
  for (char c : title)
    name += c == ' ' || c == '/' ? '-' : c;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    std::string folder = runtime;
    if (folder.back() != '/')
      folder += '/';
    return folder + name + ".lock";
  }
  const char* tmp = std::getenv("TMPDIR");
  // $XDG_RUNTIME_DIR is already per user; in the shared temp folder the user id in the name keeps
  // each user's lock separate.
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/" + name + "-" + std::to_string(getuid())
         + ".lock";
}

InstanceLock::InstanceLock(const std::string& title) : path_(InstanceLockPath(title)) {
  // O_CLOEXEC keeps child processes from inheriting the descriptor, and with it the lock.
  fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    error_ = std::system_category().message(errno);
    return;
  }
  // LOCK_NB makes a second copy fail at once rather than wait for the first one to exit.
  if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    // Only EWOULDBLOCK means another copy holds it.
    if (errno != EWOULDBLOCK)
      error_ = std::system_category().message(errno);
    // The descriptor is closed on any lock failure, so held() reports false.
    close(fd_);
    fd_ = -1;
  }
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0)
    close(fd_);  // closing releases the lock; the file stays for the next run
}
