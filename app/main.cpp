#include <cstdio>
#include <string>
#include <vector>

#include "app/program.h"
#include "cli/command_line.h"
#include "platform/instance_lock.h"
#include "platform/stop_signals.h"

#ifdef MARLENTA_HAVE_GUI
#include "gui/window_mode.h"
#include "services/job_setup.h"
#endif

int main(int argc, char** argv) {
  // Under `ulimit -f` a TIFF or a converter's picture too large for the
  // limit would kill its writer; the converter's death would read as a
  // missing level and shrink the picture. A failed write fails the file.
  LetOversizedWritesFail();
  const std::vector<std::string> args(argv + 1, argv + argc);
  const std::string title = ProgramTitle();
  InstanceLock lock(title);
  if (!lock.held() && !lock.error().empty()) {
    // Not another copy: a missing or unwritable folder, to be fixed by the user.
    std::fprintf(stderr, "%s: cannot make the single-instance lock %s: %s\n", title.c_str(),
                 lock.path().c_str(), lock.error().c_str());
    return kExitError;
  }
  if (!lock.held()) {
    // A second window start stays silent; a console start says why it did nothing.
    if (args.empty())
      return kExitOk;
    std::fprintf(stderr, "%s is already running\n", title.c_str());
    return kExitAlreadyRunning;
  }
#ifdef MARLENTA_HAVE_GUI
  // Console runs end inside RunCommandLine and never touch the window toolkit.
  if (const std::optional<int> status = RunCommandLine(args, SpecialWindowModes()))
    return *status;
  return RunWindowMode(FilesToOpen(args, CurrentFolder()));
#else
  if (const std::optional<int> status = RunCommandLine(args))
    return *status;
  std::fprintf(stderr, "%s: the window mode is not part of this build\n", title.c_str());
  return kExitError;
#endif
}
