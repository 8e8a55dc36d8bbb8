#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/helpers/scratch.h"

/// What one run of the real executable left behind.
struct ConsoleResult {
  int status = -1;                 // exit status, or -1 when it did not exit normally
  std::vector<std::string> lines;  // standard output, split at LF
  std::string out;                 // standard output as written
  std::string err;                 // standard error as written
  bool waited = false;             // at a terminal: still running when the prompt showed
};

/// Environment changes for one run: a value sets the variable, nullopt
/// removes it.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

/// The one harness for running the real `marlenta` as a user would: its own
/// current folder, HOME, XDG folders, TMPDIR and runtime folder (so no real
/// user state is touched and runs never share the single-instance lock),
/// stdin on /dev/null, argument vectors in (no shell).
class ConsoleSandbox {
 public:
  ConsoleSandbox();

  /// The current folder of the runs, with a trailing '/'.
  const std::string& cwd() const { return cwd_; }

  std::string Path(const std::string& relative) const { return cwd_ + relative; }

  /// The folder that TMPDIR names (the runs' temporary folders go there).
  const std::string& tmp() const { return tmp_; }

  /// The folder that XDG_RUNTIME_DIR names (the single-instance lock lives there).
  const std::string& runtime() const { return runtime_; }

  /// Makes the folders of `relative` and writes `bytes` there.
  void Write(const std::string& relative, const std::string& bytes);
  /// Makes a folder (and its parents) below the current folder.
  void MakeFolders(const std::string& relative);
  /// Copies a Photo CD file of tests/data/ to `relative`; by default a
  /// small Base-only one.
  void PhotoCd(const std::string& relative, const std::string& sample = "hopper.pcd");

  /// Runs the executable with `args` and `env` applied on top of the
  /// sandbox's own environment; MARLENTA_CONVERTER is the fake converter
  /// unless `env` says otherwise. A `file_size_limit` above 0 sets
  /// RLIMIT_FSIZE as `ulimit -f` does (passed on to the converter), so
  /// every write beyond that many bytes fails, as on a full disk.
  ConsoleResult Run(const std::vector<std::string>& args, const EnvChanges& env = {},
                    long file_size_limit = 0) const;

  /// Runs like Run, but with standard input on a terminal of its own: once
  /// standard output holds the line `prompt`, `keys` are typed; then the
  /// terminal hangs up (at once when `keys` is empty).
  ConsoleResult RunAtTerminal(const std::vector<std::string>& args, const std::string& prompt,
                              const std::string& keys, const EnvChanges& env = {}) const;

  /// Starts a console run and returns at once, in a process group of its
  /// own as a shell starts a foreground job, so kill(-pid, SIGINT) reaches
  /// the group as a terminal's Ctrl+C does; collect it with Finish. An
  /// `ignored_signal` starts ignored, as `nohup` leaves SIGHUP.
  pid_t StartJob(const std::vector<std::string>& args, const EnvChanges& env = {},
                 int ignored_signal = 0) const;

  /// Starts the executable on the display the tests run on (the window
  /// mode) and returns at once; end it, then collect it with Finish.
  pid_t StartWindow(const std::vector<std::string>& args = {}, const EnvChanges& env = {}) const;

  /// Waits for a started run to end (killing it after a minute) and
  /// collects what it left.
  ConsoleResult Finish(pid_t pid) const;

  /// The window mode's configuration file in the sandbox's data folder.
  std::string ConfigFile() const;

 private:
  // Starts the executable with `stdin_fd` (or /dev/null for -1) as its input.
  pid_t Start(const std::vector<std::string>& args, const EnvChanges& env, int stdin_fd,
              long file_size_limit = 0, bool own_group = false, int ignored_signal = 0) const;

  ScratchFolder root_;
  std::string cwd_, tmp_, runtime_;
};

/// The path of a Photo CD file in tests/data/.
std::string SamplePath(const std::string& name);

/// Width, height and bit depth of a saved picture, {0, 0, 0} when unreadable.
struct SavedPicture {
  int width = 0, height = 0, bpp = 0;
  friend bool operator==(const SavedPicture&, const SavedPicture&) = default;
};

SavedPicture ReadSaved(const std::string& path);

/// The same for a JPEG picture.
SavedPicture ReadSavedJpeg(const std::string& path);
