/*
 * Builds the user's manual as a Document, one helper per section, called by BuildManual in page
 * order. Every block goes into the last section opened, so each helper calls Section before adding
 * anything. Prose is fixed text here, while the lists come from the program's tables:
 * FrontOptionDocs and SpecialStartDocs for job options, SettingRows filtered by Documented and
 * grouped by kGroupDocs for settings, and PlaceholderDocs for file names. Describe assembles each
 * setting's text from small helpers that word its name, unit, value names, checks, default, side
 * effect and condition.
 */
#include "doc/manual.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "cli/command_line.h"
#include "cli/options.h"
#include "engine/naming.h"
#include "persist/text_table.h"
#include "platform/text_case.h"
#include "settings/extensions.h"
#include "settings/formats.h"
#include "settings/product.h"
#include "settings/settings_table.h"

namespace {

// Puts the separator only after text already gathered: {"a","b","c"} with ", " gives "a, b, c",
// and an empty list gives "". Leading empty parts add no separator.
std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (const std::string& part : parts)
    out += (out.empty() ? "" : std::string(separator)) + part;
  return out;
}

template <std::size_t N>
bool Lists(const std::array<std::string_view, N>& list, std::string_view extension) {
  // Exact comparison, so the extension must match the list's case.
  return std::find(list.begin(), list.end(), extension) != list.end();
}

// What the preferences window calls a text-table key, without its colon.
std::string WindowText(std::string_view key) {
  // Falls back to the key when the table yields nothing or a string starting with '%'. Then one
  // trailing colon is dropped, so a text "Width:" reads "Width".
  std::string text = Text("Preferences", key);
  if (text.empty() || text.front() == '%')
    text = std::string(key);
  if (!text.empty() && text.back() == ':')
    text.pop_back();
  return text;
}

std::string Number(double value) {
  char text[32];
  // %g uses six significant digits and drops trailing zeros, so 100.0 prints "100" and 0.5 prints
  // "0.5". The buffer holds any double in that form.
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// The options of this build: every setting option of no particular format,
// and those of the formats it reads and writes.
bool Documented(const SettingRow& row) {
  if (row.option.empty())
    return false;
  if (row.format.empty())
    return true;
  // A format-bound output row counts only if its format is among the output extensions; any other
  // format-bound row counts only if its format is among the input extensions.
  return row.group == kOutputGroup ? Lists(kOutputExtensions, row.format)
                                   : Lists(kInputExtensions, row.format);
}

std::string ValueWord(const SettingRow& row) {
  // The word shown after '='. Flags and option-less rows get "", which OptionTerm then shows
  // without '='.
  switch (row.option_kind) {
    case OptionKind::kInteger:
    case OptionKind::kDecimal:
      return "NUM";
    case OptionKind::kName:
      return "NAME";
    case OptionKind::kText:
      // A colour typed as text shows as RRGGBB, the word KindText explains.
      return row.kind == Kind::kColour ? "RRGGBB" : "TEXT";
    case OptionKind::kNone:
    case OptionKind::kFlag:
      break;
  }
  return "";
}

RichText OptionTerm(std::string_view option, std::string_view value) {
  // Gives the option name lowered in bold, then, if a value word exists, a plain "=" and the word
  // in italics.
  RichText term = {Bold(ToLower(option))};
  if (!value.empty())
    term.insert(term.end(), {Plain("="), Italic(std::string(value))});
  return term;
}

// The name a setting goes by in the manual: its window label, else its key
// ("Do Image Color Correction" reads as "Image Color Correction").
std::string SettingName(const SettingRow& row) {
  if (!row.label.empty())
    return WindowText(row.label);
  const std::string_view key = row.key;
  // Only the exact prefix "Do " is cut. On a key shorter than three characters, substr returns
  // what there is, which never equals "Do ".
  return std::string(key.substr(0, 3) == "Do " ? key.substr(3) : key);
}

std::string CodeWord(const SettingRow& row, std::int64_t code) {
  // Tries the row's value name first, then on/off for flags, then the bare number. For example, a
  // flag with code 1 and no names gives "on", and code 7 of a plain number row gives "7".
  const std::string name = CodeToName(row.names, static_cast<int>(code));
  if (!name.empty())
    return name;
  if (row.kind == Kind::kFlag)
    return code ? "on" : "off";
  return std::to_string(code);
}

std::string DefaultWord(const SettingRow& row) {
  // This default is not a fixed value, so a phrase describes it.
  if (row.reset_default == kDefaultNow)
    return "the time the job starts";
  ResetContext console;
  console.keep_proportions = true;
  const std::string text = DefaultText(row, row.reset_default, console);
  // Named and flag defaults are read back as a number and worded by CodeWord, so a default stored
  // as a code prints as its value name. Floats are reparsed so Number prints them like the range
  // limits. Empty text reads "none", and other text is quoted.
  if (!row.names.empty() || row.kind == Kind::kFlag)
    return CodeWord(row, ReadConfigNumber(text));
  if (row.kind == Kind::kFloat)
    return Number(std::strtod(text.c_str(), nullptr));
  if (row.kind == Kind::kText)
    return text.empty() ? "none" : "\"" + text + "\"";
  return text;
}

std::string NamesList(const SettingRow& row) {
  std::vector<std::string> words;
  for (const ValueName& name : row.names) {
    // Nameless entries are skipped.
    if (name.name.empty())
      continue;
    std::string word = ToLower(name.name);
    const std::string label = name.label.empty() ? "" : WindowText(name.label);
    // The label is added only when it differs from the lowered name ignoring case: name "abc" with
    // label "ABC" gives just "abc", while label "Other" gives "abc (Other)".
    if (!label.empty() && ToLower(label) != word)
      word += " (" + label + ")";
    words.push_back(word);
  }
  return Join(words, ", ");
}

// "Image Resize on", "Watermark Type text": a switch and the value it holds.
std::string SwitchState(const Field& field, std::int64_t code) {
  const SettingRow* row = FindRow(field);
  // Returns an empty string when the field has no row.
  return row ? SettingName(*row) + " " + CodeWord(*row, code) : "";
}

std::string WhenText(const SettingRow& row) {
  // An option that switches its own switch on needs no word on when it counts.
  if (!row.when.field || (row.side_effect.field && Field(row.side_effect.field) == *row.when.field))
    return "";
  // A condition whose field has no row yields no sentence.
  const SettingRow* on = FindRow(*row.when.field);
  if (!on)
    return "";
  // A codes value of 0 means the switch merely being on. Otherwise codes is a bit set where bit k
  // allows value k, so 0b101 lists the words for 0 and 2, joined by " or ". Only bits 0 to 31 are
  // read.
  if (row.when.codes == 0)
    return "Used while " + SettingName(*on) + " is on. ";
  std::vector<std::string> codes;
  for (int code = 0; code < 32; ++code)
    if (row.when.codes >> code & 1u)
      codes.push_back(CodeWord(*on, code));
  return "Used while " + SettingName(*on) + " is " + Join(codes, " or ") + ". ";
}

std::string CheckText(const SettingRow& row) {
  // Explains the check a console run applies to the value.
  switch (row.check) {
    case Check::kInRange:
      // A kInRange row without a range gets no sentence and does not fall through to the plain
      // range sentence.
      return row.range ? "From " + Number(row.range->low) + " to " + Number(row.range->high)
                             + "; another value stops the job with an error. "
                       : "";
    case Check::kNotZero:
      return "Must not be 0 when used. ";
    case Check::kBitDepth: {
      std::vector<std::string> depths;
      // The allowed depths depend on the row's format.
      for (int depth : AllowedBitDepths(row.format))
        depths.push_back(std::to_string(depth));
      return "0 keeps the depth of the decoded picture; otherwise one of " + Join(depths, ", ")
             + ". ";
    }
    case Check::kWatermarkFont:
    case Check::kWatermarkImage:
    case Check::kNone:
      break;
  }
  // The remaining checks only state the range, when the row has one, without the error note.
  return row.range ? "From " + Number(row.range->low) + " to " + Number(row.range->high) + ". "
                   : "";
}

std::string KindText(const SettingRow& row) {
  // Explains the value format of kinds whose value word needs one; other kinds add nothing.
  switch (row.kind) {
    case Kind::kColour:
      return "RRGGBB is a colour as six hexadecimal digits, red, green, blue. ";
    case Kind::kDate:
      return "NUM counts seconds since 1970-01-01 00:00:00 on the local wall clock (the time "
             "zone TZ names), not Unix time. ";
    default:
      return "";
  }
}

std::string UnitText(const SettingRow& row) {
  // A fixed unit is named by its window text. Otherwise, when another setting chooses the unit,
  // the sentence points to that setting's option by its lower-case name.
  if (!row.unit.empty())
    return ", in " + WindowText(row.unit);
  if (row.unit_field)
    if (const SettingRow* unit = FindRow(*row.unit_field))
      return ", in the unit " + ToLower(unit->option) + " sets";
  return "";
}

RichText Describe(const SettingRow& row) {
  // Sentences follow a fixed order: name and unit, value names, kind and check notes, default,
  // side effect, condition, profile key. A flag option replaces the name sentence with the switch
  // state it sets and shows no default. Every sentence ends in a space, and the last one is
  // trimmed at the end.
  std::string text = SettingName(row) + UnitText(row) + ". ";
  if (row.option_kind == OptionKind::kFlag)
    text = "Sets " + SwitchState(row.field, row.flag_value) + ". ";
  if (row.option_kind == OptionKind::kName)
    text += "NAME is one of " + NamesList(row) + ". ";
  text += KindText(row) + CheckText(row);
  if (row.option_kind != OptionKind::kFlag)
    text += "Default: " + DefaultWord(row) + ". ";
  if (row.side_effect.field)
    text += "Also sets " + SwitchState(row.side_effect.field, row.side_effect.value) + ". ";
  text += WhenText(row);
  if (!row.profile_key.empty())
    text += "In a profile the key is " + ToLower(row.profile_key) + ". ";
  if (!text.empty() && text.back() == ' ')
    text.pop_back();
  return {Plain(text)};
}

// Links a settings group key to its subsection title and intro; an empty intro adds no paragraph.
struct GroupDoc {
  std::string_view group;
  std::string_view title;
  std::string_view intro;
};

// The settings groups in the order the conversion applies them.
constexpr GroupDoc kGroupDocs[] = {
    {kInputGroup, "Reading", "How the input files are read."},
    {kOutputGroup, "TIFF files", "How the TIFF file is written."},
    {"Transform", "Rotating, resizing, mirroring",
     "Applied first, in this order: rotation, resizing, mirroring."},
    {"Adjustment", "Colours",
     "Applied after the geometry, in this order: brightness, contrast, gamma and inversion, "
     "then greyscale, threshold and dithering."},
    {"Frame", "Frame",
     "A solid frame drawn inside the picture, after the colour changes; the picture keeps its "
     "size."},
    {"Watermark", "Watermark",
     "A text or a picture laid over the picture last, placed at one of nine positions. The "
     "text may hold the placeholders of FILE NAMES and %eol% for a line break."},
    {"Advanced", "Names, times and folders", ""},
};

void JobOptions(DocumentWriter& w) {
  w.Subsection({Plain("The job")});
  for (const FrontOptionDoc& option : FrontOptionDocs()) {
    RichText term;
    // The short form, when there is one, comes first with its value after a space, then ", " and
    // the long form with its value after '='.
    if (!option.short_name.empty()) {
      term = {Bold(ToLower(option.short_name))};
      if (!option.value.empty())
        term.insert(term.end(), {Plain(" "), Italic(std::string(option.value))});
      term.push_back(Plain(", "));
    }
    const RichText long_form = OptionTerm(option.long_name, option.value);
    term.insert(term.end(), long_form.begin(), long_form.end());
    w.Item(term, {Plain(std::string(option.help))});
  }
}

void SpecialStarts(DocumentWriter& w) {
  w.Subsection({Plain("Only as the first parameter")});
  for (const SpecialStartDoc& start : SpecialStartDocs()) {
    RichText term;
    // Names of one request are comma-separated, followed by the value word once after a space.
    for (std::string_view name : start.names) {
      if (!term.empty())
        term.push_back(Plain(", "));
      term.push_back(Bold(ToLower(name)));
    }
    if (!start.value.empty())
      term.insert(term.end(), {Plain(" "), Italic(std::string(start.value))});
    w.Item(term, {Plain(std::string(start.help))});
  }
}

void SettingOptions(DocumentWriter& w) {
  for (const GroupDoc& group : kGroupDocs) {
    bool opened = false;
    // The rows are scanned once per group, so the output follows the order of kGroupDocs rather
    // than table order. Rows in a group missing from kGroupDocs never appear.
    for (const SettingRow& row : SettingRows()) {
      if (row.group != group.group || !Documented(row))
        continue;
      // The heading and intro are written only on the group's first documented row, so a group
      // with none leaves no empty subsection.
      if (!opened) {
        w.Subsection({Plain(std::string(group.title))});
        if (!group.intro.empty())
          w.Paragraph({Plain(std::string(group.intro))});
        opened = true;
      }
      w.Item(OptionTerm(row.option, ValueWord(row)), Describe(row));
    }
  }
}

void Synopsis(DocumentWriter& w) {
  w.Section("SYNOPSIS");
  w.Paragraph({Bold("marlenta"), Plain(" "), Bold("-i"), Plain(" "), Italic("FILE"), Plain(" ["),
               Italic("options"), Plain("]")});
  w.Paragraph({Bold("marlenta"), Plain(" "), Bold("-h"), Plain(" | "), Bold("-v")});
  w.Paragraph({Bold("marlenta"), Plain(" ["), Italic("FILE"), Plain("...]")});
}

void Description(DocumentWriter& w) {
  w.Section("DESCRIPTION");
  w.Paragraph(
      {Plain("Marlenta converts Kodak Photo CD files (.pcd) to TIFF files in batches. "
             "Given a file, a list of files or a folder tree, it decodes each picture "
             "at the largest size the file holds, applies the chosen edits and writes "
             "a TIFF file under a name built from a mask.")});
  w.Paragraph({Plain("Started with "), Bold("-i"),
               Plain(" it is a console tool: it checks every setting, converts the job, prints "
                     "status lines and ends with an exit status that tells how the job went. "
                     "Started without an input it opens its window, which keeps its settings "
                     "between runs; a console run never reads or writes those. Only one copy "
                     "of a version runs at a time.")});
  w.Paragraph({Plain("Each picture is decoded by an external converter, asked first for the "
                     "largest Photo CD level and then for smaller ones until one is delivered: "
                     "the project's own "),
               Bold("marlenta-pcd"), Plain(" beside the program, else ImageMagick's "),
               Bold("convert"),
               Plain(". When no converter delivers a picture, FreeImage's own Photo CD reader "
                     "tries. Relative paths, in options and in list files alike, are taken "
                     "from the current folder.")});
}

void Input(DocumentWriter& w) {
  w.Section("INPUT");
  // Names only the first entry of kInputExtensions.
  w.Item({Plain("A Photo CD file")},
         {Plain("Any file whose extension is "), Bold(std::string(kInputExtensions.front())),
          Plain(", in any case.")});
  w.Item({Plain("A list file")},
         {Plain("A file ending in .txt or .lst that names one file or folder per line, in "
                "UTF-8 (a byte-order mark is allowed), lines ending in LF or CR LF. Blank "
                "lines, missing files and files of other kinds are skipped; a file named twice "
                "is converted once. The files of a list go straight into the output folder.")});
  w.Item({Plain("A folder")},
         {Plain("Every Photo CD file in it and in its subfolders. Their subfolders are made "
                "again below the output folder unless "),
          Bold("--no-subfolders"), Plain(" is given.")});
}

void Options(DocumentWriter& w) {
  w.Section("OPTIONS");
  w.Paragraph({Plain("Option names and value names are matched without regard to case. Long "
                     "options take their value after '='; "),
               Bold("-i"), Plain(", "), Bold("-o"), Plain(" and "), Bold("-c"),
               Plain(" take it from the next parameter. Options are applied from left to "
                     "right, so a later one wins over an earlier one or a profile. An option "
                     "that is not listed here is ignored; the options that other formats of "
                     "the converter family understand are accepted and leave TIFF files "
                     "unchanged.")});
  // Job options come first, then first-parameter requests, then the setting groups, each as its
  // own subsection.
  JobOptions(w);
  SpecialStarts(w);
  SettingOptions(w);
}

void FileNames(DocumentWriter& w) {
  w.Section("FILE NAMES");
  w.Paragraph({Plain("Each TIFF file is named by "), Bold("--filename-mask"),
               Plain(": the mask is taken in lower case, then every placeholder below is "
                     "replaced, in this order and without regard to case. An empty mask is "
                     "%filename%.%ext%. Existing files of that name are overwritten, but a "
                     "job never writes over a file of its own input, a Photo CD file, or a "
                     "file it has written itself (two files given one name): the file whose "
                     "name that would be fails instead, and so does a name that leaves the "
                     "output folder. A symbolic link standing at a name is replaced, never "
                     "written through.")});
  for (const PlaceholderDoc& p : PlaceholderDocs())
    w.Item({Bold(std::string(p.name))}, {Plain(std::string(p.meaning))});
  w.Paragraph({Plain("The date placeholders read the clock when the file is named.")});
}

void Profiles(DocumentWriter& w) {
  w.Section("PROFILES");
  w.Paragraph({Bold("--profile"), Plain("="), Italic("FILE"),
               Plain(" reads the group [CLI] of an INI file and applies each of its lines, in "
                     "file order, exactly where the option stands. Each line is a long option "
                     "with its two dashes, '=', and its value; names are matched without "
                     "regard to case, a key given twice is applied twice, and unknown keys are "
                     "ignored. The whole text after '=', trimmed of spaces, is the value; "
                     "double quotes stay part of it, except around the mask of "),
               Bold("--filename-mask"),
               Plain(". A flag line switches its setting on whatever its value. The file is "
                     "read as UTF-8 when it is valid UTF-8 (with or without a byte-order mark), "
                     "otherwise as ISO 8859-1.")});
  // The list comes from FrontOptionDocs, so every job option documented above is also named here.
  std::vector<std::string> job_only;
  for (const FrontOptionDoc& option : FrontOptionDocs())
    job_only.push_back(ToLower(option.long_name));
  w.Paragraph({Plain("Not available in a profile: " + Join(job_only, ", ")
                     + ", the requests of the first parameter, and short option names.")});
  w.Example({"[CLI]", "--tiff-compression = lzw", "--width = 50", "--height = 50",
             "--width-unit = percent", "--height-unit = percent",
             "--filename-mask = %filename%_%width%x%height%.%ext%"});
}

void ExitStatuses(DocumentWriter& w) {
  w.Section("EXIT STATUS");

  struct Status {
    std::string code;
    std::string_view meaning;
  };

  // The codes come from the program's exit constants, so the printed numbers follow them. The
  // signal row is text because its number depends on the signal.
  const Status statuses[] = {
      {std::to_string(kExitOk),
       "Every file found was converted, or help or the version was printed, or the "
       "window mode ended."},
      {std::to_string(kExitError),
       "A line beginning \"Error: \" was printed: a missing value, an unreadable "
       "profile, or a setting or folder that the job's checks refused. Nothing "
       "was converted. Also when -T was given a folder that does not exist, or "
       "could not save its pictures there."},
      {std::to_string(kExitIncomplete),
       "The job found no file to convert, or converted fewer files than it "
       "found. Each file that failed is named on standard error with the reason, "
       "one line each, also with -q."},
      {std::to_string(kExitAlreadyRunning),
       "Another copy of this version is running; one line on standard "
       "error says so."},
      {"128+N",
       "Signal N (SIGHUP 129, SIGINT 130, SIGPIPE 141, SIGTERM 143) ended the job after the file "
       "in "
       "hand: the converted files are complete, nothing half-made or temporary is left, "
       "and one line on standard error says so."},
  };
  for (const Status& status : statuses)
    w.Item({Bold(status.code)}, {Plain(std::string(status.meaning))});
}

void Environment(DocumentWriter& w) {
  w.Section("ENVIRONMENT");
  const std::pair<std::string_view, std::string_view> variables[] = {
      {"MARLENTA_CONVERTER",
       "The Photo CD converter to run instead of marlenta-pcd or convert: a path, or a command "
       "name looked up on PATH. It is given the arguments -quiet -colorspace sRGB -orient "
       "TopLeft pcd:FILE[LEVEL] tga:OUTPUT and must write a TGA file."},
      {"TMPDIR", "Where each run makes its private temporary folder (default /tmp)."},
      {"XDG_CONFIG_HOME",
       "Holds the window's settings in Quillorb/marlenta/ (default "
       "~/.config)."},
      {"XDG_RUNTIME_DIR",
       "Holds the lock that lets one copy of a version run (default: the "
       "temporary folder)."},
      {"MARLENTA_UPDATE_URL",
       "The address the window's update check asks instead of the vendor's; the request "
       "is always plain HTTP."},
      {"TZ", "The time zone of the date placeholders and of --file-timestamp-custom."},
      {"PATH", "Where convert or magick is looked for when marlenta-pcd is missing."},
  };
  for (const auto& [name, meaning] : variables)
    w.Item({Bold(std::string(name))}, {Plain(std::string(meaning))});
}

void Files(DocumentWriter& w) {
  w.Section("FILES");
  // The program title with spaces turned into dashes, plus ".lock"; a title "A B" gives
  // "A-B.lock".
  const std::string lock = [] {
    std::string name = ProgramTitle();
    std::replace(name.begin(), name.end(), ' ', '-');
    return name + ".lock";
  }();
  const std::pair<std::string, std::string> files[] = {
      {"~/.config/Quillorb/marlenta/config.ini",
       "The window's settings. Console runs neither read nor write it."},
      {"$TMPDIR/marlenta-*",
       "The private folder of a run, holding the decoded pictures "
       "while they are converted; removed when the run ends."},
      {"$XDG_RUNTIME_DIR/" + lock, "The lock of the running copy."},
      {"share/doc/marlenta/manual.html",
       "This manual as a web page, below the install prefix; "
       "the window's Manual command opens it."},
      {"share/marlenta/gfx/", "The window's interface themes, below the install prefix."},
  };
  for (const auto& [path, meaning] : files)
    w.Item({Italic(path)}, {Plain(meaning)});
}

void Examples(DocumentWriter& w) {
  w.Section("EXAMPLES");
  w.Paragraph({Plain("Convert one file into the current folder's converted/ folder:")});
  w.Example({"marlenta -i /tmp/example.pcd -o converted"});
  w.Paragraph({Plain("Convert a whole disc, numbering the files and compressing them:")});
  // The doubled backslash in C++ leaves one at the line's end as a shell continuation. The roff
  // renderer writes it as \e.
  w.Example({"marlenta -i /media/cdrom/photos -o ~/photos \\",
             "    --filename-mask=roll1_%n%.%ext% --tiff-compression=lzw"});
  w.Paragraph({Plain("Half size, greyscale, with a text watermark, settings from a profile:")});
  w.Example({"marlenta -i list.txt -o out --profile=web.ini --greyscale \\",
             "    --wm-text=\"(c) %yyyy% Quillorb\" --wm-text-position=bottomright"});
}

}  // namespace

// The helper call order is the section order on both pages. Each helper opens its own section, so
// no block is added before one exists.
Document BuildManual() {
  Document doc;
  doc.name = "marlenta";
  doc.title = ProgramTitle();
  doc.summary = "convert Kodak Photo CD files to TIFF in batches";
  DocumentWriter w(doc);
  Synopsis(w);
  Description(w);
  Input(w);
  Options(w);
  FileNames(w);
  Profiles(w);
  ExitStatuses(w);
  Environment(w);
  Files(w);
  Examples(w);
  // The last section is written inline and opened here like the others, before its paragraph.
  w.Section("SEE ALSO");
  w.Paragraph({Bold("convert"), Plain("(1), "), Bold("xdg-open"), Plain("(1)")});
  return doc;
}
