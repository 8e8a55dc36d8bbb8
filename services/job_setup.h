#pragma once

#include <unistd.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/job.h"
#include "engine/output_depth.h"
#include "engine/watermark.h"

// The set-up a conversion run makes before its first file, shared by the
// console job and the window's run. Each piece hands back its refusal as a
// value and prints nothing: each front end checks in its own order and words
// a refusal its own way. The remaining pieces live with the code they serve:
// the output fields in PrepareOutput (engine/output_depth.h), the text
// watermark font in LoadWatermarkFont (engine/watermark.h), and the run's
// private temporary folder in WorkerRun::StartConversion
// (engine/worker_run.h).

/// The current folder with a trailing '/', or "" when it cannot be read.
/// Relative paths are taken from it, as every Linux command takes them.
std::string CurrentFolder();

/// The folder part of `path` up to and including its last '/'; "" for none.
std::string FolderPart(const std::string& path);

/// How a folder text is checked: the refusal for a text that begins with
/// "..", the refusal for one that is not an existing usable folder, and the
/// `access` mode the folder must grant.
struct FolderCheck {
  std::string_view incorrect;
  std::string_view invalid;
  int access;  // R_OK for inputs, W_OK | X_OK for the output folder
};

inline constexpr FolderCheck kInputFolderCheck{"Incorrect input folder", "Invalid input folder",
                                               R_OK | X_OK};
inline constexpr FolderCheck kOutputFolderCheck{"Incorrect output folder", "Invalid output folder",
                                                W_OK | X_OK};

/// A folder text made absolute against `current_folder` (both ending in
/// '/'): a leading "./" is dropped and a '/' appended. Fails with
/// `incorrect` for a text that begins with "..", and with `invalid` when the
/// result is not an existing folder or cannot be used as `access` asks.
std::optional<std::string> NormaliseFolder(std::string& folder, const std::string& current_folder,
                                           const FolderCheck& check);

/// An empty output folder becomes the folder of the file named (file and
/// list inputs) or the input folder itself.
void DefaultOutputFolder(JobState& job);

/// Empty input and output extensions become the first of their lists.
void DefaultExtensions(JobState& job);

/// "Invalid conversion type" when the output extension is not one this
/// program writes.
std::optional<std::string> CheckConversion(const JobState& job);
