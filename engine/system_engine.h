#pragma once

#include <string>

#include "engine/pipeline.h"
#include "platform/clock.h"
#include "platform/process.h"

/// The real process runner and clock and the converter the platform finds:
/// what a console job or a window run hands the engine. It must outlive
/// every run started with its env().
class SystemEngine {
 public:
  /// Looks up the converter once (see FindConverter).
  explicit SystemEngine(const std::string& program_folder);
  SystemEngine(const SystemEngine&) = delete;
  SystemEngine& operator=(const SystemEngine&) = delete;

  /// An environment with one converter run in flight per usable CPU, and
  /// without temporary folder, font or debug printer: the starter and
  /// WorkerRun::StartConversion fill those.
  EngineEnv env();

 private:
  PosixProcessRunner runner_;
  SystemClock clock_;
  std::string converter_;
};
