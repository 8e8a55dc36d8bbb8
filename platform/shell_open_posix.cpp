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
  // The opener may wait for the browser it starts; a thread of its own
  // reaps it without holding up the window.
  std::thread([target] { PosixProcessRunner().Run({"xdg-open", target}); }).detach();
}
