#pragma once

#include <cstdint>
#include <string>

#include "engine/job.h"

/// "hh:mm:ss" for a duration in milliseconds, with "Nd:" in front from one
/// day on; anything below a second is "00:00:00".
std::string DurationText(std::int64_t ms);

/// How many characters of a file path the progress window's 280-pixel file
/// line holds at an average character width (7 when it is unknown).
int FileLineLimit(int average_char_width);

/// The path as the file line shows it: when it does not fit, its start,
/// "..." and its end, cut at whole characters.
std::string ShortenedFileLine(const std::string& path, int average_char_width);

/// What the conversion progress window shows, worked out from the progress
/// block it polls; the window only copies these texts into its controls.
class ConvertProgressView {
 public:
  /// `total` files in the run.
  ConvertProgressView(int total, int average_char_width);

  /// The time line is shown only for runs of 5 files or more.
  bool time_line_shown() const { return total_ >= 5; }

  /// Takes a poll of the progress block; true when anything shown changed
  /// (only a higher file number changes it).
  bool Poll(const ProgressBlock::Snapshot& now);

  /// The worker has ended with `converted` files; `stopped` when the user
  /// asked it to stop.
  void Finish(int converted, bool stopped);

  bool finished() const { return finished_; }

  const std::string& title() const { return title_; }

  const std::string& file_line() const { return file_line_; }

  const std::string& time_line() const { return time_line_; }

  /// The bar runs from 0 to total + 1; it is full only after a finished run.
  int bar() const { return bar_; }

  int bar_maximum() const { return total_ + 1; }

  /// The main window's status text once the run has ended.
  const std::string& status() const { return status_; }

 private:
  std::string Counter() const;

  int total_;
  int width_;
  int shown_ = 0;
  int bar_ = 0;
  bool finished_ = false;
  std::string title_, file_line_, time_line_, status_;
};
