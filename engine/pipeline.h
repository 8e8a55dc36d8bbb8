#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/job.h"
#include "engine/picture.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "settings/settings.h"

class WatermarkFont;

/// What the engine needs from outside the process; tests replace each part.
struct EngineEnv {
  ProcessRunner* runner = nullptr;
  Clock* clock = nullptr;
  std::string converter;                        // argv[0] of the external Photo CD converter
  std::string temp_folder;                      // the run's private folder, ending in '/'
  std::function<void(std::string_view)> print;  // debug lines, when the starter wants them
  const WatermarkFont* font = nullptr;          // loaded by the starter for text watermarks
  const ProgressBlock* progress = nullptr;      // the run's pause flag; null outside a run
  int converter_runs = 1;  // level loops of the next files in flight at once; 1: one file at a time
};

/// The converter's argument vector for one level of `input` into `tga`.
std::vector<std::string> ConverterArguments(const std::string& converter, const std::string& input,
                                            int level, const std::string& tga);

/// The level loop: asks the converter for level 6 down to 0 until a run
/// succeeds and leaves a file at `temp_path` (a run that fails or is killed
/// leaves none). `go_on`, when given, is asked before each run; the loop
/// ends when it says no. True when a file is there.
bool RunLevelLoop(const std::string& input, const std::string& temp_path, EngineEnv& env,
                  const std::function<bool()>& go_on = {});

/// The picture the level loop left at `temp_path`, or FreeImage's own
/// loader's when there is none; a panorama is decoded once more at the level
/// its shorter side calls for. Empty when nothing decodes.
Picture LoadDecoded(const std::string& input, const std::string& temp_path, EngineEnv& env);

/// RunLevelLoop, then LoadDecoded.
Picture DecodePhotoCd(const std::string& input, const std::string& temp_path, EngineEnv& env);

/// The resolution of a decoded picture in dots per metre, EXIF first.
struct Resolution {
  unsigned x = 0;
  unsigned y = 0;
};

Resolution ReadResolution(FIBITMAP* dib);

/// Converts job.current_input_path into the output file, with every edit.
/// True exactly when the save succeeded; job.output_path then names the file.
bool ConvertOneFile(JobState& job, const Settings& s, EngineEnv& env);

/// ConvertOneFile for a file whose level loop has already run into
/// `temp_path`; that file is removed afterwards.
bool ConvertDecodedFile(JobState& job, const Settings& s, EngineEnv& env,
                        const std::string& temp_path);

/// Converts every entry of `list` while the running flag is set, publishing
/// progress and adding each converted file to the result count. Prints debug
/// lines exactly when `env.print` is set. Waits while the block is paused,
/// between files and between converter runs. Start it through WorkerRun
/// (engine/worker_run.h), which owns the thread.
void RunWorker(JobState& job, const JobList& list, const Settings& s, ProgressBlock& progress,
               EngineEnv env);
