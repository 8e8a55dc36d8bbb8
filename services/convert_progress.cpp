/*
 * Turns the polled state of a conversion run into the texts and bar position of the progress
 * window. ConvertProgressView is built with the file total, fed snapshots through Poll while the
 * worker runs, and closed once with Finish; after that Poll changes nothing. DurationText formats
 * the remaining-time estimate. ShortenedFileLine trims long paths at character boundaries to fit
 * the file line's 280-pixel width.
 */
#include "services/convert_progress.h"

#include <cstdio>

#include "persist/text_table.h"

namespace {

constexpr int kFileLineWidth = 280;
constexpr int kUnknownCharWidth = 7;

std::string TwoDigits(std::int64_t n) {
  char text[24];
  std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(n));
  return text;
}

bool StartsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Byte offsets of the characters of a UTF-8 text.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (StartsCharacter(text[i]))
      starts.push_back(i);
  return starts;
}

std::string TimeRemaining(std::string_view duration) {
  return FormatText(Text("Dialog", "Time Remaining"), duration);
}

}  // namespace

std::string DurationText(std::int64_t ms) {
  if (ms < 1000)
    return "00:00:00";
  const std::int64_t s = ms / 1000;
  std::int64_t hours = s / 3600;
  std::int64_t days = 0;
  // Days split off only from 24 hours on: 90000000 ms is 90000 s, 25 hours, so 1 day and 1 hour,
  // "1d:01:00:00".
  if (hours >= 24) {
    days = s / 86400;
    hours %= 24;
  }
  std::string text = TwoDigits(hours) + ":" + TwoDigits(s / 60 % 60) + ":" + TwoDigits(s % 60);
  return days > 0 ? std::to_string(days) + "d:" + text : text;
}

int FileLineLimit(int average_char_width) {
  return kFileLineWidth / (average_char_width > 0 ? average_char_width : kUnknownCharWidth);
}

std::string ShortenedFileLine(const std::string& path, int average_char_width) {
  const int width = average_char_width > 0 ? average_char_width : kUnknownCharWidth;
  const int limit = FileLineLimit(width);
  const std::vector<std::size_t> starts = CharacterStarts(path);
  const int length = static_cast<int>(starts.size());
  // With width 7 the limit is 280 / 7 = 40 characters, so a path of up to 40 characters is kept
  // whole.
  if (length * width <= kFileLineWidth || length <= limit)
    return path;
  // Keep is the number of characters on each side of "...": a 60-character path at width 7 keeps
  // (40 - 3) / 2 = 18 at each end, cutting at byte offsets starts[18] and starts[42]; from width
  // 57 the limit is 4 and only "..." remains.
  const int keep = (limit - 3) / 2;
  if (keep <= 0)
    return "...";
  return path.substr(0, starts[keep]) + "..." + path.substr(starts[length - keep]);
}

ConvertProgressView::ConvertProgressView(int total, int average_char_width)
    : total_(total), width_(average_char_width) {
  title_ = Text("Dialog", "Convert Progress");
  time_line_ = TimeRemaining(Text("Dialog", "Time Unknown"));
}

std::string ConvertProgressView::Counter() const {
  return FormatText(Text("Msg", "Progress"), std::to_string(shown_), std::to_string(total_));
}

bool ConvertProgressView::Poll(const ProgressBlock::Snapshot& now) {
  // Only a strictly higher file number is taken, so a repeated or older snapshot, and every poll
  // after Finish, report no change.
  if (finished_ || now.current_index <= shown_)
    return false;
  shown_ = now.current_index;
  title_ = Text("Dialog", "Convert Progress") + " " + Counter();
  file_line_ = ShortenedFileLine(now.current_file, width_);
  // The previous file's time for every file still to come, this one
  // included; a failed previous file (no duration) leaves the estimate.
  if (time_line_shown() && now.previous_duration != 0)
    time_line_ =
        TimeRemaining(DurationText(now.previous_duration * (total_ - now.current_index + 1)));
  bar_ = now.current_index;
  return true;
}

void ConvertProgressView::Finish(int converted, bool stopped) {
  finished_ = true;
  if (stopped) {
    status_ = Text("Msg", "Conversion is not complete");
    title_ = status_ + " " + Counter();
    file_line_ = status_;
    return;
  }
  status_ = Text("Msg", "Conversion complete");
  title_ = status_ + " " + Counter();
  file_line_ =
      FormatText(Text("Msg", "Files converted"), std::to_string(converted), std::to_string(total_));
  time_line_ = TimeRemaining("00:00:00");
  bar_ = bar_maximum();
}
