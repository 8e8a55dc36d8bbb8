#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/job.h"
#include "settings/settings.h"

class WatermarkFont;

/// Why the window refuses to start a conversion run: the Msg text and what
/// fills its %s1%.
struct WindowRefusal {
  std::string key;
  std::string value = {};

  /// The message box's text.
  std::string Message() const;

  friend bool operator==(const WindowRefusal&, const WindowRefusal&) = default;
};

/// The checks of a conversion run started from the window, in the window's
/// order (beside the console's, which checks more and words its refusals as
/// "Error: " lines): a list to convert, an output folder that exists and can
/// be written to (a '/' is appended to it), resize sizes that are not 0
/// when resizing is on, and the watermark's font or picture. A loaded text
/// watermark font is handed back through `font`.
std::optional<WindowRefusal> CheckWindowRun(const Settings& s, JobState& job, const JobList& list,
                                            std::shared_ptr<const WatermarkFont>* font);
