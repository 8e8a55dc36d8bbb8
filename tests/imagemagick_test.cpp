// With ImageMagick as the converter, a conversion must give the same pixels,
// the same way up, as ImageMagick writing a TIFF itself for the level that
// was delivered.
#include <gtest/gtest.h>

#include "engine/pipeline.h"
#include "platform/fake_process_runner.h"
#include "settings/settings_table.h"
#include "tests/helpers/scratch.h"

namespace {

// Remembers which level last left a picture behind.
class RecordingRunner : public ProcessRunner {
 public:
  // After each real run that succeeded and left a non-empty file at the last argument from its
  // fifth character on, keeps argv[6] from its last '[' as the delivered level, so this depends on
  // that argument layout.
  ProcessResult Run(const std::vector<std::string>& argv) override {
    const ProcessResult r = real_.Run(argv);
    if (r.Succeeded() && FileSize(argv.back().substr(4)) > 0)
      delivered = argv[6].substr(argv[6].rfind('['));
    return r;
  }

  std::string delivered;

 private:
  PosixProcessRunner real_;
};

void ExpectSameAsImageMagick(const std::string& input) {
  ScratchFolder temp, out;
  RecordingRunner runner;
  SystemClock clock;
  // "convert" is the converter program and temp the temporary folder; the remaining fields stay
  // empty.
  EngineEnv env{&runner, &clock, "convert", temp.path(), {}, nullptr};
  JobState job;
  job.output_folder = out.path();
  job.output_extension = "tiff";
  job.output_format_id = FIF_TIFF;
  job.current_input_path = input;
  const Settings s = DefaultSettings();
  ASSERT_TRUE(ConvertOneFile(job, s, env));
  ASSERT_FALSE(runner.delivered.empty());

  const std::string reference = out.Path("reference.tiff");
  PosixProcessRunner convert;
  // The reference decodes the same file at the same bracketed level straight to TIFF in sRGB, with
  // no code of the program in between.
  ASSERT_TRUE(convert
                  .Run({"convert", "-quiet", "-colorspace", "sRGB",
                        "pcd:" + input + runner.delivered, reference})
                  .Succeeded());
  Picture ours = Adopt(FreeImage_Load(FIF_TIFF, job.output_path.c_str(), 0));
  Picture theirs = Adopt(FreeImage_Load(FIF_TIFF, reference.c_str(), 0));
  ASSERT_TRUE(ours && theirs);
  ASSERT_EQ(SizeOf(theirs), SizeOf(ours));
  ASSERT_EQ(24u, FreeImage_GetBPP(ours.get()));
  // The reference is brought to 24 bits so PixelAt reads the same layout from both; ours was
  // already asserted to be 24-bit.
  theirs = Adopt(FreeImage_ConvertTo24Bits(theirs.get()));
  const Size size = SizeOf(ours);
  int differing = 0;
  // Every pixel is compared exactly, so a picture turned upside down or shifted by one value
  // fails.
  for (int y = 0; y < size.height; ++y)
    for (int x = 0; x < size.width; ++x)
      differing += PixelAt(ours, x, y) == PixelAt(theirs, x, y) ? 0 : 1;
  EXPECT_EQ(0, differing) << "delivered level " << runner.delivered;
  // The conversion must leave its temporary folder empty.
  EXPECT_EQ(0, CountEntries(temp.path()));
}

TEST(ImageMagickConverter, SampleConvertsToTheConvertersOwnPixels) {
  ExpectSameAsImageMagick(std::string(MARLENTA_SAMPLES) + "/hopper.pcd");
}

TEST(ImageMagickConverter, GeneratedFileConvertsToTheConvertersOwnPixels) {
  ScratchFolder folder;
  const std::string pcd = folder.Path("rose.pcd");
  // A 768 x 512 file made from ImageMagick's built-in rose picture; '!' forces the exact size.
  ASSERT_TRUE(
      PosixProcessRunner().Run({"convert", "rose:", "-resize", "768x512!", pcd}).Succeeded());
  ExpectSameAsImageMagick(pcd);
}

}  // namespace
