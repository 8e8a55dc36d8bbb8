#pragma once

#include <sys/types.h>

#include <mutex>
#include <set>
#include <string>
#include <vector>

struct ProcessResult {
  bool started = false;
  int exit_code = -1;  // when it exited on its own
  int signal = 0;      // when a signal ended it

  bool Succeeded() const { return started && signal == 0 && exit_code == 0; }
};

/// Runs an argument vector directly (never through a shell), with standard
/// input and output on /dev/null, in a process group of its own (a
/// terminal's Ctrl+C does not reach it), and waits for it to end.
/// Run may be called from several threads at once.
class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;
  virtual ProcessResult Run(const std::vector<std::string>& argv) = 0;

  /// Ends every child a Run call of this runner is waiting for (each such
  /// call returns with the signal that ended it), so no child outlives a job
  /// that gives up on the runs it started ahead.
  virtual void KillRunning() {}
};

/// Starts an argument vector as ProcessRunner::Run does and returns at once:
/// the child's pid, which the caller must reap (waitpid), or -1 when it could
/// not be started.
pid_t Spawn(const std::vector<std::string>& argv);

/// posix_spawnp + waitpid; argv[0] is looked up on PATH when it holds no '/'.
class PosixProcessRunner : public ProcessRunner {
 public:
  ProcessResult Run(const std::vector<std::string>& argv) override;
  void KillRunning() override;

 private:
  // A child is reaped only after it has left this set, so its pid can never
  // have passed to another process when KillRunning signals it.
  std::mutex mutex_;
  std::set<pid_t> running_;
};

/// The external Photo CD converter to run: $MARLENTA_CONVERTER when set, else
/// marlenta-pcd in `program_folder`, else `convert` on PATH, else `magick`.
/// Returns the path or command name to put in argv[0].
std::string FindConverter(const std::string& program_folder);

/// Whether `name` (a path, or a command looked up on PATH) is an executable file.
bool IsExecutable(const std::string& name);

/// How many CPUs this process may run on (its affinity mask, which taskset
/// narrows), at least 1.
int UsableCpuCount();
