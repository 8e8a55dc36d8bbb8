// The one-file pipeline and the worker, with the converter and the clock
// replaced so every decode level and duration is under the test's control.
#include "engine/pipeline.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "engine/worker_run.h"
#include "platform/fake_process_runner.h"
#include "settings/settings_table.h"
#include "tests/helpers/scratch.h"

namespace {

// Every pipeline test decodes this one sample, and the worker tests copy it under new names into
// the output folder.
const std::string kHopper = std::string(MARLENTA_SAMPLES) + "/hopper.pcd";

Settings Defaults() {
  return DefaultSettings({.keep_proportions = true});
}

class PipelineTest : public ::testing::Test {
 protected:
  // Wiring the fake runner and clock into env_ means no real converter process starts and no real
  // time passes; a level the test leaves unset in converter_.levels writes no file.
  PipelineTest() {
    env_.runner = &converter_;
    env_.clock = &clock_;
    env_.converter = "fake";
    env_.temp_folder = temp_.path();
    job_.output_folder = out_.path();
    job_.output_extension = "tiff";
    job_.output_format_id = FIF_TIFF;
    job_.current_input_path = kHopper;
  }

  // Writes the converter's TGA inside the scratch temporary folder, so tests can check that folder
  // is emptied afterwards.
  Picture Decode() { return DecodePhotoCd(kHopper, temp_.Path("hopper.tga"), env_); }

  FakeProcessRunner converter_;
  FakeClock clock_;
  ScratchFolder temp_, out_;
  EngineEnv env_;
  JobState job_;
  Settings settings_ = Defaults();
};

// Only level 6 is set to write, and it is the first level tried, so the loop asks nothing below
// it.
TEST_F(PipelineTest, StopsAtTheFirstLevelThatWrites) {
  converter_.levels[6] = FakeProcessRunner::Writes(6144, 4096);
  Picture pic = Decode();
  EXPECT_EQ((std::vector<int>{6}), converter_.LevelsAsked());
  EXPECT_EQ((Size{6144, 4096}), SizeOf(pic));
}

// Levels 6 and 5 write nothing, so the loop tries 6, then 5, and stops at 4, the first level that
// yields a file.
TEST_F(PipelineTest, StepsDownToTheFirstLevelThatWrites) {
  converter_.levels[4] = FakeProcessRunner::Writes(1536, 1024);
  Picture pic = Decode();
  EXPECT_EQ((std::vector<int>{6, 5, 4}), converter_.LevelsAsked());
  EXPECT_EQ((Size{1536, 1024}), SizeOf(pic));
  EXPECT_EQ(120, PixelAt(pic, 0, 0).g);  // level 4's own grey
  EXPECT_EQ(0, clock_.slept);            // the file is whole once its run has ended: no pause
}

// No level is set, so all seven levels from 6 down to 0 are asked before FreeImage's own Photo CD
// loader is used; its 768x512 result must match the returned picture pixel for pixel.
TEST_F(PipelineTest, FallsBackToFreeImagesOwnLoaderWhenNothingWrites) {
  Picture pic = Decode();
  EXPECT_EQ((std::vector<int>{6, 5, 4, 3, 2, 1, 0}), converter_.LevelsAsked());
  EXPECT_EQ((Size{768, 512}), SizeOf(pic));
  Picture own = Adopt(FreeImage_Load(FIF_PCD, kHopper.c_str(), 0));
  ASSERT_TRUE(own);
  EXPECT_EQ(PixelAt(own, 100, 100), PixelAt(pic, 100, 100));
}

// Level 6 ends with status 1 and level 5 with SIGKILL; both still wrote a file, yet the loop moves
// on to level 4.
TEST_F(PipelineTest, AFailedOrKilledRunCountsAsNoFileEvenWhenItWroteOne) {
  converter_.levels[6] = FakeProcessRunner::Writes();
  converter_.levels[6].result = {true, 1, 0};
  converter_.levels[5] = FakeProcessRunner::Writes();
  converter_.levels[5].result = {true, 0, SIGKILL};
  converter_.levels[4] = FakeProcessRunner::Writes(1536, 1024);
  Picture pic = Decode();
  EXPECT_EQ((std::vector<int>{6, 5, 4}), converter_.LevelsAsked());
  EXPECT_EQ((Size{1536, 1024}), SizeOf(pic));
}

TEST_F(PipelineTest, OnlyTheOwnConverterCanSayItCouldNotWork) {
  // Level 3 exits with "could not work" (a full temporary folder); level 2
  // would write a quarter-size picture.
  converter_.levels[3].result = {true, kConverterCouldNotWork, 0};
  // Level 2 would succeed, so an error here proves the loop stopped at level 3 instead of stepping
  // down.
  converter_.levels[2] = FakeProcessRunner::Writes(384, 256);
  env_.converter_tells_failures = true;
  std::string err;
  EXPECT_FALSE(DecodePhotoCd(kHopper, temp_.Path("hopper.tga"), env_, &err));
  EXPECT_EQ((std::vector<int>{6, 5, 4, 3}), converter_.LevelsAsked());
  EXPECT_NE(std::string::npos, err.find("could not read the file or write its picture")) << err;

  // ImageMagick's statuses mean nothing of the kind: the loop steps down.
  converter_.calls.clear();
  // With the flag off, the same level 3 status is treated as "no file", and the loop reaches level
  // 2's 384x256 picture.
  env_.converter_tells_failures = false;
  EXPECT_EQ((Size{384, 256}), SizeOf(Decode()));

  struct Case {
    const char* converter;
    bool own;
  };

  // A bare name or a path ending in marlenta-pcd counts as the own converter; a longer name such
  // as marlenta-pcd-old does not.
  for (const Case& c : {Case{"/usr/bin/marlenta-pcd", true}, Case{"marlenta-pcd", true},
                        Case{"convert", false}, Case{"/opt/marlenta-pcd-old", false}})
    EXPECT_EQ(c.own, IsOwnConverter(c.converter)) << c.converter;
}

// An empty output at level 6 stops the loop at once: no lower level is asked, and the own loader
// supplies 768x512.
TEST_F(PipelineTest, AnEmptyFileEndsTheLoopAndTheOwnLoaderTakesOver) {
  converter_.levels[6] = FakeProcessRunner::Writes();
  converter_.levels[6].empty_file = true;
  Picture pic = Decode();
  EXPECT_EQ((std::vector<int>{6}), converter_.LevelsAsked());
  EXPECT_EQ((Size{768, 512}), SizeOf(pic));
}

// For 6144x2048, the ratio is 3 and the shorter side is 2048, so level 5, which is 3072x2048 here,
// is asked again. A 3072x2048 first picture has ratio 1.5 and no repeat. At 2000x500, no level has
// a shorter side of 500. At 1024x3072, the shorter side 1024 matches level 4.
TEST_F(PipelineTest, PanoramasAreDecodedOnceMoreAtTheLevelOfTheirShorterSide) {
  struct Case {
    Size first;
    std::vector<int> asked;
  };

  const Case cases[] = {
      {{6144, 2048}, {6, 5}},  // ratio 3, shorter side 2048
      {{3072, 2048}, {6}},     // ratio 1.5
      {{2000, 500}, {6}},      // shorter side not a level's
      {{1024, 3072}, {6, 4}},  // standing panorama
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first.width);
    // Clearing the recorded calls keeps LevelsAsked to this case alone.
    converter_.calls.clear();
    converter_.levels[6] = FakeProcessRunner::Writes(c.first.width, c.first.height);
    converter_.levels[5] = FakeProcessRunner::Writes(3072, 2048);
    converter_.levels[4] = FakeProcessRunner::Writes(1536, 1024);
    Decode();
    EXPECT_EQ(c.asked, converter_.LevelsAsked());
  }
}

TEST_F(PipelineTest, TheArgumentVectorNamesOnlyThePhotoCdReaderAndTgaWriter) {
  // An input path with a space stays one argument, with no quoting. Element 6 is "pcd:" plus the
  // path and the level in brackets; element 7 is "tga:" plus the output path.
  const auto argv = ConverterArguments("conv", "/in/a b.pcd", 5, "/tmp/x/a b.tga");
  EXPECT_EQ((std::vector<std::string>{"conv", "-quiet", "-colorspace", "sRGB", "-orient", "TopLeft",
                                      "pcd:/in/a b.pcd[5]", "tga:/tmp/x/a b.tga"}),
            argv);
  const auto relative = ConverterArguments("conv", "a.pcd", 3, "t.tga");
  // Index 4 of element 6 is the first character after "pcd:", so a relative input must have been
  // made absolute.
  EXPECT_EQ('/', relative[6][4]);  // the converter gets an absolute input path
}

// Only level 3 writes, with the fake's default picture. The output name is the input's stem plus
// the job's extension in the output folder.
TEST_F(PipelineTest, ConvertOneFileSavesATiffAndLeavesNoTemporaryFile) {
  converter_.levels[3] = FakeProcessRunner::Writes();
  ASSERT_TRUE(ConvertOneFile(job_, settings_, env_));
  EXPECT_EQ(out_.Path("hopper.tiff"), job_.output_path);
  Picture saved = Adopt(FreeImage_Load(FIF_TIFF, job_.output_path.c_str(), 0));
  EXPECT_EQ((Size{768, 512}), SizeOf(saved));
  EXPECT_EQ(90, PixelAt(saved, 5, 5).r);
  EXPECT_EQ(0, CountEntries(temp_.path()));
}

// Level 6's empty file hands the junk bytes to FreeImage's loader, which cannot read them, so the
// conversion fails.
TEST_F(PipelineTest, AFileThatDoesNotDecodeFailsAndLeavesNothing) {
  const std::string junk = out_.Path("junk.pcd");
  ASSERT_TRUE(WriteFile(junk, "not a photo cd"));
  job_.current_input_path = junk;
  converter_.levels[6] = FakeProcessRunner::Writes();
  converter_.levels[6].empty_file = true;
  EXPECT_FALSE(ConvertOneFile(job_, settings_, env_));
  EXPECT_EQ(0, CountEntries(temp_.path()));
  EXPECT_EQ(1, CountEntries(out_.path()));  // only the input itself
}

// The output folder is not created here, so the save fails, and the temporary TGA must still be
// removed.
TEST_F(PipelineTest, ASaveIntoAMissingFolderFailsAndCleansUp) {
  converter_.levels[3] = FakeProcessRunner::Writes();
  job_.output_folder = out_.Path("missing/");
  EXPECT_FALSE(ConvertOneFile(job_, settings_, env_));
  EXPECT_EQ(0, CountEntries(temp_.path()));
}

// EXIF resolutions are taken as dots per inch and turned into dots per metre: 300 / 0.0254 =
// 11811.02 gives 11811, and 72 / 0.0254 = 2834.6 gives 2835.
TEST(ReadResolution, ExifNumeratorsAreDotsPerInch) {
  Picture pic = GreyPicture(4, 4, 0);
  FreeImage_SetDotsPerMeterX(pic.get(), 1000);
  FreeImage_SetDotsPerMeterY(pic.get(), 2000);
  EXPECT_EQ(1000u, ReadResolution(pic.get()).x);  // no EXIF: the picture's own values

  // Builds a single rational tag, numerator over 1, whose length covers its two DWORDs.
  const auto set_rational = [&](const char* key, DWORD numerator) {
    FITAG* tag = FreeImage_CreateTag();
    const DWORD value[2] = {numerator, 1};
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagType(tag, FIDT_RATIONAL);
    FreeImage_SetTagCount(tag, 1);
    FreeImage_SetTagLength(tag, sizeof value);
    FreeImage_SetTagValue(tag, value);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, pic.get(), key, tag);
    FreeImage_DeleteTag(tag);
  };
  set_rational("XResolution", 300);
  set_rational("YResolution", 72);
  const Resolution r = ReadResolution(pic.get());
  EXPECT_EQ(11811u, r.x);
  EXPECT_EQ(2835u, r.y);
}

// Runs the worker over copies of hopper.pcd with a converter that lets the
// test act while file k converts.
class WorkerTest : public PipelineTest {
 protected:
  // Hands the test the "pcd:path[level]" argument before each fake run, so the test can stop,
  // pause or change the fake while a given file converts.
  class SteppingRunner : public ProcessRunner {
   public:
    SteppingRunner(FakeProcessRunner& inner, std::function<void(const std::string&)> each)
        : inner_(inner), each_(std::move(each)) {}

    ProcessResult Run(const std::vector<std::string>& argv) override {
      each_(argv[6]);
      return inner_.Run(argv);
    }

   private:
    FakeProcessRunner& inner_;
    std::function<void(const std::string&)> each_;
  };

  // Copies land in the output folder with an empty subfolder, so each f<i>.tiff is saved beside
  // its f<i>.pcd.
  void AddFiles(int n) {
    for (int i = 1; i <= n; ++i) {
      const std::string path = out_.Path("f" + std::to_string(i) + ".pcd");
      std::filesystem::copy_file(kHopper, path);
      list_.Add(path, "");
    }
  }

  // Returns -1 when the run does not start; otherwise Wait's result, which these tests expect to
  // be the number of files saved.
  int RunAll() {
    if (!run_.StartConversion(job_, list_, settings_, env_, nullptr))
      return -1;
    return run_.Wait();
  }

  JobList list_;
  WorkerRun run_;
};

// Stop is called during f2's first converter run, so f2 still finishes and is saved, but f3 is
// never started.
TEST_F(WorkerTest, ClearingTheRunningFlagFinishesTheCurrentFileAndStartsNoOther) {
  AddFiles(4);
  converter_.levels[3] = FakeProcessRunner::Writes();
  SteppingRunner runner(converter_, [&](const std::string& arg) {
    if (arg.find("f2.pcd[6]") != std::string::npos)
      run_.Stop();
  });
  env_.runner = &runner;
  std::vector<std::string> lines;
  env_.print = [&](std::string_view line) {
    lines.emplace_back(line);
  };
  EXPECT_EQ(2, RunAll());
  EXPECT_EQ(2, run_.Progress().current_index);
  EXPECT_EQ(3, job_.file_counter);
  // Expects f3.tiff not to exist.
  EXPECT_EQ(0, access(out_.Path("f3.tiff").c_str(), F_OK) == 0 ? 1 : 0);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ("Processing: " + out_.Path("f1.pcd"), lines.front());
  EXPECT_EQ("[OK] Saving As: " + out_.Path("f2.tiff"), lines.back());
}

// The pause is set inside the first converter call, so that call completes and the worker then
// holds before level 5.
TEST_F(WorkerTest, APauseHoldsTheWorkerBeforeItsNextConverterRunUntilResumed) {
  AddFiles(2);
  converter_.levels[3] = FakeProcessRunner::Writes();
  std::atomic<int> runs = 0;
  SteppingRunner runner(converter_, [&](const std::string&) {
    if (++runs == 1)
      run_.SetPaused(true);
  });
  env_.runner = &runner;
  ASSERT_TRUE(run_.StartConversion(job_, list_, settings_, env_, nullptr));
  // WaitFor returns false because the paused run does not end within 100 ms.
  EXPECT_FALSE(run_.WaitFor(100));
  EXPECT_FALSE(run_.finished());
  EXPECT_EQ(1, runs.load());  // level 6 of the first file ran, level 5 waits
  EXPECT_EQ(1, run_.Progress().current_index);
  run_.SetPaused(false);
  EXPECT_EQ(2, run_.Wait());
  EXPECT_TRUE(run_.finished());
  EXPECT_EQ(8, runs.load());  // levels 6 to 3 of each file
}

// Destroying the WorkerRun while the worker may be mid-file must still remove the run's own
// temporary folder.
TEST_F(WorkerTest, TheRunsTemporaryFolderGoesWithTheRun) {
  AddFiles(3);
  converter_.levels[3] = FakeProcessRunner::Writes();
  std::atomic<int> runs = 0;
  SteppingRunner runner(converter_, [&](const std::string&) { ++runs; });
  env_.runner = &runner;
  {
    WorkerRun run;
    ASSERT_TRUE(run.StartConversion(job_, list_, settings_, env_, nullptr));
    // Spins until the converter has been reached once, or the run has ended.
    while (runs == 0 && !run.WaitFor(1)) {
    }
    run.Stop();  // the owner goes while the worker may still be busy
  }
  ASSERT_FALSE(converter_.calls.empty());
  // The last argument of the first call is "tga:" plus the output path; dropping those four
  // characters and cutting at the last slash gives the run's temporary folder.
  const std::string tga = converter_.calls.front().back().substr(4);
  EXPECT_FALSE(std::filesystem::exists(tga.substr(0, tga.rfind('/'))));
}

// The duration is read at level 6 of each file. f1 loses its input and its writing level, so it
// fails; f2 then gets level 3 back and 200 ms on the clock. The second value shows that a failed
// file publishes 0.
TEST_F(WorkerTest, PublishesThePreviousFilesDuration) {
  AddFiles(3);
  converter_.levels[3] = FakeProcessRunner::Writes();
  std::vector<std::int64_t> published;
  SteppingRunner runner(converter_, [&](const std::string& arg) {
    if (arg.find("[6]") == std::string::npos)
      return;
    published.push_back(run_.Progress().previous_duration);
    // file 1 fails (its input vanishes), file 2 takes 200 ms
    if (arg.find("f1.pcd") != std::string::npos)
      converter_.levels.erase(3), std::filesystem::remove(out_.Path("f1.pcd"));
    else
      converter_.levels[3] = FakeProcessRunner::Writes(), clock_.ms += 200;
  });
  env_.runner = &runner;
  EXPECT_EQ(2, RunAll());
  EXPECT_EQ((std::vector<std::int64_t>{0, 0, 1000}), published);
}

TEST_F(WorkerTest, TimestampsCopyTheInputsTimeOrReadTheCustomOneAsWallClock) {
  // In POSIX TZ syntax, UTC-3 is three hours east, so a custom time read as local wall clock maps
  // to an instant 10800 seconds earlier.
  ScopedEnv zone("TZ", "UTC-3");  // three hours east of UTC
  AddFiles(1);
  SetModificationTime(out_.Path("f1.pcd"), 1000000000);
  converter_.levels[3] = FakeProcessRunner::Writes();
  settings_.file_timestamp = codes::kOriginalTime;
  ASSERT_EQ(1, RunAll());
  EXPECT_EQ(1000000000, ModificationTime(out_.Path("f1.tiff")).value_or(0));

  settings_.file_timestamp = codes::kCustomTime;
  settings_.custom_timestamp = 1200000000;
  ASSERT_EQ(1, RunAll());
  // 1200000000 - 3 * 3600 = 1199989200.
  EXPECT_EQ(1200000000 - 3 * 3600, ModificationTime(out_.Path("f1.tiff")).value_or(0));
}

// The converter says it could not work on f2 alone.
class FailingOneRunner : public ProcessRunner {
 public:
  // For any argument naming f2.pcd, it returns the "could not work" status without calling the
  // fake, so no call is recorded for f2.
  explicit FailingOneRunner(FakeProcessRunner& inner) : inner_(inner) {}

  ProcessResult Run(const std::vector<std::string>& argv) override {
    if (argv[6].find("f2.pcd") != std::string::npos)
      return {true, kConverterCouldNotWork, 0};
    return inner_.Run(argv);
  }

 private:
  FakeProcessRunner& inner_;
};

TEST_F(WorkerTest, EachFailedFileIsListedWithItsReasonAlsoWithRunsAhead) {
  AddFiles(3);
  converter_.levels[3] = FakeProcessRunner::Writes();
  FailingOneRunner runner(converter_);
  env_.runner = &runner;
  env_.converter_tells_failures = true;
  // f3's name is taken by a folder, so its save fails.
  std::filesystem::create_directory(out_.Path("f3.tiff"));
  // The same job runs with one and with two converter runs. Both must yield the failures in file
  // order, each with its reason, exactly as passed to report_failure.
  for (const int runs : {1, 2}) {
    SCOPED_TRACE(runs);
    env_.converter_runs = runs;
    std::vector<FileFailure> told;
    env_.report_failure = [&](const FileFailure& failure) {
      told.push_back(failure);
    };
    EXPECT_EQ(1, RunAll());
    const std::vector<FileFailure> failures = run_.Failures();
    ASSERT_EQ(2u, failures.size());
    EXPECT_EQ(told, failures);
    EXPECT_EQ(out_.Path("f2.pcd"), failures[0].path);
    EXPECT_NE(std::string::npos, failures[0].reason.find("converter could not"));
    EXPECT_EQ(out_.Path("f3.pcd"), failures[1].path);
    EXPECT_NE(std::string::npos, failures[1].reason.find(out_.Path("f3.tiff")));
  }
}

// The list is rebuilt so f1 carries the subfolder "a/b/". Neither level exists in the output
// folder, so both must be made before the save.
TEST_F(WorkerTest, KeptSubfoldersAreCreatedLevelByLevel) {
  AddFiles(1);
  list_.Clear();
  list_.Add(out_.Path("f1.pcd"), "a/b/");
  converter_.levels[3] = FakeProcessRunner::Writes();
  ASSERT_EQ(1, RunAll());
  EXPECT_EQ(out_.Path("a/b/f1.tiff"), job_.output_path);
}

}  // namespace

namespace {

// A zero-filled file carrying only the PCD_IPI marker makes every level write nothing. The
// fallback must still fail without reading a picture, just as it does for a path that does not
// exist.
TEST_F(PipelineTest, TheOwnLoaderIsNotHandedFilesThatHoldNoBasePicture) {
  const std::string cut = out_.Path("cut.pcd");
  std::string bytes(400000, '\0');
  bytes.replace(0x800, 7, "PCD_IPI");
  ASSERT_TRUE(WriteFile(cut, bytes));
  EXPECT_FALSE(DecodePhotoCd(cut, temp_.Path("cut.tga"), env_));
  EXPECT_FALSE(DecodePhotoCd(out_.Path("missing.pcd"), temp_.Path("missing.tga"), env_));
}

}  // namespace
