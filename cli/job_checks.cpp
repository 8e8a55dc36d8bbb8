/*
 * Turns settings into the debug lines and error messages of a console job's format checks.
 * DebugValue renders a row's value, and CheckValue turns a failed PassesCheck into "Invalid
 * <option> value". CheckFormats prints the lines of the input and output formats, then checks the
 * output format's rows. NamesFile tells a file name from a folder name by the last path component.
 */
#include "cli/job_checks.h"

#include <cctype>
#include <cstdio>

#include "platform/files.h"
#include "settings/formats.h"
#include "settings/settings_table.h"

namespace {

// The lines of one format's settings in one group, in table order.
void PrintFormatLines(const Settings& s, std::string_view group, std::string_view extension,
                      const DebugPrint& debug) {
  // With no debug sink, the rows are not even looked up.
  if (!debug)
    return;
  for (const SettingRow* row : FormatRows(group, extension))
    debug(std::string(row->debug) + ": " + DebugValue(s, *row));
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

// Coded rows become their value name through CodeToName, and flags print any nonzero value as "1".
// Float rows print with two decimals, so a gamma of 1 gives "1.00". Every other row uses
// FieldText.
std::string DebugValue(const Settings& s, const SettingRow& row) {
  if (!row.names.empty())
    return CodeToName(row.names, static_cast<int>(NumericValue(s, row)));
  if (row.kind == Kind::kFlag)
    return NumericValue(s, row) != 0 ? "1" : "0";
  if (row.kind == Kind::kFloat) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f",
                  static_cast<double>(s.*std::get<float Settings::*>(row.field)));
    return buffer;
  }
  return FieldText(s, row);
}

// Only the part after the last '/' is looked at. "/a.b/photos" has no dot there and "photos/" has
// an empty last part, so both give false. ".hidden" fails because its dot comes first, and
// "my.photos 2" fails because of the blank after the dot.
bool NamesFile(std::string_view input) {
  const std::size_t slash = input.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? input : input.substr(slash + 1);
  const std::size_t dot = last.rfind('.');
  if (dot == std::string_view::npos || dot == 0)
    return false;
  return last.find_first_of(" \t", dot) == std::string_view::npos;
}

std::optional<std::string> CheckValue(const SettingRow& row, const Settings& s) {
  if (PassesCheck(row, s))
    return std::nullopt;
  // The refusal names the option that sets the value: "--JPG-QUALITY" gives
  // "Invalid jpg-quality value".
  const std::string_view option = row.option.substr(row.option.starts_with("--") ? 2 : 0);
  return "Invalid " + Lower(option) + " value";
}

std::optional<std::string> CheckFormats(const Settings& s, const JobState& job,
                                        const DebugPrint& debug) {
  PrintFormatLines(s, kInputGroup, job.input_extension, debug);
  PrintFormatLines(s, kOutputGroup, job.output_extension, debug);
  // Checks follow all the lines; the bit depth comes first in every format.
  for (const SettingRow* row : FormatRows(kOutputGroup, job.output_extension))
    if (auto error = CheckValue(*row, s))
      return error;
  return std::nullopt;
}
