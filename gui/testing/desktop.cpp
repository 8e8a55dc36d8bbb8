/*
 * Drives the real executable's windows from outside by spawning xdotool and reading what it
 * prints. Every helper goes through Xdotool, which runs the tool with its standard output on a
 * pipe, reads until end of file and trims trailing newlines and spaces. WaitForWindow polls a
 * window search every 100 ms, TypeKeys focuses the window and then sends the keys, and WindowSize
 * cuts the size out of the geometry report.
 */
#include "gui/testing/desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace {

// Runs xdotool with `args` and returns what it printed.
std::string Xdotool(std::vector<std::string> args) {
  // The vector is a copy, so prepending the program name leaves the caller's list alone; argv
  // points into these strings, so they must outlive the spawn.
  args.insert(args.begin(), "xdotool");
  std::vector<char*> argv;
  for (std::string& arg : args)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  int pipe_fds[2];
  // A failed pipe gives "", the same as a command that printed nothing.
  if (pipe(pipe_fds) != 0)
    return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  pid_t pid = 0;
  const bool started = posix_spawnp(&pid, "xdotool", &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The parent must close its write end, or the read below never sees end of file and blocks after
  // xdotool exits.
  close(pipe_fds[1]);
  std::string out;
  char buffer[256];
  for (ssize_t n; started && (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;)
    out.append(buffer, static_cast<std::size_t>(n));
  close(pipe_fds[0]);
  if (started)
    waitpid(pid, nullptr, 0);
  while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
    out.pop_back();
  return out;
}

}  // namespace

std::string WaitForWindow(int pid, const std::string& title, int timeout_ms) {
  // With the default 10000 ms this is at most 100 searches.
  for (int waited = 0; waited < timeout_ms; waited += 100) {
    std::string found = Xdotool({"search", "--all", "--onlyvisible", "--pid", std::to_string(pid),
                                 "--name", "^" + title + "$"});
    if (!found.empty())
      return found.substr(0, found.find('\n'));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return {};
}

void TypeKeys(const std::string& window, const std::string& keys) {
  // --sync waits until the focus has arrived, so the keys that follow go to this window.
  Xdotool({"windowfocus", "--sync", window});
  Xdotool({"key", "--clearmodifiers", keys});
}

std::string WindowSize(const std::string& window) {
  const std::string geometry = Xdotool({"getwindowgeometry", window});
  const std::size_t at = geometry.find("Geometry: ");
  // 10 is the length of "Geometry: "; what follows is, for example, "700x450".
  return at == std::string::npos ? "" : geometry.substr(at + 10);
}
