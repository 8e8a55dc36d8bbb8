// The option loop on any command line (the input split at NUL bytes into
// parameters, as the shell hands them over), followed by what a console job
// does with the result before it touches a file: every debug line of every
// setting and the format checks. Profiles named on the line are read from
// the fuzz folder, which holds one.
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/job_checks.h"
#include "cli/options.h"
#include "fuzz/fuzz_folder.h"
#include "settings/settings_table.h"

namespace {

constexpr char kProfile[] =
    "[CLI]\n--width=50%\nfilename-mask=\"%n%_%filename%.%ext%\"\n--invert\n"
    "--tiff-compression=LZW\nwm-text=\"quoted \n--dither=FS\n";

std::vector<std::string> Parameters(std::string_view text) {
  std::vector<std::string> args;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\0', start), text.size());
    args.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return args;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  FuzzFolder({{"p.ini", kProfile}, {"empty.ini", ""}, {"folder.ini/", ""}});
  const std::string_view text = AsText(data, size);
  // A profile is any file the user names; here only those in the fuzz folder.
  if (text.find('/') != std::string_view::npos)
    return 0;
  const std::vector<std::string> args = Parameters(text);

  ResetContext context;
  context.keep_proportions = true;
  Settings s = DefaultSettings(context);
  JobState job;
  const ParsedOptions parsed = ParseOptions(args, s, job);
  // The option loop refuses a line only in these ways; any other error text
  // is one the console would print without a check behind it.
  constexpr std::string_view kRefusals[] = {"Incorrect number of parameters",
                                            "Invalid profile file", "Invalid jobs value"};
  if (!parsed.error.empty()
      && std::find(std::begin(kRefusals), std::end(kRefusals), parsed.error) == std::end(kRefusals))
    std::abort();
  for (const std::string& arg : args) {
    (void)OptionName(arg);
    (void)OptionValue(arg);
  }

  for (const SettingRow& row : SettingRows())
    (void)DebugValue(s, row);
  const DebugPrint ignore = [](const std::string&) {
  };
  if (job.output_extension.empty())
    job.output_extension = "tiff";
  (void)CheckFormats(s, job, ignore);
  // The text watermark's check loads a font through fontconfig: slow, and
  // not the parser's business.
  if (s.do_watermark != codes::kTextWatermark) {
    std::shared_ptr<const WatermarkFont> font;
    (void)CheckEdits(s, ignore, &font);
  }
  return 0;
}
