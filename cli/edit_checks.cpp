// The edit settings of a console job, in table order: the debug line of each
// row whose switch holds, and the check it makes.
#include "cli/job_checks.h"
#include "engine/watermark.h"
#include "platform/files.h"
#include "settings/settings_table.h"

namespace {

// "Width: 640 pixels", "Watermark offset (x/y): 10/10".
std::string DebugLine(const Settings& s, const SettingRow& row) {
  // Builds "<debug>: <value>", then adds the unit row's value after a space and the second row's
  // value after the row's joiner. For example, offsets 10 and 10 with the joiner "/" give
  // "Watermark offset (x/y): 10/10".
  std::string line = std::string(row.debug) + ": " + DebugValue(s, row);
  if (const SettingRow* unit = row.unit_field ? FindRow(*row.unit_field) : nullptr)
    line += " " + DebugValue(s, *unit);
  if (const SettingRow* second = row.debug_second ? FindRow(*row.debug_second) : nullptr)
    line += std::string(row.debug_joiner) + DebugValue(s, *second);
  return line;
}

// The two watermark checks test what loads, not a value: the font must load, and the picture file
// must have a size above zero. Every other check goes to CheckValue.
std::optional<std::string> RunCheck(const SettingRow& row, const Settings& s,
                                    std::shared_ptr<const WatermarkFont>* font) {
  switch (row.check) {
    case Check::kWatermarkFont:
      *font = LoadWatermarkFont(s);
      if (!*font)
        return "Invalid watermark font";
      return std::nullopt;
    case Check::kWatermarkImage:
      if (FileSize(s.image) <= 0)
        return "Invalid watermark image";
      return std::nullopt;
    default:
      return CheckValue(row, s);
  }
}

}  // namespace

// Rows with a format are left to CheckFormats. Rows without a debug name, or whose switch is off,
// are skipped. A row's debug line is printed before its check, so a failing row's line is the last
// one printed.
std::optional<std::string> CheckEdits(const Settings& s, const DebugPrint& debug,
                                      std::shared_ptr<const WatermarkFont>* font) {
  for (const SettingRow& row : SettingRows()) {
    if (!row.format.empty() || row.debug.empty() || !SwitchedOn(row, s))
      continue;
    if (debug)
      debug(DebugLine(s, row));
    if (auto error = RunCheck(row, s, font))
      return error;
  }
  return std::nullopt;
}
