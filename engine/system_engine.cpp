/*
 * Builds the engine environment from the real runner and clock, the converter found at
 * construction, and the usable CPU count.
 */
#include "engine/system_engine.h"

SystemEngine::SystemEngine(const std::string& program_folder)
    : converter_(FindConverter(program_folder)) {}

EngineEnv SystemEngine::env() {
  EngineEnv env;
  env.runner = &runner_;
  env.clock = &clock_;
  env.converter = converter_;
  env.converter_tells_failures = IsOwnConverter(converter_);
  env.converter_runs = UsableCpuCount();
  return env;
}
