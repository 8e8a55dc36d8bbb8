#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/job.h"
#include "engine/picture.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "settings/settings.h"

class RunFiles;
class WatermarkFont;

/// The exit status by which the project's own converter says it could not
/// work at all (the input unreadable, the picture unwritable: a full
/// temporary folder), as opposed to 1, a level the file does not hold.
inline constexpr int kConverterCouldNotWork = 3;

/// Whether `converter` (a path or a command name) is the project's own
/// marlenta-pcd, whose exit statuses tell those two apart; ImageMagick's do not.
bool IsOwnConverter(std::string_view converter);

/// What the engine needs from outside the process; tests replace each part.
struct EngineEnv {
  ProcessRunner* runner = nullptr;
  Clock* clock = nullptr;
  std::string converter;                        // argv[0] of the external Photo CD converter
  std::string temp_folder;                      // the run's private folder, ending in '/'
  std::function<void(std::string_view)> print;  // debug lines, when the starter wants them
  /// Told of each file that fails, on the worker thread, when the starter
  /// wants to show it at once; the run's failure list has them all anyway.
  std::function<void(const FileFailure&)> report_failure;
  const WatermarkFont* font = nullptr;      // loaded by the starter for text watermarks
  const ProgressBlock* progress = nullptr;  // the run's pause flag; null outside a run
  /// The inputs and outputs of the run, never written over; outside a run
  /// only the file's own input is guarded.
  const RunFiles* run_files = nullptr;
  /// The converter's kConverterCouldNotWork fails the file instead of
  /// stepping down a level (IsOwnConverter).
  bool converter_tells_failures = false;
  int converter_runs = 1;  // level loops of the next files in flight at once; 1: one file at a time
};

/// Whether the file at `path` carries the Photo CD image pac signature.
bool IsImagePac(const std::string& path);

/// The converter's argument vector for one level of `input` into `tga`.
std::vector<std::string> ConverterArguments(const std::string& converter, const std::string& input,
                                            int level, const std::string& tga);

/// The level loop: asks the converter for level 6 down to 0 until a run
/// succeeds and leaves a file at `temp_path` (a run that fails or is killed
/// leaves none). `go_on`, when given, is asked before each run; the loop
/// ends when it says no. False, with the reason in `err`, when the converter
/// says it could not work: the file fails then.
bool RunLevelLoop(const std::string& input, const std::string& temp_path, EngineEnv& env,
                  std::string* err, const std::function<bool()>& go_on = {});

/// The picture the level loop left at `temp_path`, or FreeImage's own
/// loader's when there is none; a panorama is decoded once more at the level
/// its shorter side calls for. Empty, with the reason in `err`, when nothing
/// decodes or the converter says it could not work.
Picture LoadDecoded(const std::string& input, const std::string& temp_path, EngineEnv& env,
                    std::string* err);

/// RunLevelLoop, then LoadDecoded; `err` may be null.
Picture DecodePhotoCd(const std::string& input, const std::string& temp_path, EngineEnv& env,
                      std::string* err = nullptr);

/// What the level loop of one file left for the rest of its conversion.
struct LevelLoopResult {
  std::string temp_path;  // the decoded picture, when a run left one
  std::string failure;    // "" unless the converter said it could not work
};

/// The resolution of a decoded picture in dots per metre, EXIF first.
struct Resolution {
  unsigned x = 0;
  unsigned y = 0;
};

Resolution ReadResolution(FIBITMAP* dib);

/// Converts job.current_input_path into the output file, with every edit.
/// True exactly when the save succeeded; job.output_path then names the file.
/// A name that env.run_files refuses fails the file before anything is written.
/// Otherwise the reason is in `err` when given, and nothing of the file is
/// left behind.
bool ConvertOneFile(JobState& job, const Settings& s, EngineEnv& env, std::string* err = nullptr);

/// ConvertOneFile for a file whose level loop has already run; its picture
/// file is removed afterwards.
bool ConvertDecodedFile(JobState& job, const Settings& s, EngineEnv& env,
                        const LevelLoopResult& decoded, std::string* err = nullptr);

/// Converts every entry of `list` while the running flag is set, publishing
/// progress, adding each converted file to the result count and each failed
/// one, with its reason, to the failure list (and env.report_failure). Prints debug
/// lines exactly when `env.print` is set. Waits while the block is paused,
/// between files and between converter runs. Start it through WorkerRun
/// (engine/worker_run.h), which owns the thread.
void RunWorker(JobState& job, const JobList& list, const Settings& s, ProgressBlock& progress,
               EngineEnv env);
