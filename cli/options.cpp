#include "cli/options.h"

#include <charconv>
#include <optional>
#include <span>

#include "cli/profile.h"
#include "platform/text_case.h"
#include "settings/option_value.h"
#include "settings/settings_table.h"

namespace {

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  return text;
}

std::string StripQuotes(std::string_view text) {
  while (!text.empty() && text.front() == '"')
    text.remove_prefix(1);
  while (!text.empty() && text.back() == '"')
    text.remove_suffix(1);
  return std::string(text);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// How an option finds its value.
enum class Takes {
  kNothing,      // a flag: anything after "=" is ignored
  kShortOrLong,  // "-i FILE" (next parameter) or "--input=FILE"
  kLong,         // "--width=NUM" only
};

struct Loop {
  const std::vector<std::string>& args;
  std::size_t index = 0;
  Settings& s;
  JobState& job;
  ParsedOptions result;
};

// A value that opens a double quote but does not close it goes on over the
// following parameters, joined by one space, until one closes it.
std::string JoinQuoted(Loop& loop, std::string value) {
  const auto open = [](const std::string& v) {
    return !v.empty() && v.front() == '"' && v.back() != '"';
  };
  if (!open(value))
    return value;
  while (loop.index + 1 < loop.args.size()) {
    value += ' ' + OptionValue(loop.args[++loop.index]);
    if (value.back() == '"')
      break;
  }
  return value;
}

// The value text of the option at loop.index, or nothing when it is missing.
std::optional<std::string> TakeValue(Loop& loop, const std::string& name, Takes takes) {
  if (takes == Takes::kNothing)
    return std::string();
  // "-i FILE" takes the next parameter; "--input=FILE" and long options
  // their own text after "=".
  if (takes == Takes::kShortOrLong && !StartsWith(name, "--"))
    ++loop.index;
  std::string value =
      loop.index < loop.args.size() ? OptionValue(loop.args[loop.index]) : std::string();
  // A long option's value may start with one dash (-50); the input, output
  // and conversion values may not.
  const std::string_view forbidden = takes == Takes::kShortOrLong ? "-" : "--";
  if (value.empty() || StartsWith(value, forbidden))
    return std::nullopt;
  return value;
}

// More runs than this would only fight over memory on any machine.
constexpr int kMostJobs = 256;

void ApplyJobs(Loop& loop, std::string value) {
  int jobs = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), jobs);
  if (error != std::errc() || end != value.data() + value.size() || jobs < 1 || jobs > kMostJobs)
    loop.result.error = "Invalid jobs value";
  else
    loop.result.jobs = jobs;
}

struct FrontOption {
  std::string_view short_name;  // "" when there is none
  std::string_view long_name;
  Takes takes;
  bool joins;  // quote joining, then every surrounding quote removed
  void (*apply)(Loop&, std::string value);
  std::string_view value;  // for the manual: what the value names ("FILE")
  std::string_view help;   // for the manual
};

// The options that act on the job rather than on a setting; every other
// option is a row of the settings table.
// clang-format off
constexpr FrontOption kFrontOptions[] = {
    {"-I", "--INPUT",      Takes::kShortOrLong, true,
     [](Loop& l, std::string v) { l.job.input_path = std::move(v); l.job.input_named = true; },
     "FILE", "The Photo CD file, list file or folder to convert (see INPUT). Naming an input is "
             "what makes a run with options a console job."},
    {"-O", "--OUTPUT",     Takes::kShortOrLong, true,
     [](Loop& l, std::string v) { l.job.output_folder = std::move(v); },
     "PATH", "The folder the TIFF files go to; it must exist. Without it each TIFF file is "
             "written beside its Photo CD file."},
    {"-C", "--CONVERSION", Takes::kShortOrLong, false,
     [](Loop& l, std::string v) { l.job.output_extension = std::move(v); },
     "EXT", "The output extension, in lower case; this build writes tiff only (the default)."},
    {"",   "--PROFILE",    Takes::kLong,        true,
     [](Loop& l, std::string v) { if (!ReadProfile(v, l.s)) l.result.error = "Invalid profile file"; },
     "FILE", "Applies the options of the profile FILE at this place among the options (see "
             "PROFILES). A profile that cannot be read stops the run."},
    {"-D", "--DEBUG",      Takes::kNothing,     false,
     [](Loop& l, std::string) { l.job.run_mode = RunMode::kDebug; },
     "", "Prints a line for every setting of the job, and for every file its name, its "
         "kind and what became of it."},
    {"-Q", "--QUIET",      Takes::kNothing,     false,
     [](Loop& l, std::string) { l.result.quiet = true; },
     "", "Prints no status lines; errors are still printed."},
    {"-P", "--PAUSE",      Takes::kNothing,     false,
     [](Loop& l, std::string) { l.result.pause = true; },
     "", "Waits for a key before exiting when standard input is a terminal; without a "
         "terminal it neither prints the prompt nor waits."},
    {"",   "--JOBS",       Takes::kLong,        false, ApplyJobs,
     "N", "Keeps the converter runs of up to N files going at once, while the pictures "
          "are edited and saved one by one in list order; the output is the same for every N. "
          "The default is one per CPU the program may use; 1 converts one file after the "
          "other."},
};

// clang-format on

const FrontOption* FindFrontOption(const std::string& name) {
  for (const FrontOption& option : kFrontOptions)
    if (name == option.long_name || (!option.short_name.empty() && name == option.short_name))
      return &option;
  return nullptr;
}

Takes SettingTakes(const SettingRow& row) {
  return row.option_kind == OptionKind::kFlag ? Takes::kNothing : Takes::kLong;
}

void MissingValue(Loop& loop) {
  loop.result.error = "Incorrect number of parameters";
}

// One parameter; false when the loop must stop.
bool ParseOne(Loop& loop) {
  const std::string name = OptionName(loop.args[loop.index]);
  if (const FrontOption* option = FindFrontOption(name)) {
    std::optional<std::string> value = TakeValue(loop, name, option->takes);
    if (!value) {
      MissingValue(loop);
      return false;
    }
    option->apply(loop, option->joins ? StripQuotes(JoinQuoted(loop, std::move(*value)))
                                      : StripQuotes(*value));
    return loop.result.error.empty();
  }
  const SettingRow* row = FindOption(name, false);
  if (!row) {
    if (!name.empty())
      loop.result.unknown.push_back(loop.args[loop.index]);
    return true;
  }
  std::optional<std::string> value = TakeValue(loop, name, SettingTakes(*row));
  if (!value) {
    MissingValue(loop);
    return false;
  }
  if (row->option_kind == OptionKind::kText)
    *value = StripQuotes(JoinQuoted(loop, std::move(*value)));
  ApplyOption(loop.s, *row, *value);
  return true;
}

}  // namespace

std::vector<FrontOptionDoc> FrontOptionDocs() {
  std::vector<FrontOptionDoc> docs;
  for (const FrontOption& option : kFrontOptions)
    docs.push_back({option.short_name, option.long_name, option.value, option.help,
                    option.takes == Takes::kShortOrLong});
  return docs;
}

std::string OptionName(std::string_view parameter) {
  const std::string_view trimmed = TrimSpaces(parameter);
  std::string_view name;
  if (StartsWith(trimmed, "--"))
    name = trimmed.substr(0, trimmed.find('='));
  else if (StartsWith(trimmed, "-"))
    name = trimmed;
  return ToUpper(name);
}

std::string OptionValue(std::string_view parameter) {
  const std::string_view trimmed = TrimSpaces(parameter);
  if (StartsWith(trimmed, "--")) {
    if (const std::size_t equals = trimmed.find('='); equals != std::string_view::npos)
      return std::string(trimmed.substr(equals + 1));
  }
  return std::string(trimmed);
}

ParsedOptions ParseOptions(const std::vector<std::string>& args, Settings& s, JobState& job) {
  Loop loop{args, 0, s, job, {}};
  for (; loop.index < args.size(); ++loop.index)
    if (!ParseOne(loop))
      break;
  return loop.result;
}
