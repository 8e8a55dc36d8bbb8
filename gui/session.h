#pragma once

#include <functional>
#include <string>

#include "engine/job.h"
#include "engine/pipeline.h"
#include "settings/settings.h"

/// What one window-mode run of the program works on: the settings (read
/// from and saved to `config_path`), the job and its input list. The main
/// window and its dialogs hold a reference; the window start owns it.
struct WindowSession {
  Settings settings;
  JobState job;
  JobList list;
  std::string config_path;
  /// Where the interface themes are looked for; "" for the program's own
  /// theme folder (services/themes.h ThemeFolder).
  std::string theme_folder;
  /// The process runner, clock and converter a conversion run hands the
  /// engine; tests put fakes here.
  std::function<EngineEnv()> engine;
};
