// Filename masks: the expansion with every placeholder, and the check that
// keeps output names inside the output folder. Input: the mask, a NUL, the
// input file's name, a NUL, the subfolder, then bytes for the numbers. A
// name the check lets through must stay inside the folder once the file
// system has resolved its "." and ".." components.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/naming.h"
#include "fuzz/fuzz_folder.h"

namespace {

std::string_view Take(std::string_view& text) {
  const std::size_t nul = text.find('\0');
  const std::string_view part = text.substr(0, nul);
  text.remove_prefix(nul == std::string_view::npos ? text.size() : nul + 1);
  return part;
}

std::int32_t TakeNumber(std::string_view& text) {
  std::int32_t value = 0;
  const std::size_t n = std::min(sizeof value, text.size());
  std::memcpy(&value, text.data(), n);
  text.remove_prefix(n);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  std::string_view text = AsText(data, size);
  const std::string mask(Take(text));
  const std::string name(Take(text));
  const std::string subfolder(Take(text));
  // Input files and subfolders come from directory listings: a name holds
  // no '/', a subfolder is relative, without "." or "..", and ends in '/'.
  if (name.find('/') != std::string::npos || subfolder.find("..") != std::string::npos
      || subfolder.starts_with('/') || subfolder.starts_with("./")
      || subfolder.find("/./") != std::string::npos
      || (!subfolder.empty() && subfolder.back() != '/'))
    return 0;

  PlaceholderValues values;
  values.input_path = "/photos/" + name;
  values.output_extension = "tiff";
  values.bit_depth = TakeNumber(text);
  values.width = TakeNumber(text);
  values.height = TakeNumber(text);
  values.random_number = TakeNumber(text);
  values.file_counter = TakeNumber(text);
  const std::int64_t now = TakeNumber(text);
  values.now = [now] {
    return now;
  };

  (void)ReplacePlaceholder(mask, "%filename[t]%", values);
  const std::string folder = "/out/";
  std::string err;
  const std::optional<std::string> path = OutputPath(folder, subfolder, true, mask, values, &err);
  if (path) {
    const std::filesystem::path resolved = std::filesystem::path(*path).lexically_normal();
    if (!path->starts_with(folder) || !resolved.string().starts_with("/out"))
      std::abort();
    const std::string rest = resolved.string().substr(4);
    if (!rest.empty() && rest.front() != '/')
      std::abort();  // "/outside" is not inside "/out"
  } else if (err.empty()) {
    std::abort();
  }
  return 0;
}
