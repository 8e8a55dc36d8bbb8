#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/process.h"
#include "platform/shell_open.h"

void ShellOpen(const std::string& target) {
  if (const char* log = std::getenv("MARLENTA_SHELL_OPEN_LOG"); log && *log) {
    if (std::FILE* f = std::fopen(log, "a")) {
      std::fprintf(f, "%s\n", target.c_str());
      std::fclose(f);
    }
    return;
  }
  // Started here, so that the opener runs even when the program ends right
  // after (the uninstall window does); it may wait for the browser it
  // starts, so a thread of its own reaps it without holding up the window.
  const pid_t pid = Spawn({"xdg-open", target});
  if (pid > 0)
    std::thread([pid] {
      while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
    }).detach();
}
