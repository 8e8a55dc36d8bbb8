#include "cli/batch_job.h"

#include <algorithm>
#include <memory>

#include "cli/command_line.h"
#include "cli/job_checks.h"
#include "cli/job_import.h"
#include "cli/progress_line.h"
#include "engine/worker_run.h"
#include "persist/text_table.h"
#include "platform/files.h"
#include "platform/stop_signals.h"
#include "platform/text_case.h"
#include "services/job_setup.h"

namespace {

// A file input moves to the current input path and leaves the input path
// empty; a folder input becomes an absolute folder.
std::optional<std::string> ResolveInput(JobState& job, const std::string& current) {
  if (NamesFile(job.input_path)) {
    job.current_input_path = std::move(job.input_path);
    job.input_path.clear();
    const std::string& file = job.current_input_path;
    // An unreadable file would only fail later, after the whole set-up.
    if (FileSize(file) <= 0 || !CanAccess(file, R_OK))
      return "Invalid input file";
    return std::nullopt;
  }
  return NormaliseFolder(job.input_path, current, kInputFolderCheck);
}

std::optional<std::string> ResolveOutput(JobState& job, const std::string& current,
                                         const DebugPrint& debug) {
  DefaultOutputFolder(job);
  if (debug)
    debug("Output: " + job.output_folder);
  return NormaliseFolder(job.output_folder, current, kOutputFolderCheck);
}

std::optional<std::string> ResolveConversion(JobState& job, const DebugPrint& debug) {
  DefaultExtensions(job);
  if (debug)
    debug("Conversion: " + job.output_extension);
  return CheckConversion(job);
}

bool IsListFile(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  const std::string extension = ToLower(dot == std::string::npos ? "" : path.substr(dot + 1));
  return extension == "txt" || extension == "lst";
}

// While it lives, a stop signal stops `run` at once (after the file in
// hand); the run must have been started.
class StopOnSignal {
 public:
  StopOnSignal(StopSignals& signals, WorkerRun& run) : signals_(signals) {
    signals_.Attach([](void* run) { static_cast<WorkerRun*>(run)->Stop(); }, &run);
  }

  ~StopOnSignal() { signals_.Detach(); }

  StopOnSignal(const StopOnSignal&) = delete;
  StopOnSignal& operator=(const StopOnSignal&) = delete;

 private:
  StopSignals& signals_;
};

int Import(const JobState& job, JobList& list, Console& console, StopSignals& signals) {
  if (job.input_path.empty() && !IsListFile(job.current_input_path))
    return AddOneFile(job.current_input_path, job.input_path, list) ? 1 : 0;
  WorkerRun run;
  run.Start([&](ProgressBlock& progress) {
    if (job.input_path.empty())
      ImportList(job.current_input_path, list, progress);
    else
      ImportFolder(job.input_path, list, progress);
  });
  const StopOnSignal stop(signals, run);
  const int imported = WatchRun(
      run, [&] { console.Status("Importing: " + std::to_string(run.Progress().current_index)); });
  console.ClearStatus();
  return imported;
}

// A failed file is never only a lower count: its name and reason go to
// stderr at once, also in a quiet run, while stdout keeps its own lines.
// A line break in a file name (allowed on Linux) shows as '?', so each
// failure stays one line for whoever reads them line by line.
std::string FailureLine(const FileFailure& failure) {
  std::string line = ProgramFileName() + ": cannot convert " + failure.path + ": " + failure.reason;
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, '?');
  return line;
}

// Returns the number of files converted, or nothing when the run could not
// start (its temporary folder could not be made: the reason is in `err`).
std::optional<int> Convert(const Settings& s, JobState& job, const JobList& list, Console& console,
                           const EngineEnv& env, std::shared_ptr<const WatermarkFont> font,
                           StopSignals& signals, std::string* err) {
  WorkerRun run;
  if (!run.StartConversion(job, list, s, env, std::move(font), err))
    return std::nullopt;
  const StopOnSignal stop(signals, run);
  TimeLeft time_left;
  const int total = static_cast<int>(list.size());
  const int converted = WatchRun(run, [&] {
    const ProgressBlock::Snapshot now = run.Progress();
    const std::int64_t ms = env.clock->MonotonicMs();
    time_left.Update(now.current_index, ms);
    console.Status(ConvertProgressText(now.current_index, total, now.current_file,
                                       time_left.Estimate(total, ms)));
  });
  console.ClearStatus();
  return converted;
}

// The checks, in their fixed order; the first failure ends the job.
std::optional<std::string> Prepare(const Settings& s, JobState& job, const DebugPrint& debug,
                                   std::shared_ptr<const WatermarkFont>* font) {
  const std::string current = CurrentFolder();
  if (debug)
    debug("Input: " + job.input_path);
  if (auto error = ResolveInput(job, current))
    return error;
  if (auto error = ResolveOutput(job, current, debug))
    return error;
  if (auto error = ResolveConversion(job, debug))
    return error;
  if (auto error = CheckFormats(s, job, debug))
    return error;
  return CheckEdits(s, debug, font);
}

// A job ended by a signal says so once on stderr, beside the specified
// "Conversion stopped", and exits as a shell expects of a job ended that way.
int Stopped(int signal, Console& console, int converted, std::size_t total) {
  console.Print(Text("Msg", "Conversion is not complete"));
  const std::string how =
      total == 0 ? "before converting"
                 : std::to_string(converted) + " of " + std::to_string(total) + " files converted";
  console.Error(ProgramFileName() + ": stopped by " + SignalName(signal) + ": " + how);
  return 128 + signal;
}

}  // namespace

int RunConsoleJob(const Settings& s, JobState& job, JobList& list, Console& console, bool quiet,
                  EngineEnv env) {
  const auto status = [&](const std::string& line) {
    if (!quiet)
      console.Print(line);
  };
  DebugPrint debug;
  if (job.run_mode == RunMode::kDebug)
    debug = [&console](const std::string& line) {
      console.Print(line);
    };

  // From here on SIGINT, SIGTERM, SIGHUP and SIGPIPE end the job after the file in
  // hand, so its temporary folder goes and no output is left half-made.
  StopSignals signals;
  status(Text("General", "Preparing"));
  std::shared_ptr<const WatermarkFont> font;
  if (auto error = Prepare(s, job, debug, &font)) {
    console.Print("Error: " + *error);
    return kExitError;
  }
  PrepareOutput(job, s);
  if (const int signal = signals.received())
    return Stopped(signal, console, 0, 0);

  status(Text("General", "Importing"));
  const int imported = Import(job, list, console, signals);
  if (const int signal = signals.received())
    return Stopped(signal, console, 0, list.size());
  status(FormatText(Text("Msg", "Import complete"), std::to_string(imported)));
  if (imported == 0) {
    console.Print(Text("Msg", "Conversion is not complete"));
    console.Print(Text("Msg", "Empty input files"));
    return kExitIncomplete;
  }

  status(Text("General", "Converting"));
  if (debug)
    env.print = [&console](std::string_view line) {
      console.Print(line);
    };
  env.report_failure = [&console](const FileFailure& failure) {
    console.Error(FailureLine(failure));
  };
  std::string temp_error;
  const std::optional<int> converted =
      Convert(s, job, list, console, env, std::move(font), signals, &temp_error);
  if (!converted) {
    // The line says what failed; stderr says where and why (a TMPDIR that
    // does not exist, a full or read-only file system).
    console.Print("Error: Unable to create a temporary folder");
    console.Error(ProgramFileName() + ": " + temp_error);
    return kExitError;
  }
  if (const int signal = signals.received())
    return Stopped(signal, console, *converted, list.size());
  if (*converted > 0) {
    status(Text("Msg", "Conversion complete"));
    status(FormatText(Text("Msg", "Files converted"), std::to_string(*converted),
                      std::to_string(imported)));
  } else {
    console.Print(Text("Msg", "Conversion is not complete"));
  }
  return *converted == imported ? kExitOk : kExitIncomplete;
}
