/*
 * Converts each file of a job list in order on the calling thread and reports through the progress
 * block. For each entry it waits out a pause, stops if asked, and publishes the index and the
 * previous file's duration. It then makes the output subfolder and converts the file. Files come
 * from a decode-ahead queue when there is more than one converter run and more than one file. A
 * failure is recorded with its reason; a success records the written file, advances the counter
 * and random number, and sets the timestamp.
 */
#include <algorithm>
#include <optional>

#include "engine/decode_ahead.h"
#include "engine/pipeline.h"
#include "engine/run_files.h"
#include "engine/signature.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace {

// Each '/'-ended level of the subfolder is made in turn; failures show up
// later as a failed save.
void MakeSubfolders(const std::string& output_folder, const std::string& subfolder) {
  std::string folder = output_folder;
  std::size_t start = 0;
  for (std::size_t slash; (slash = subfolder.find('/', start)) != std::string::npos;
       start = slash + 1) {
    // For the subfolder "a/b/", this adds "a/" and then "a/b/"; a last part with no '/' after it
    // is never made.
    folder += subfolder.substr(start, slash + 1 - start);
    if (!IsFolder(folder))
      MakeFolder(folder);
  }
}

void ApplyTimestamp(const JobState& job, const Settings& s) {
  switch (s.file_timestamp) {
    case codes::kOriginalTime:
      // The original time is copied only when it can be read.
      if (const auto original = ModificationTime(job.current_input_path))
        SetModificationTime(job.output_path, *original);
      break;
    case codes::kCustomTime:
      SetModificationTime(job.output_path, WallClockToUnixTime(s.custom_timestamp));
      break;
    default:
      break;
  }
}

}  // namespace

void RunWorker(JobState& job, const JobList& list, const Settings& s, ProgressBlock& progress,
               EngineEnv env) {
  // The starter decides about debug lines: it hands over a printer or not.
  const bool debug = static_cast<bool>(env.print);
  env.progress = &progress;
  RunFiles run_files(list);
  env.run_files = &run_files;
  std::optional<DecodeAhead> ahead;
  if (env.converter_runs > 1 && list.size() > 1)
    ahead.emplace(list, env, env.converter_runs);
  int index = 0;
  std::int64_t previous_duration = 0;
  for (const JobList::Entry& entry : list.entries()) {
    progress.WaitWhilePaused();
    if (!progress.running())
      break;
    job.current_input_path = entry.path;
    job.current_subfolder = entry.subfolder;
    progress.Publish(++index, entry.path, previous_duration);
    if (s.keep_subfolders && !IsFolder(job.output_folder + job.current_subfolder))
      MakeSubfolders(job.output_folder, job.current_subfolder);
    if (debug) {
      env.print("Processing: " + entry.path);
      env.print("File Format: " + SignatureName(entry.path));
    }
    const std::int64_t t0 = env.clock->MonotonicMs();
    std::string reason;
    // The index has already been incremented, so index - 1 is the entry's zero-based position in
    // the queue.
    const bool saved = ahead ? ConvertDecodedFile(job, s, env, ahead->WaitFor(index - 1), &reason)
                             : ConvertOneFile(job, s, env, &reason);
    if (!saved) {
      if (debug)
        env.print("[ERROR] Unable to convert the file!");
      // An empty reason is replaced, so every failure names one.
      FileFailure failure{entry.path, reason.empty() ? "it could not be converted" : reason};
      if (env.report_failure)
        env.report_failure(failure);
      progress.AddFailure(std::move(failure));
      // After a failure the next file publishes a duration of zero.
      previous_duration = 0;
      continue;
    }
    run_files.Wrote(job.output_path, entry.path);
    if (debug)
      env.print("[OK] Saving As: " + job.output_path);
    // A duration of at least 1000 ms: a 300 ms conversion is published as 1000.
    previous_duration = std::max<std::int64_t>(1000, env.clock->MonotonicMs() - t0);
    // The random number and the file counter change only after a successful save.
    job.random_number = NewRandomNumber();
    ++job.file_counter;
    ApplyTimestamp(job, s);
    progress.AddResults(1);
  }
}
