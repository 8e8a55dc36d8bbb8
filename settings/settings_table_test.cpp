/*
 * Checks the settings table and its helpers against the values and rules the rest of the program
 * relies on. Most tests start from Reset, which fills a Settings through ResetSettings with a
 * fixed clock and a chosen desktop size. They then look rows up by group and key (FindSetting), by
 * option (FindOption) or by field (FindRow), and run the helpers on them. StoreText turns text
 * into a field value, while FieldText and DefaultText turn values back into text. SwitchedOn and
 * PassesCheck judge a stored value against the row's switch and check, and NameToCode and
 * CodeToName cover the lists of value_names.cpp.
 */
#include "settings/settings_table.h"

#include <cmath>
#include <set>
#include <type_traits>

#include <gtest/gtest.h>

#include "settings/formats.h"
#include "settings/option_value.h"
#include "settings/value_names.h"

namespace {

// The fixed now lets update_date and custom_timestamp be compared with an exact number. The
// desktop size defaults to 0 by 0 for tests that never look at the window position.
Settings Reset(bool keep_proportions, int desktop_width = 0, int desktop_height = 0) {
  Settings s{};
  ResetContext c;
  c.keep_proportions = keep_proportions;
  c.now = 1700000000;
  c.desktop_width = desktop_width;
  c.desktop_height = desktop_height;
  ResetSettings(s, c);
  return s;
}

}  // namespace

TEST(SettingsTable, KeysAndOptionsAreUnique) {
  std::set<std::string> keys, options;
  for (const SettingRow& row : SettingRows()) {
    // Group and key are unique only together, so one key may appear under two groups. Rows with an
    // empty option have no command-line option and stay out of the second set.
    EXPECT_TRUE(keys.insert(std::string(row.group) + "/" + std::string(row.key)).second) << row.key;
    if (!row.option.empty()) {
      EXPECT_TRUE(options.insert(std::string(row.option)).second) << row.option;
    }
  }
}

TEST(SettingsTable, ResetGivesTheDefaults) {
  const Settings s = Reset(false, 1920, 1080);
  // Reset gives CFG 19, while a profile without the key reads 0, as the absent-default test below
  // shows.
  EXPECT_EQ(19, s.cfg);
  EXPECT_EQ("en", s.language);
  EXPECT_EQ(1700000000, s.update_date);
  EXPECT_EQ(1700000000, s.custom_timestamp);
  // The window position follows the desktop size: 1920 by 1080 gives 705 and 375 here, while the
  // 500 by 300 desktop of the next test gives 100 for both.
  EXPECT_EQ(705, s.x);
  EXPECT_EQ(375, s.y);
  EXPECT_EQ("pcd", s.input_format);
  EXPECT_EQ("tiff", s.output_format);
  EXPECT_EQ(1, s.keep_aspect_ratio);
  EXPECT_EQ(3, s.image_resize_algorithm);
  EXPECT_FLOAT_EQ(1.0f, s.image_gamma);
  EXPECT_EQ(95, s.jpg_quality);
  EXPECT_EQ(100, s.webp_quality);
  EXPECT_EQ(2, s.raw_tone_mapping);
  EXPECT_EQ(8, s.text_position);
  EXPECT_EQ("%filename%.%ext%", s.filename_mask);
  EXPECT_EQ(1, s.keep_subfolders);
  EXPECT_EQ(5, s.out_folders_number);
  EXPECT_EQ("Arial", s.font);
  EXPECT_EQ(255, s.solid_opacity);
  EXPECT_EQ(1, s.back_opacity);
  EXPECT_FALSE(s.text.empty());
}

TEST(SettingsTable, CommandLineResetTurnsKeepProportionsOffAndNarrowDesktopsGive100) {
  // Passing true for keep_proportions leaves keep_aspect_ratio at 0, where the other reset gives
  // 1.
  const Settings s = Reset(true, 500, 300);
  EXPECT_EQ(0, s.keep_aspect_ratio);
  EXPECT_EQ(100, s.x);
  EXPECT_EQ(100, s.y);
}

TEST(SettingsTable, AbsentDefaultsDifferWhereTheTableSays) {
  ResetContext c;
  const auto absent = [&](std::string_view group, std::string_view key) {
    const SettingRow* row = FindSetting(group, key);
    // A missing row yields "?", so the failed comparison names the key instead of dereferencing
    // null.
    return row ? DefaultText(*row, row->absent_default, c) : "?";
  };
  // An absent CFG reads 0 and an absent X reads 100, against 19 and a desktop-dependent value
  // after reset.
  EXPECT_EQ("0", absent("General", "CFG"));
  EXPECT_EQ("100", absent("Window", "X"));
  // The lower-case group and key still find the row, so the lookup must ignore case.
  EXPECT_EQ("1", absent("transform", "keep aspect ratio"));
  EXPECT_EQ("5", absent("Advanced", "Out Folders Number"));
}

TEST(SettingsTable, StoredNumbersFollowTheFileRules) {
  Settings s = Reset(false);
  // 300 does not fit in one byte: 300 - 256 leaves 44.
  StoreText(s, *FindSetting("Advanced", "Out Folders Number"), "300");
  EXPECT_EQ(44, s.out_folders_number);  // low 8 bits
  // Only the leading number of "2 and more" is kept.
  StoreText(s, *FindSetting("Interface", "UI Size"), "2 and more");
  EXPECT_EQ(2, s.ui_size);
  StoreText(s, *FindSetting("Adjustment", "Image Gamma"), "2.5");
  // Floats come back with six decimals, in the same form as printf's %f.
  EXPECT_EQ("2.500000", FieldText(s, *FindSetting("Adjustment", "Image Gamma")));
  // The leading blank is skipped and the trailing x dropped, leaving -40.
  StoreText(s, *FindSetting("Adjustment", "Image Brightness"), " -40x");
  EXPECT_EQ(-40, s.image_brightness);
}

TEST(ValueNames, TranslateBothWays) {
  struct Case {
    std::span<const ValueName> names;
    const char* text;
    int code;
  };

  // Lookup ignores case and surrounding blanks, so " LzW " gives 6. It matches the list's name
  // rather than its label, so BottomRight meets BOTTOMRIGHT. An unknown name gives 0, and in the
  // shared kCompression list ZIP gives 1.
  const Case cases[] = {
      {names::kCompression, "lzw", 6},         {names::kCompression, " LzW ", 6},
      {names::kCompression, "ZIP", 1},         {names::kResizeAlgorithm, "nonsense", 0},
      {names::kResizeAlgorithm, "bicubic", 3}, {names::kPosition, "BottomRight", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.code, NameToCode(c.names, c.text));
  }
  // CodeToName returns the name in lower case, and an empty string for a code the list lacks, such
  // as 9.
  EXPECT_EQ("none", CodeToName(names::kTiffCompression, 0));
  EXPECT_EQ("lzw", CodeToName(names::kTiffCompression, 6));
  EXPECT_EQ("ccittfax3", CodeToName(names::kTiffCompression, 1));
  EXPECT_EQ("", CodeToName(names::kTiffCompression, 9));
}

TEST(SettingsTable, OptionsFindTheirRowsAndProfilesUseTheirOwnKey) {
  ASSERT_NE(nullptr, FindOption("--WIDTH", false));
  // The width option's row names do_image_resize as the field of its side effect.
  EXPECT_EQ(&Settings::do_image_resize, FindOption("--WIDTH", false)->side_effect.field);
  EXPECT_NE(nullptr, FindOption("--FR-SOLID-OPACITY", false));
  // With the second argument true, the lookup uses each row's profile key. The row behind
  // --FR-SOLID-OPACITY then answers only to --WM-SOLID-OPACITY, and neither name works in the
  // other mode.
  EXPECT_EQ(nullptr, FindOption("--FR-SOLID-OPACITY", true));
  EXPECT_EQ(FindOption("--FR-SOLID-OPACITY", false), FindOption("--WM-SOLID-OPACITY", true));
  EXPECT_EQ(nullptr, FindOption("--WM-SOLID-OPACITY", false));
}

TEST(SettingsTable, EveryReferenceNamesARowAndEveryRangeHoldsItsDefault) {
  const Settings s = Reset(false);
  for (const SettingRow& row : SettingRows()) {
    SCOPED_TRACE(std::string(row.group) + "/" + std::string(row.key));
    // Each field must lead back to its own row, so no two rows share a field.
    EXPECT_EQ(&row, FindRow(row.field));
    // Every field a row refers to (its switch, unit, choices and second debug field) must have a
    // row of its own.
    for (const std::optional<Field>& other :
         {row.when.field, row.unit_field, row.choices, row.debug_second})
      if (other) {
        EXPECT_NE(nullptr, FindRow(*other));
      }
    EXPECT_TRUE(row.check != Check::kInRange || row.range);
    if (row.range) {
      // Non-arithmetic fields map to -1e9, so a range placed on a text field fails its low bound.
      const double value = VisitField(s, row.field, [](const auto& v) -> double {
        if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(v)>>)
          return v;
        else
          return -1e9;
      });
      EXPECT_LE(row.range->low, value);
      EXPECT_GE(row.range->high, value);
    }
    // The window's list items stand at the index of their code.
    int index = 0;
    // Entries without a label are not in the window's list and take no index.
    for (const ValueName& name : row.names)
      if (!name.label.empty()) {
        EXPECT_EQ(index++, name.code) << name.name;
      }
  }
}

TEST(SettingsTable, BitDepthsAreOneArrayWithARowPerCatalogueFormat) {
  const std::span<const OutputFormat> catalogue = OutputCatalogue();
  // Settings holds one bpp entry per catalogue format, in catalogue order.
  ASSERT_EQ(catalogue.size(), Settings{}.bpp.size());
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    const SettingRow* row = BitDepthRow(catalogue[i].extension);
    ASSERT_NE(nullptr, row) << catalogue[i].extension;
    EXPECT_EQ(row, FormatRows("Output", catalogue[i].extension).front());
    // Each option reaches its own entry and no other.
    Settings s = Reset(true);
    ApplyOption(s, *row, "24");
    for (std::size_t j = 0; j < catalogue.size(); ++j)
      EXPECT_EQ(i == j ? 24 : 0, s.bpp[j]) << row->option << " " << j;
  }
  EXPECT_EQ("TIFF BPP", BitDepthRow("tiff")->key);
  EXPECT_EQ(BitDepthRow("tiff"), FindOption("--TIFF-BPP", false));
  // The lower-case key finds the PSD row too.
  EXPECT_EQ(BitDepthRow("psd"), FindSetting("Output", "psd bpp"));
  // pcd has no bit-depth row, so it cannot be one of the catalogue formats checked above.
  EXPECT_EQ(nullptr, BitDepthRow("pcd"));
}

TEST(SettingsTable, SwitchesHoldByCodeAndThroughTheirOwnSwitch) {
  struct Case {
    const char* what;
    const char* key;  // [Watermark] or [Input]
    void (*change)(Settings&);
    bool on;
  };

  const Case cases[] = {
      {"text row, text watermark", "Font", [](Settings& s) { s.do_watermark = 1; }, true},
      {"text row, image watermark", "Font", [](Settings& s) { s.do_watermark = 2; }, false},
      {"scale, its size and the text watermark", "Text Scale",
       [](Settings& s) {
         s.do_watermark = 1;
         s.text_size = 1;
       },
       true},
      {"scale without the watermark its size needs", "Text Scale",
       [](Settings& s) { s.text_size = 1; }, false},
      {"raw width while loading 16 bits", "RAW Image Width", [](Settings& s) { s.raw_load_as = 2; },
       true},
      {"raw width while loading 48 bits", "RAW Image Width", [](Settings& s) { s.raw_load_as = 5; },
       false},
      {"raw tone mapping at a code past the list", "RAW Tone Mapping",
       [](Settings& s) { s.raw_load_as = 40; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings s = Reset(false);
    c.change(s);
    // A key is looked up under Watermark first, then Input.
    const SettingRow* row = FindSetting("Watermark", c.key);
    row = row ? row : FindSetting("Input", c.key);
    ASSERT_NE(nullptr, row);
    // Text Scale is on only with its size code 1 and the text watermark together. A raw_load_as of
    // 40, past its list, leaves tone mapping off.
    EXPECT_EQ(c.on, SwitchedOn(*row, s));
  }
  Settings s = Reset(false);
  s.do_image_resize = -1;  // any value but 0 is on
  EXPECT_TRUE(SwitchedOn(*FindSetting("Transform", "Image Width"), s));
}

TEST(SettingsTable, ChecksHoldValuesToTheirRangesAndFormats) {
  struct Case {
    const char* group;
    const char* key;
    const char* value;
    bool passes;
  };

  // Brightness takes -100 but not 101, and gamma takes 0.01 and 9.99 but not 0.0099 or 10. TIFF
  // BPP accepts 96 but not 16, and PSD BPP accepts 0 but not 8, so these test a set of values
  // rather than a span. Image Width refuses 0 yet takes -3.
  const Case cases[] = {
      {"Adjustment", "Image Brightness", "-100", true},
      {"Adjustment", "Image Brightness", "101", false},
      {"Adjustment", "Image Gamma", "0.01", true},
      {"Adjustment", "Image Gamma", "9.99", true},
      {"Adjustment", "Image Gamma", "0.0099", false},
      {"Adjustment", "Image Gamma", "10", false},
      {"Output", "JPG Quality", "0", false},
      {"Output", "WEBP Quality", "100", true},
      {"Output", "TIFF BPP", "16", false},
      {"Output", "TIFF BPP", "96", true},
      {"Output", "PSD BPP", "0", true},
      {"Output", "PSD BPP", "8", false},
      {"Transform", "Image Width", "0", false},
      {"Transform", "Image Width", "-3", true},
      {"Watermark", "Text Opacity", "0", true},  // the window's range, never checked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.value);
    // Each value is stored over fresh command-line defaults.
    Settings s = Reset(true);
    const SettingRow& row = *FindSetting(c.group, c.key);
    StoreText(s, row, c.value);
    EXPECT_EQ(c.passes, PassesCheck(row, s));
  }
  Settings s = Reset(true);
  // NaN is set straight into the field and must fail too.
  s.image_gamma = std::nanf("");
  EXPECT_FALSE(PassesCheck(*FindSetting("Adjustment", "Image Gamma"), s));
}
