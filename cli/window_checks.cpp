/*
 * Runs the window's checks before a conversion run, in a fixed order, and returns the first
 * refusal. A refusal's Message looks up the Msg text for its key and fills in its value.
 * CheckWindowRun also ends the output folder with a slash and, for a text watermark, hands back
 * the loaded font.
 */
#include "cli/window_checks.h"

#include <unistd.h>

#include "engine/watermark.h"
#include "persist/text_table.h"
#include "platform/files.h"

std::string WindowRefusal::Message() const {
  return FormatText(Text("Msg", key), value);
}

std::optional<WindowRefusal> CheckWindowRun(const Settings& s, JobState& job, const JobList& list,
                                            std::shared_ptr<const WatermarkFont>* font) {
  if (list.empty())
    return WindowRefusal{"Empty input files"};
  std::string& folder = job.output_folder;
  if (folder.empty())
    return WindowRefusal{"Empty output folder"};
  // The slash is added before the folder test, so a refusal for the folder carries the path with
  // it.
  if (folder.back() != '/')
    folder += '/';
  // A folder the run cannot write into would fail every file one by one.
  if (!IsFolder(folder) || !CanAccess(folder, W_OK | X_OK))
    return WindowRefusal{"Invalid output folder", folder};
  if (s.do_image_resize && s.image_width == 0)
    return WindowRefusal{"Invalid width"};
  if (s.do_image_resize && s.image_height == 0)
    return WindowRefusal{"Invalid height"};
  // The font is loaded only for a text watermark; if loading fails, *font is left null and the run
  // is refused.
  if (s.do_watermark == codes::kTextWatermark) {
    *font = LoadWatermarkFont(s);
    if (!*font)
      return WindowRefusal{"Invalid watermark font", s.font};
  }
  if (s.do_watermark == codes::kImageWatermark) {
    if (s.image.empty())
      return WindowRefusal{"Empty watermark image"};
    if (FileSize(s.image) <= 0)
      return WindowRefusal{"Invalid watermark image", s.image};
  }
  return std::nullopt;
}
