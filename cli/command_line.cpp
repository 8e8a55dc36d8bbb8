/*
 * Handles the console command line. A first parameter that matches a row of kSpecialStarts runs
 * that row's handler: uninstall feedback, screenshot, version or help. Otherwise the options are
 * parsed into settings and job state, which were first reset to console defaults. Unknown options
 * are reported on stderr, a parse error prints an "Error: " line, and a named input runs the batch
 * job through RunJob. Returning nothing tells the caller to start the window mode. kSpecialStarts
 * also feeds SpecialStartDocs, so a new row both enables a start and documents it.
 */
#include "cli/command_line.h"

#include <cstdio>
#include <random>
#include <string_view>

#include "cli/batch_job.h"
#include "cli/console.h"
#include "cli/help.h"
#include "cli/options.h"
#include "engine/system_engine.h"
#include "platform/files.h"
#include "platform/terminal.h"
#include "services/addresses.h"
#include "services/job_reset.h"
#include "settings/extensions.h"
#include "settings/product.h"
#include "settings/settings_table.h"

namespace {

std::string ConsoleRightsNotice() {
  std::string notice(kRightsNotice);
  for (std::size_t at; (at = notice.find("\u00A9")) != std::string::npos;)
    notice.replace(at, std::string_view("\u00A9").size(), "(c)");
  return notice;
}

// Picks one accepted input extension at random for the help examples. The generator is seeded only
// once per process. kInputExtensions must not be empty, because the upper bound is size() - 1.
std::string_view AnyInputExtension() {
  static std::mt19937 generator{std::random_device{}()};
  return kInputExtensions[std::uniform_int_distribution<std::size_t>(
      0, kInputExtensions.size() - 1)(generator)];
}

int PrintVersion(const std::vector<std::string>&, const WindowModes&) {
  Console console;
  console.Print(VersionText(kVersionNumber));
  return kExitOk;
}

int PrintHelp(const std::vector<std::string>&, const WindowModes&) {
  Console console;
  for (const std::string& line :
       HelpLines(ProgramFileName(), AnyInputExtension(), kOutputExtensions.front()))
    console.Print(line);
  return kExitOk;
}

// Used when the build supplies no function for a window mode. It prints on stderr and returns
// kExitError.
int WindowModeMissing() {
  std::fprintf(stderr, "%s: the window mode is not part of this build\n", ProgramTitle().c_str());
  return kExitError;
}

int UninstallFeedback(const std::vector<std::string>&, const WindowModes& modes) {
  return modes.uninstall_feedback ? modes.uninstall_feedback() : WindowModeMissing();
}

// The folder comes from the second parameter through OptionValue. With no second parameter, an
// empty folder is passed on.
int Screenshot(const std::vector<std::string>& args, const WindowModes& modes) {
  const std::string folder = args.size() > 1 ? OptionValue(args[1]) : std::string();
  return modes.screenshot ? modes.screenshot(folder) : WindowModeMissing();
}

// names holds up to three spellings. Unused slots stay empty and are skipped both by
// FindSpecialStart and by SpecialStartDocs.
struct SpecialStart {
  std::string_view names[3];
  int (*run)(const std::vector<std::string>& args, const WindowModes& modes);
  std::string_view value;  // for the manual: the value it reads from the next parameter
  std::string_view help;   // for the manual
};

// Only the first parameter is looked at for these.
constexpr SpecialStart kSpecialStarts[] = {
    {{"-U"},
     UninstallFeedback,
     "",
     "Opens the uninstall feedback window (the package's removal may call it)."},
    {{"-T"},
     Screenshot,
     "FOLDER",
     "Screenshot mode: shows the main window with sample content and saves two pictures of it "
     "into FOLDER."},
    {{"-V", "--VERSION"}, PrintVersion, "", "Prints the version number and exits."},
    {{"-H", "-?", "--HELP"}, PrintHelp, "", "Prints the common options and exits."},
};

// Compares OptionName of the first parameter with each spelling and returns the first row that
// matches, or nullptr. Empty slots never match, even when OptionName yields an empty name.
const SpecialStart* FindSpecialStart(const std::string& first) {
  const std::string name = OptionName(first);
  for (const SpecialStart& start : kSpecialStarts)
    for (std::string_view candidate : start.names)
      if (!candidate.empty() && candidate == name)
        return &start;
  return nullptr;
}

// The reset values handed to ResetSettings for a console run: the current wall-clock time and the
// first extension of the input and output catalogues.
ResetContext ConsoleDefaults() {
  ResetContext context;
  context.keep_proportions = true;  // a console run starts with `Keep Aspect Ratio` off
  context.now = WallClockNow();
  context.first_input_extension = kInputExtensions.front();
  context.first_output_extension = kOutputExtensions.front();
  return context;
}

// Unless quiet, prints the title, the rights notice, the vendor address and a blank line. It then
// runs the job on a SystemEngine rooted at the program's folder. A positive jobs count overrides
// the engine's converter_runs; zero or less keeps the engine's value.
int RunJob(const Settings& s, JobState& job, JobList& list, const ParsedOptions& parsed) {
  Console console(!parsed.quiet);
  if (!parsed.quiet) {
    console.Print(ProgramTitle());
    console.Print(ConsoleRightsNotice());
    console.Print(kVendorWebAddress);
    console.Print(" ");
  }
  SystemEngine engine(ProgramFolder());
  EngineEnv env = engine.env();
  if (parsed.jobs > 0)
    env.converter_runs = parsed.jobs;
  const int status = RunConsoleJob(s, job, list, console, parsed.quiet, env);
  // Without a terminal there is no key to wait for, and a script's output
  // must not end in a prompt nobody answers; a user who stopped the job
  // asked for its end.
  if (parsed.pause && IsTerminal(stdin) && status < 128) {
    console.Print("Press any key to exit.");
    WaitForKey();
  }
  return status;
}

}  // namespace

// Builds one doc per table row, in table order, with the empty name slots dropped. For example,
// the help row yields the names "-H", "-?" and "--HELP".
std::vector<SpecialStartDoc> SpecialStartDocs() {
  std::vector<SpecialStartDoc> docs;
  for (const SpecialStart& start : kSpecialStarts) {
    SpecialStartDoc doc{{}, start.value, start.help};
    for (std::string_view name : start.names)
      if (!name.empty())
        doc.names.push_back(name);
    docs.push_back(doc);
  }
  return docs;
}

// Settings and job state are reset before the special-start check, and ParseOptions fills the same
// s and job. Returns nothing for an empty argument list, or when parsing named no input and
// reported no error. A parse error wins over a missing input.
std::optional<int> RunCommandLine(const std::vector<std::string>& args, const WindowModes& modes) {
  if (args.empty())
    return std::nullopt;
  JobState job;
  JobList list;
  ResetJobState(job, list);
  Settings s;
  ResetSettings(s, ConsoleDefaults());
  if (const SpecialStart* start = FindSpecialStart(args.front()))
    return start->run(args, modes);

  const ParsedOptions parsed = ParseOptions(args, s, job);
  // Ignored as before, but a mistyped option no longer vanishes unnoticed;
  // stderr, so the specified output stays as it is.
  for (const std::string& unknown : parsed.unknown)
    std::fprintf(stderr, "%s: ignoring unknown option %s\n", ProgramFileName().c_str(),
                 unknown.c_str());
  // The error line uses a console without a live status, so it prints even in a quiet run. With
  // pause set, it waits for a key before returning kExitError.
  if (!parsed.error.empty()) {
    Console console;
    console.Print("Error: " + parsed.error);
    if (parsed.pause)
      WaitForKey();
    return kExitError;
  }
  if (!job.input_named)
    return std::nullopt;
  return RunJob(s, job, list, parsed);
}
