/*
 * Runs the built executable as a child process inside a sandbox of private folders, with a
 * controlled environment, and captures its stdout and stderr in two files under the sandbox root.
 * Start builds the environment and argument vectors, forks, sets up descriptors, signals, process
 * group and file-size limit in the child, and execs. Finish polls until the child ends and reads
 * the captured output back. Run, StartJob, StartWindow and RunAtTerminal each reach Start with
 * different settings, and every run truncates the same two files, so a later run in one sandbox
 * replaces an earlier one's output.
 */
#include "tests/helpers/console_run.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A trailing newline adds no empty last line: "a\nb\n" gives {"a", "b"}, while "a\n\nb" gives
// {"a", "", "b"}.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size())
    lines.push_back(text.substr(start));
  return lines;
}

// Whether the child has ended, leaving it to be collected.
bool HasEnded(pid_t pid) {
  siginfo_t info{};
  // WNOWAIT leaves the child unreaped so Finish can still collect its status; while it runs,
  // WNOHANG leaves si_pid at the zero it was set to. A failing waitid, such as for an unknown pid,
  // also counts as ended.
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0
         || info.si_pid == pid;
}

}  // namespace

// The folders are created here so that the child's chdir and the HOME, XDG and TMPDIR variables
// set in Start point at existing paths.
ConsoleSandbox::ConsoleSandbox() {
  cwd_ = root_.Path("cwd/");
  tmp_ = root_.Path("tmp/");
  runtime_ = root_.Path("run/");
  for (const char* folder : {"cwd", "tmp", "home", "config", "run"})
    fs::create_directories(root_.Path(folder));
}

void ConsoleSandbox::Write(const std::string& relative, const std::string& bytes) {
  // Parent folders come first so nested paths such as "disc/x.pcd" can be written.
  fs::create_directories(fs::path(Path(relative)).parent_path());
  WriteFile(Path(relative), bytes);
}

void ConsoleSandbox::MakeFolders(const std::string& relative) {
  fs::create_directories(Path(relative));
}

void ConsoleSandbox::PhotoCd(const std::string& relative, const std::string& sample) {
  fs::create_directories(fs::path(Path(relative)).parent_path());
  fs::copy_file(SamplePath(sample), Path(relative), fs::copy_options::overwrite_existing);
}

std::string SamplePath(const std::string& name) {
  return std::string(MARLENTA_SAMPLES) + "/" + name;
}

pid_t ConsoleSandbox::Start(const std::vector<std::string>& args, const EnvChanges& env,
                            int stdin_fd, long file_size_limit, bool own_group,
                            int ignored_signal) const {
  // A map keeps one value per name, so the assignments below replace inherited values, and the
  // caller's changes, applied last, win over both.
  std::map<std::string, std::string> vars;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::size_t eq = entry.find('=');
    // Console runs must work without a display; a run that falls through to
    // the window mode then ends at once instead of opening a window.
    if (eq != std::string::npos && entry.compare(0, 5, "FAKE_") != 0
        && entry.compare(0, 8, "MARLENTA") != 0 && entry.compare(0, 8, "DISPLAY=") != 0
        && entry.compare(0, 16, "WAYLAND_DISPLAY=") != 0)
      vars[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  vars["HOME"] = root_.Path("home");
  vars["XDG_CONFIG_HOME"] = root_.Path("config");
  vars["XDG_RUNTIME_DIR"] = runtime_;
  vars["TMPDIR"] = root_.Path("tmp");
  vars["LC_ALL"] = "C.UTF-8";
  vars["MARLENTA_CONVERTER"] = MARLENTA_FAKE_CONVERTER;
  for (const auto& [name, value] : env) {
    if (value)
      vars[name] = *value;
    else
      vars.erase(name);
  }

  // Built before fork because the child may only make async-signal-safe calls. The char pointer
  // vectors point into these strings, so the strings must not change after this point.
  std::vector<std::string> env_texts;
  for (const auto& [name, value] : vars)
    env_texts.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (std::string& text : env_texts)
    envp.push_back(text.data());
  envp.push_back(nullptr);
  // The first argument is the executable's path, which execve also runs.
  std::vector<std::string> argv_texts = {MARLENTA_EXE};
  argv_texts.insert(argv_texts.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& text : argv_texts)
    argv.push_back(text.data());
  argv.push_back(nullptr);

  const std::string out_path = root_.Path("stdout"), err_path = root_.Path("stderr");
  const pid_t pid = fork();
  if (pid == 0) {
    // Only async-signal-safe calls between fork and exec.
    const int in = stdin_fd >= 0 ? stdin_fd : open("/dev/null", O_RDONLY);
    const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Status 127 marks a failed setup, and Finish reports it like any other exit status.
    if (in < 0 || out < 0 || err < 0 || chdir(cwd_.c_str()) != 0)
      _exit(127);
    if (own_group)
      setpgid(0, 0);
    // What a shell gives its foreground job, whatever the test runner
    // ignores; `nohup` ignores one.
    for (const int stop : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
      signal(stop, stop == ignored_signal ? SIG_IGN : SIG_DFL);
    // A limit of zero or less leaves file sizes unlimited; soft and hard limits are both set, so
    // the child cannot raise its own limit.
    if (file_size_limit > 0) {
      const struct rlimit limit = {static_cast<rlim_t>(file_size_limit),
                                   static_cast<rlim_t>(file_size_limit)};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        _exit(127);
    }
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // execve returns only when it fails.
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  // Both sides set the group, so it exists before either goes on.
  if (own_group && pid > 0)
    setpgid(pid, pid);
  return pid;
}

pid_t ConsoleSandbox::StartJob(const std::vector<std::string>& args, const EnvChanges& env,
                               int ignored_signal) const {
  return Start(args, env, -1, 0, true, ignored_signal);
}

pid_t ConsoleSandbox::StartWindow(const std::vector<std::string>& args,
                                  const EnvChanges& env) const {
  EnvChanges with_display = env;
  if (const char* display = std::getenv("DISPLAY"); display && !with_display.count("DISPLAY"))
    with_display["DISPLAY"] = display;
  return Start(args, with_display, -1);
}

std::string ConsoleSandbox::ConfigFile() const {
  return root_.Path("config/Quillorb/marlenta/config.ini");
}

// If the child ends by a signal, status keeps ConsoleResult's default value.
ConsoleResult ConsoleSandbox::Finish(pid_t pid) const {
  ConsoleResult result;
  int wait_status = 0;
  // A run that hangs is killed after a generous minute, so a fault shows as
  // a failed test rather than a stuck suite.
  for (int waited_ms = 0; pid > 0; waited_ms += 10) {
    const pid_t done = waitpid(pid, &wait_status, WNOHANG);
    if (done == pid) {
      if (WIFEXITED(wait_status))
        result.status = WEXITSTATUS(wait_status);
      break;
    }
    // A negative result means there is no such child to wait for.
    if (done < 0)
      break;
    if (waited_ms == 60000)
      kill(pid, SIGKILL);
    usleep(10000);
  }
  result.out = Slurp(root_.Path("stdout"));
  result.err = Slurp(root_.Path("stderr"));
  result.lines = SplitLines(result.out);
  return result;
}

ConsoleResult ConsoleSandbox::Run(const std::vector<std::string>& args, const EnvChanges& env,
                                  long file_size_limit) const {
  return Finish(Start(args, env, -1, file_size_limit));
}

ConsoleResult ConsoleSandbox::RunAtTerminal(const std::vector<std::string>& args,
                                            const std::string& prompt, const std::string& keys,
                                            const EnvChanges& env) const {
  // O_CLOEXEC keeps both terminal ends out of the executed program, except where the child dup2s
  // the terminal onto stdin, which clears that flag for descriptor 0.
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
    if (master >= 0)
      close(master);
    return {};
  }
  const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
  const pid_t pid = terminal >= 0 ? Start(args, env, terminal) : -1;
  if (terminal >= 0)
    close(terminal);
  bool waited = false;
  // Watches the captured stdout for the prompt followed by a newline, giving up after a minute or
  // when the child ends.
  for (int waited_ms = 0; pid > 0 && waited_ms < 60000 && !HasEnded(pid); waited_ms += 10) {
    if (Slurp(root_.Path("stdout")).find(prompt + "\n") != std::string::npos) {
      usleep(100000);  // time to go wrong: a run that does not wait ends now
      waited = !HasEnded(pid);
      break;
    }
    usleep(10000);
  }
  // Keys written to the master side reach the child's stdin; a failed write counts as not having
  // waited.
  if (waited && !keys.empty() && write(master, keys.data(), keys.size()) < 0)
    waited = false;
  close(master);  // hangs the terminal up
  ConsoleResult result = Finish(pid);
  result.waited = waited;
  return result;
}

namespace {

SavedPicture ReadAs(FREE_IMAGE_FORMAT format, const std::string& path) {
  // A file that fails to load yields an empty SavedPicture rather than an error.
  Picture pic = Adopt(FreeImage_Load(format, path.c_str(), 0));
  if (!pic)
    return {};
  return {static_cast<int>(FreeImage_GetWidth(pic.get())),
          static_cast<int>(FreeImage_GetHeight(pic.get())),
          static_cast<int>(FreeImage_GetBPP(pic.get()))};
}

}  // namespace

SavedPicture ReadSaved(const std::string& path) {
  return ReadAs(FIF_TIFF, path);
}

SavedPicture ReadSavedJpeg(const std::string& path) {
  return ReadAs(FIF_JPEG, path);
}
