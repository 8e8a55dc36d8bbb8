#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "settings/settings.h"

// One row per setting drives the defaults, the configuration file, the
// command-line options, the profiles, the console's debug lines and checks,
// the saver's flags and the preferences window's controls: a new setting is
// one new row, never a new branch somewhere else.

/// How a setting is stored (and so how the configuration file reads it).
enum class Kind : std::uint8_t {
  kFlag,    // int8, 0 off, anything else on; the file keeps the low 8 bits
  kCode,    // int8 enumerated code; the file keeps the low 8 bits
  kInt,     // int32
  kFloat,   // float
  kText,    // any text
  kColour,  // six hex digits RRGGBB
  kDate,    // seconds since 1970-01-01 local time
};

/// How an option or profile key turns its value text into the setting.
enum class OptionKind : std::uint8_t { kNone, kInteger, kDecimal, kName, kText, kFlag };

struct ValueName {
  int code;
  std::string_view name;        // command line, profiles, debug lines: "BICUBIC"; "" for none
  std::string_view label = {};  // text-table key (group "Preferences") of the window's list item;
                                // "" when the window does not offer the code
  std::int32_t save_flag = 0;   // what the code adds to the saver's flags (output settings)
};

/// A format's bit depth: its entry in Settings::bpp.
struct FormatBitDepth {
  std::size_t format;  // position in OutputCatalogue()
  bool operator==(const FormatBitDepth&) const = default;
};

using Field =
    std::variant<std::int8_t Settings::*, std::int32_t Settings::*, std::int64_t Settings::*,
                 float Settings::*, std::string Settings::*, FormatBitDepth>;

/// Calls `f` with a reference to the field in `s` (const when `s` is) and
/// returns what it returns.
template <typename Record, typename F>
decltype(auto) VisitField(Record& s, const Field& field, F&& f) {
  return std::visit(
      [&](const auto& member) -> decltype(auto) {
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, FormatBitDepth>)
          return f(s.bpp[member.format]);
        else
          return f(s.*member);
      },
      field);
}

/// A setting that an option also changes, with the value it sets.
struct SideEffect {
  std::int8_t Settings::*field = nullptr;
  std::int8_t value = 1;
};

/// The switch a setting depends on. While it does not hold, the setting's
/// debug line is not printed, its check not made and its window control
/// disabled or hidden. A switch may itself depend on another one.
struct Condition {
  std::optional<Field> field;  // nothing: the setting is always used
  std::uint32_t codes = 0;     // bit c set: holds at code c; 0: holds while not 0
};

/// A range of values. Ranges that the row's check names are enforced
/// before a job; all of them bound the window's slider and number box.
struct Range {
  double low;
  double high;
};

/// What a console job checks a setting for before it touches a file.
enum class Check : std::uint8_t {
  kNone,
  kInRange,         // inside `range`
  kNotZero,         // anything but 0
  kBitDepth,        // 0 or one of the format's bit depths
  kWatermarkFont,   // the text watermark's font loads
  kWatermarkImage,  // the watermark image file is not empty
};

/// How an output setting adds to the flags handed to the saver.
enum class SaveRule : std::uint8_t {
  kNone,
  kNameFlag,            // the save flag of the value name it holds (0 for codes without)
  kFlagWhenOn,          // `save_flag` while it is not 0
  kNumber,              // the number itself (a quality)
  kNumberButFlagAtTop,  // the number, but `save_flag` at the top of its range (lossless)
};

/// Defaults that are not constants; the row's default text names one of these.
inline constexpr std::string_view kDefaultNow = "{now}";
inline constexpr std::string_view kDefaultFirstInput = "{first-input}";
inline constexpr std::string_view kDefaultFirstOutput = "{first-output}";
inline constexpr std::string_view kDefaultCentreX = "{centre-x}";
inline constexpr std::string_view kDefaultCentreY = "{centre-y}";
inline constexpr std::string_view kDefaultKeepAspect = "{keep-aspect}";

struct SettingRow {
  std::string_view group;  // configuration group
  std::string_view key;    // configuration key
  Kind kind;
  Field field;
  std::string_view reset_default;         // as the configuration file writes it, or a {token}
  std::string_view absent_default;        // when the file lacks the key
  std::string_view format = {};           // "" for every format, else the extension it belongs to
  std::span<const ValueName> names = {};  // code <-> name, debug lines, window list items
  std::span<const ValueName> decode_names = {};  // name -> code when it differs (compressions)
  std::string_view option = {};                  // "--WIDTH"; "" when no option sets it
  OptionKind option_kind = OptionKind::kNone;
  std::int8_t flag_value = 1;         // what a flag option stores
  SideEffect side_effect = {};        // the switch an option also turns on
  std::string_view profile_key = {};  // when the profile key differs from option

  // The window.
  std::string_view label = {};           // text-table key (group "Preferences") of its control
  std::string_view unit = {};            // text-table key of the one fixed unit beside a number
  std::optional<Field> unit_field = {};  // the setting that holds the unit chosen beside it
  std::optional<Field> choices = {};     // the list setting its items come from (fonts, colours)
  Condition when = {};                   // the switch it depends on
  bool derived = false;                  // a switch the window sets from its dependants on OK
  std::optional<Range> range = {};

  // The console job.
  std::string_view debug = {};             // text of its debug line ("Width"); "" for none
  std::string_view debug_joiner = {};      // between its value and that of `debug_second`
  std::optional<Field> debug_second = {};  // a setting shown on the same line
  Check check = Check::kNone;

  // The saver.
  SaveRule saves = SaveRule::kNone;
  std::int32_t save_flag = 0;

  // Chained setters keep the table one line per setting.
  SettingRow& Absent(std::string_view text) {
    absent_default = text;
    return *this;
  }

  // Format rows print their key as their debug line.
  SettingRow& Format(std::string_view ext) {
    format = ext;
    debug = key;
    return *this;
  }

  SettingRow& Names(std::span<const ValueName> list) {
    names = list;
    return *this;
  }

  SettingRow& Decode(std::span<const ValueName> list) {
    decode_names = list;
    return *this;
  }

  SettingRow& Opt(std::string_view name, OptionKind how) {
    option = name;
    option_kind = how;
    return *this;
  }

  SettingRow& Sets(std::int8_t value) {
    flag_value = value;
    return *this;
  }

  SettingRow& Turns(std::int8_t Settings::*switch_field, std::int8_t value = 1) {
    side_effect = {switch_field, value};
    return *this;
  }

  SettingRow& InProfileAs(std::string_view key) {
    profile_key = key;
    return *this;
  }

  SettingRow& Label(std::string_view text_key) {
    label = text_key;
    return *this;
  }

  SettingRow& Unit(std::string_view text_key) {
    unit = text_key;
    return *this;
  }

  SettingRow& UnitIn(Field unit_setting) {
    unit_field = unit_setting;
    return *this;
  }

  SettingRow& ChoicesFrom(Field list_setting) {
    choices = list_setting;
    return *this;
  }

  /// Depends on a switch being on, or, given codes, holding one of them.
  SettingRow& When(Field switch_field, std::initializer_list<int> on_codes = {}) {
    when.field = switch_field;
    for (int code : on_codes)
      when.codes |= 1u << code;
    return *this;
  }

  SettingRow& Derived() {
    derived = true;
    return *this;
  }

  SettingRow& Within(double low, double high) {
    range = Range{low, high};
    return *this;
  }

  SettingRow& Debug(std::string_view text, std::string_view joiner = {},
                    std::optional<Field> second = {}) {
    debug = text;
    debug_joiner = joiner;
    debug_second = second;
    return *this;
  }

  SettingRow& Checks(Check what) {
    check = what;
    return *this;
  }

  SettingRow& Saves(SaveRule rule, std::int32_t flag = 0) {
    saves = rule;
    save_flag = flag;
    return *this;
  }
};

/// The groups that hold the per-format options.
inline constexpr std::string_view kInputGroup = "Input";
inline constexpr std::string_view kOutputGroup = "Output";

/// Every setting, in the order the configuration file writes them.
std::span<const SettingRow> SettingRows();

/// The row of a configuration key (group and key compared without case), or null.
const SettingRow* FindSetting(std::string_view group, std::string_view key);

/// The row that holds a field, or null.
const SettingRow* FindRow(const Field& field);

/// The bit-depth row of an output catalogue format (`TIFF BPP` for "tiff"), or null.
const SettingRow* BitDepthRow(std::string_view extension);

/// The rows of one format's options in a group ("Input" or "Output"), in
/// table order; an output format's bit depth comes first.
std::vector<const SettingRow*> FormatRows(std::string_view group, std::string_view extension);

/// Whether the switch itself holds (true when there is none).
bool ConditionHolds(const Condition& when, const Settings& s);

/// Whether the row's switch holds, and that switch's own switch, and so on.
bool SwitchedOn(const SettingRow& row, const Settings& s);

/// Whether the value passes the row's range, not-zero or bit-depth check
/// (true for rows that check nothing or need more than the record).
bool PassesCheck(const SettingRow& row, const Settings& s);

/// The row whose option (or, for profiles, profile key) equals an upper-cased name, or null.
const SettingRow* FindOption(std::string_view upper_name, bool in_profile);

/// What a reset needs to know that the record cannot: the moment, the desktop
/// and the registered extension lists.
struct ResetContext {
  bool keep_proportions = false;  // true: `Keep Aspect Ratio` 0 (the command line)
  std::int64_t now = 0;
  int desktop_width = 0;  // 0 when there is no desktop
  int desktop_height = 0;
  std::string first_input_extension = "pcd";
  std::string first_output_extension = "tiff";
};

/// Sets every field to its reset default.
void ResetSettings(Settings& s, const ResetContext& context);

/// A record holding every reset default.
Settings DefaultSettings(const ResetContext& context = {});

/// Resolves a row's default text (reset or absent) to the text stored.
std::string DefaultText(const SettingRow& row, std::string_view text, const ResetContext& context);

/// Stores a configuration-file style value text into the row's field: numbers
/// by the file's rules (leading sign and digits; flags and codes keep the low
/// 8 bits), texts as they are.
void StoreText(Settings& s, const SettingRow& row, std::string_view text);

/// The value as the configuration file writes it (gamma with six decimals).
std::string FieldText(const Settings& s, const SettingRow& row);

/// Name to code: trims blanks, compares without case; unknown names give 0.
int NameToCode(std::span<const ValueName> names, std::string_view text);

/// Code to name in lower case, or "" for a code without a name.
std::string CodeToName(std::span<const ValueName> names, int code);

/// Reads a configuration number: optional blanks, sign, decimal digits; stops
/// at the first other character; no digits give 0.
std::int64_t ReadConfigNumber(std::string_view text);

/// The integer value of a field of any numeric kind (texts give 0).
std::int64_t NumericValue(const Settings& s, const SettingRow& row);
