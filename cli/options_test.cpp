/*
 * Tests drive ParseOptions through Parse and check what lands in the settings, the job state and
 * the ParsedOptions result. They cover how names and values are split from a parameter, how values
 * become settings by kind, the rule that the later option wins, joining of quoted values across
 * parameters, the stop at a missing value or unreadable profile, and the range of --jobs.
 */
#include "cli/options.h"

#include <gtest/gtest.h>

#include "settings/settings_table.h"

namespace {

struct Parsed {
  Settings s{};
  JobState job;
  ParsedOptions result;
};

// Each call builds a fresh Parsed and resets its settings before parsing, so no case sees values
// left by another.
Parsed Parse(const std::vector<std::string>& args) {
  Parsed p;
  ResetContext context;
  context.keep_proportions = true;
  ResetSettings(p.s, context);
  p.result = ParseOptions(args, p.s, p.job);
  return p;
}

TEST(OptionName, TakesThePartBeforeTheEqualsSignOfLongNamesOnly) {
  EXPECT_EQ("--TIFF-COMPRESSION", OptionName("  --tiff-compression=lzw "));
  // Only names that start with "--" are cut at the equals sign, so "-i=x" keeps it whole and
  // matches no short option.
  EXPECT_EQ("-I=X", OptionName("-i=x"));
  EXPECT_EQ("", OptionName("photos"));
  EXPECT_EQ("lzw", OptionValue("--tiff-compression=lzw"));
  EXPECT_EQ("", OptionValue("--filename-mask="));
  EXPECT_EQ("a=b", OptionValue("--wm-text=a=b"));
  // Without a leading "--" the whole trimmed parameter is the value, so a single-dash text such as
  // -50 survives intact.
  EXPECT_EQ("-50", OptionValue(" -50 "));
}

TEST(ParseOptions, ValuesBecomeSettingsByTheirKind) {
  const Parsed p = Parse({"--width=50%", "--gamma=1,5", "--TIFF-compression=lzw", "--invert=0",
                          "--rotation=$10", "--brightness=-40", "--dither=bayer8"});
  ASSERT_EQ("", p.result.error);
  EXPECT_EQ(50, p.s.image_width);
  EXPECT_EQ(1, p.s.do_image_resize);
  EXPECT_EQ(0, p.s.image_height);  // --width alone switches resizing on, height stays 0
  EXPECT_FLOAT_EQ(1.0f, p.s.image_gamma);
  EXPECT_EQ(6, p.s.tiff_compression);
  EXPECT_EQ(1, p.s.image_invert);
  EXPECT_EQ(1, p.s.do_image_color_correction);
  EXPECT_EQ(16, p.s.transform_image_rotation);
  EXPECT_EQ(1, p.s.do_image_rotation);
  EXPECT_EQ(-40, p.s.image_brightness);
  EXPECT_EQ(2, p.s.image_dither_algorithm);
  EXPECT_EQ(1, p.s.do_image_dither);
}

TEST(ParseOptions, TheLaterOptionWinsAndUnknownWordsPass) {
  const Parsed p = Parse({"stray", "--no-such-option=1", "--width=10", "--width=abc", "-h",
                          "--no-subfolders", "--wm-text=first", "--wm-text=second"});
  ASSERT_EQ("", p.result.error);
  // The later --width=abc replaces --width=10 and leaves 0, since the loop applies values without
  // judging them.
  EXPECT_EQ(0, p.s.image_width);
  EXPECT_EQ(0, p.s.keep_subfolders);
  EXPECT_EQ("second", p.s.text);
  EXPECT_EQ(1, p.s.do_watermark);
  // No -i was given, so input_named stays false even though other options were applied.
  EXPECT_FALSE(p.job.input_named);
  // Only what looks like an option is named; a bare word is no option.
  EXPECT_EQ((std::vector<std::string>{"--no-such-option=1", "-h"}), p.result.unknown);
}

TEST(ParseOptions, QuotedValuesJoinTheFollowingParameters) {
  // Trace: -i takes the next parameter, whose value opens a quote without closing it, so
  // JoinQuoted appends the following parameter after one space and StripQuotes then leaves my
  // photos. -c does not join, but its surrounding quotes are still stripped.
  const Parsed p = Parse(
      {"-i", "\"my", "photos\"", "-o", "\"out\"", "--wm-text=\"two", "words\"", "-c", "\"tiff\""});
  ASSERT_EQ("", p.result.error);
  EXPECT_EQ("my photos", p.job.input_path);
  EXPECT_TRUE(p.job.input_named);
  EXPECT_EQ("out", p.job.output_folder);
  EXPECT_EQ("two words", p.s.text);
  EXPECT_EQ("tiff", p.job.output_extension);
}

TEST(ParseOptions, FrontEndFlagsActAnywhere) {
  const Parsed p = Parse({"-i", "a.pcd", "-D", "--quiet", "-p=1"});
  EXPECT_EQ(RunMode::kDebug, p.job.run_mode);
  EXPECT_TRUE(p.result.quiet);
  EXPECT_FALSE(p.result.pause);  // "-p=1" is no option name
  // A flag ignores whatever follows its equals sign, so "--pause=yes" sets pause.
  EXPECT_TRUE(Parse({"--pause=yes"}).result.pause);
}

TEST(ParseOptions, AMissingValueStopsTheLoop) {
  struct Case {
    std::vector<std::string> args;
    bool input_named;
  };

  // Each case ends with the missing-value error, and input_named tells whether -i was applied
  // before the stop. --input reads its value only after "=", so a separate a.pcd is never read. An
  // input value may not start with "-", and a long option's value may not start with "--". An
  // empty value after "=" and --profile without "=" also count as missing.
  const Case cases[] = {
      {{"-i"}, false},
      {{"--input", "a.pcd"}, false},
      {{"--input=-a.pcd"}, false},
      {{"-i", "-q"}, false},
      {{"-i", "a.pcd", "-o"}, true},
      {{"--brightness=--40", "-i", "a.pcd"}, false},
      {{"--filename-mask=", "-i", "a.pcd"}, false},
      {{"--profile", "-i", "a.pcd"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    const Parsed p = Parse(c.args);
    EXPECT_EQ("Incorrect number of parameters", p.result.error);
    EXPECT_EQ(c.input_named, p.job.input_named);
  }
  // The next parameter's option value is the part after its "=".
  EXPECT_EQ("x", Parse({"-o", "--output=x"}).job.output_folder);
  // Flags after the failure are never seen.
  EXPECT_FALSE(Parse({"-i", "-q", "-p"}).result.pause);
  // -p is applied first; the bare -i that follows then stops the loop, but pause stays set.
  EXPECT_TRUE(Parse({"-p", "-i"}).result.pause);
}

TEST(ParseOptions, JobsTakesAWholeNumberOfConverterRuns) {
  struct Case {
    const char* arg;
    int jobs;  // 0: refused
  };

  const Case cases[] = {
      {"--jobs=1", 1},  {"--JOBS=4", 4},  {"--jobs=256", 256}, {"--jobs=0", 0},
      {"--jobs=-2", 0}, {"--jobs=2x", 0}, {"--jobs=257", 0},   {"--jobs= 3", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arg);
    // "-i a.pcd" follows each case so that an accepted value leaves no error. "--jobs= 3" is
    // refused because the space stays inside the value and from_chars stops at it.
    const Parsed p = Parse({c.arg, "-i", "a.pcd"});
    EXPECT_EQ(c.jobs, p.result.jobs);
    EXPECT_EQ(c.jobs ? "" : "Invalid jobs value", p.result.error);
  }
  EXPECT_EQ(0, Parse({"-i", "a.pcd"}).result.jobs);  // one per usable CPU
  // Trace: --jobs is long-only, so without "=" its value is the whole text "--jobs". That starts
  // with "--" and counts as missing.
  EXPECT_EQ("Incorrect number of parameters", Parse({"--jobs", "2"}).result.error);
}

TEST(ParseOptions, AnUnreadableProfileIsAnError) {
  // The profile error stops the loop, so the later -i is never applied.
  const Parsed p = Parse({"-q", "--profile=/no/such/profile.ini", "-i", "a.pcd"});
  EXPECT_EQ("Invalid profile file", p.result.error);
  EXPECT_FALSE(p.job.input_named);
}

}  // namespace
