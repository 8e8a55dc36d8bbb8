#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/job.h"
#include "settings/settings.h"

// The option loop of the command line. Parameters arrive already split by
// the shell; the rules below act on each element as it stands.

/// The parameter trimmed of spaces; for "--" the part before the first "=",
/// for a single "-" the whole parameter, else ""; then upper-cased.
std::string OptionName(std::string_view parameter);

/// The parameter trimmed of spaces; for "--" with a "=" the part after it.
std::string OptionValue(std::string_view parameter);

/// An option that acts on the job rather than on a setting, as the manual
/// shows it. Names are upper case, as they are matched.
struct FrontOptionDoc {
  std::string_view short_name;  // "-I"; "" when there is none
  std::string_view long_name;   // "--INPUT"
  std::string_view value;       // "FILE"; "" for a flag
  std::string_view help;
  bool value_follows_short;  // "-i FILE" takes the next parameter
};

std::vector<FrontOptionDoc> FrontOptionDocs();

/// What the loop leaves for the front end besides the settings and job state.
struct ParsedOptions {
  std::string error;  // "" when every option had what it needs
  bool quiet = false;
  bool pause = false;
  int jobs = 0;  // converter runs in flight (--jobs); 0: one per usable CPU
  /// Parameters that look like options ("-x", "--xyz=1") but name none, as
  /// given; bare words are not listed.
  std::vector<std::string> unknown;
};

/// Applies every option in order to `s` and `job`; stops at the first
/// missing value or unreadable profile. Unknown options and bare words are
/// skipped (the unknown options are listed for the front end to name);
/// values are judged later by the job checks.
ParsedOptions ParseOptions(const std::vector<std::string>& args, Settings& s, JobState& job);
