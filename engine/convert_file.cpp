#include <filesystem>

#include "engine/colour.h"
#include "engine/frame.h"
#include "engine/geometry.h"
#include "engine/naming.h"
#include "engine/output_depth.h"
#include "engine/pipeline.h"
#include "engine/run_files.h"
#include "engine/save.h"
#include "engine/watermark.h"
#include "platform/files.h"

namespace {

PlaceholderValues PlaceholdersOf(const JobState& job, Clock& clock) {
  PlaceholderValues v;
  v.input_path = job.current_input_path;
  v.output_extension = job.output_extension;
  v.bit_depth = job.output_bit_depth;
  v.width = job.width;
  v.height = job.height;
  v.frame = job.frame;
  v.random_number = job.random_number;
  v.file_counter = job.file_counter;
  v.now = [&clock] {
    return clock.Now();
  };
  return v;
}

// The edits in their fixed order; frame and watermark draw inside the
// picture, so the size they see is the one resizing left.
Picture ApplyEdits(Picture pic, JobState& job, const Settings& s, EngineEnv& env) {
  pic = Rotate(std::move(pic), s);
  pic = Resize(std::move(pic), SizeOf(pic), s);
  const Size size = SizeOf(pic);
  pic = Flip(std::move(pic), s);
  pic = AdjustColours(std::move(pic), s);
  pic = Greyscale(std::move(pic), s);
  pic = Threshold(std::move(pic), s);
  pic = Dither(std::move(pic), s);
  pic = DrawFrame(std::move(pic), size, s);
  job.width = size.width;
  job.height = size.height;
  job.frame = 1;
  return DrawWatermark(std::move(pic), size, s, PlaceholdersOf(job, *env.clock), env.font);
}

bool NamesTheSameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

}  // namespace

bool ConvertOneFile(JobState& job, const Settings& s, EngineEnv& env, std::string* err) {
  LevelLoopResult decoded;
  decoded.temp_path = env.temp_folder + NameWithoutExtension(job.current_input_path) + ".tga";
  RunLevelLoop(job.current_input_path, decoded.temp_path, env, &decoded.failure);
  return ConvertDecodedFile(job, s, env, decoded, err);
}

bool ConvertDecodedFile(JobState& job, const Settings& s, EngineEnv& env,
                        const LevelLoopResult& decoded, std::string* err) {
  std::string ignored;
  if (!err)
    err = &ignored;
  const std::string input = job.current_input_path;
  const std::string& temp_path = decoded.temp_path;
  if (!decoded.failure.empty()) {
    *err = decoded.failure;
    RemoveFile(temp_path);
    return false;
  }
  Picture pic = LoadDecoded(input, temp_path, env, err);
  if (!pic) {
    RemoveFile(temp_path);
    return false;
  }
  job.source_bit_depth = static_cast<int>(FreeImage_GetBPP(pic.get()));
  const Resolution resolution = ReadResolution(pic.get());

  pic = ApplyEdits(std::move(pic), job, s, env);
  pic = ConvertToOutputDepth(std::move(pic), job);
  RemoveFile(temp_path);
  if (!pic) {
    *err = "the edits or the conversion to " + std::to_string(job.output_bit_depth)
           + " bits left no picture";
    return false;
  }
  FreeImage_SetDotsPerMeterX(pic.get(), resolution.x);
  FreeImage_SetDotsPerMeterY(pic.get(), resolution.y);
  const std::optional<std::string> output =
      OutputPath(job.output_folder, job.current_subfolder, s.keep_subfolders != 0, s.filename_mask,
                 PlaceholdersOf(job, *env.clock), err);
  if (!output)
    return false;
  job.output_path = *output;
  // A mask can name an input of the job ("other.pcd") or give several files
  // one name ("%width%.%ext%", or a.pcd beside a.PCD): each would destroy an
  // original or a result of this very run.
  if (env.run_files) {
    if (std::optional<std::string> refusal = env.run_files->Refusal(job.output_path)) {
      *err = std::move(*refusal);
      return false;
    }
  } else if (NamesTheSameFile(job.output_path, input)) {
    *err = "the output name " + job.output_path + " would overwrite the input file " + input;
    return false;
  }
  // Outputs of earlier runs are replaced without asking, but a Photo CD file
  // standing at the output name is an original of some job: it is never
  // turned into a TIFF. A link standing there is replaced itself, so the
  // file it points to is safe.
  if (!IsSymbolicLink(job.output_path) && IsImagePac(job.output_path)) {
    *err = "the output name " + job.output_path + " is a Photo CD file, which is never replaced";
    return false;
  }
  return SavePicture(pic.get(), static_cast<FREE_IMAGE_FORMAT>(job.output_format_id),
                     job.save_flags, job.output_path, err);
}
