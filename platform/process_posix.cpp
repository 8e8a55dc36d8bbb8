/*
 * Starts external programs without a shell. Spawn builds the file actions and attributes through
 * two small owners and calls posix_spawnp. PosixProcessRunner::Run wraps Spawn with a
 * mutex-guarded set of running pids, which KillRunning signals, and waits in two steps so a pid is
 * reaped only after it has left the set. The same file holds the PATH search behind IsExecutable,
 * the converter choice built on it, and the CPU count from the affinity mask.
 */
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/process.h"

// Children get this process's environment as it stands at each spawn.
extern char** environ;

namespace {

// Owns the file actions so they are destroyed on every path.
class SpawnActions {
 public:
  // ok_ records whether init succeeded; destroy and every later call depend on it.
  SpawnActions() { ok_ = posix_spawn_file_actions_init(&actions_) == 0; }

  ~SpawnActions() {
    if (ok_)
      posix_spawn_file_actions_destroy(&actions_);
  }

  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;

  bool RedirectToNull() {
    // Descriptors 0, 1 and 2 all go to /dev/null, so the child can neither wait on input nor write
    // to the terminal.
    return ok_ && posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0) == 0
           && posix_spawn_file_actions_addopen(&actions_, 1, "/dev/null", O_WRONLY, 0) == 0
           && posix_spawn_file_actions_addopen(&actions_, 2, "/dev/null", O_WRONLY, 0) == 0;
  }

  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
  bool ok_ = false;
};

// Owns the attributes so they are destroyed on every path.
class SpawnAttributes {
 public:
  SpawnAttributes() { ok_ = posix_spawnattr_init(&attributes_) == 0; }

  ~SpawnAttributes() {
    if (ok_)
      posix_spawnattr_destroy(&attributes_);
  }

  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;

  // A process group of its own keeps a terminal's Ctrl+C away from the
  // child: the program decides when its children end, and a converter cut
  // short would make the level loop step down to a smaller picture. No
  // signal the spawning thread blocks stays blocked in the child.
  bool OwnGroupNothingBlocked() {
    sigset_t none;
    sigemptyset(&none);
    // A process group of 0 makes the child the leader of a new group numbered with its own pid.
    return ok_ && posix_spawnattr_setpgroup(&attributes_, 0) == 0
           && posix_spawnattr_setsigmask(&attributes_, &none) == 0
           && posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK)
                  == 0;
  }

  const posix_spawnattr_t* get() const { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
  bool ok_ = false;
};

}  // namespace

pid_t Spawn(const std::vector<std::string>& argv) {
  if (argv.empty())
    return -1;
  SpawnActions actions;
  SpawnAttributes attributes;
  if (!actions.RedirectToNull() || !attributes.OwnGroupNothingBlocked())
    return -1;
  // posix_spawnp takes char* const[]; the strings in argv outlive the call, so pointing into them
  // works.
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv)
    args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  // posix_spawnp returns an error number, not -1, when it fails; an exec that fails in the child
  // can still return 0 and show up later as exit 127.
  if (posix_spawnp(&pid, args[0], actions.get(), attributes.get(), args.data(), environ) != 0)
    return -1;
  return pid;
}

ProcessResult PosixProcessRunner::Run(const std::vector<std::string>& argv) {
  ProcessResult result;
  pid_t pid = 0;
  {
    // Spawning and inserting under one lock means KillRunning can never run between the two and
    // miss the new child.
    std::lock_guard<std::mutex> lock(mutex_);
    pid = Spawn(argv);
    if (pid < 0)
      return result;
    running_.insert(pid);
  }
  // Wait for the end without reaping, leave the set, then reap.
  siginfo_t info{};
  // WNOWAIT leaves the child unreaped, so its pid cannot be reused while it is still in running_.
  while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    running_.erase(pid);
  }
  int status = 0;
  // If reaping fails with anything but EINTR, started stays false.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR)
      return result;
  }
  result.started = true;
  if (WIFEXITED(status)) {
    result.exit_code = WEXITSTATUS(status);
    // posix_spawnp reports a failed exec of a found file this way
    if (result.exit_code == 127)
      result.started = IsExecutable(argv[0]);
  } else if (WIFSIGNALED(status)) {
    result.signal = WTERMSIG(status);
  }
  return result;
}

void PosixProcessRunner::KillRunning() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Every pid in the set is still unreaped, so each one still names this runner's child.
  for (const pid_t pid : running_)
    kill(pid, SIGKILL);
}

bool IsExecutable(const std::string& name) {
  if (name.empty())
    return false;
  const auto executable_file = [](const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
  };
  // A name with a slash is checked as given, with no PATH search.
  if (name.find('/') != std::string::npos)
    return executable_file(name);
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  // An empty PATH entry means the current folder, and the <= lets a trailing ':' count as one:
  // "/bin::" tries "/bin", "." and ".".
  while (start <= dirs.size()) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string dir = end > start ? dirs.substr(start, end - start) : std::string(1, '.');
    if (executable_file(dir + "/" + name))
      return true;
    start = end + 1;
  }
  return false;
}

std::string FindConverter(const std::string& program_folder) {
  // An empty variable counts as unset.
  if (const char* chosen = std::getenv("MARLENTA_CONVERTER"); chosen && *chosen)
    return chosen;
  // program_folder is expected to end in '/', as ProgramFolder's answer does.
  const std::string own = program_folder + "marlenta-pcd";
  if (IsExecutable(own))
    return own;
  if (IsExecutable("convert"))
    return "convert";
  return "magick";
}

int UsableCpuCount() {
  cpu_set_t set;
  CPU_ZERO(&set);
  // The affinity mask is preferred because it can be narrower than the online CPUs; an empty count
  // still yields 1.
  if (sched_getaffinity(0, sizeof set, &set) == 0)
    return std::max(1, CPU_COUNT(&set));
  // Fallback when affinity cannot be read; a failed sysconf yields 1.
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<int>(online) : 1;
}
