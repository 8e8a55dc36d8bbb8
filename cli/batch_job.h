#pragma once

#include "cli/console.h"
#include "engine/job.h"
#include "engine/pipeline.h"
#include "settings/settings.h"

/// Runs a console job: checks every setting in the fixed order (the first
/// failure prints its "Error: " line and ends the job), resolves the input
/// and output folders against the current folder, fills the job list, runs
/// the worker and prints the status and summary lines (unless `quiet`; the
/// error and "Conversion stopped" lines are printed always).
///
/// `env` supplies the converter, the process runner and the clock; the job
/// makes its own private temporary folder. Each file that fails is named on
/// stderr with its reason, also when `quiet`. SIGINT, SIGTERM, SIGHUP and SIGPIPE end
/// the job after the file in hand. Returns the exit status: 0 when every
/// imported file was converted, 1 after an "Error: " line, 2 when no file was
/// imported or fewer were converted than imported, 128 + the signal's number
/// after a stop signal.
int RunConsoleJob(const Settings& s, JobState& job, JobList& list, Console& console, bool quiet,
                  EngineEnv env);
