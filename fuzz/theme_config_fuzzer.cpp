// libFuzzer harness for the theme.cfg lookup. Input layout:
//   byte 0      length of the section name (byte % 16)
//   byte 1      length of the key (byte % 16)
//   then        the section name, the key, and the rest is the theme.cfg text
// Besides the fuzzed section and key, the names the program itself asks for
// are looked up, in the whole text and in its first 255 bytes (the display
// name's reading).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "services/theme_config.h"

namespace {

void Check(std::string_view text, std::string_view section, std::string_view key) {
  const std::string value = ThemeConfigValue(text, section, key);
  // A value is always a piece of the text, and never holds a line break pair.
  if (value.size() > text.size() || (!value.empty() && text.find(value) == text.npos)
      || value.find("\r\n") != std::string::npos)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (input.size() < 2)
    return 0;
  const std::size_t section_size = static_cast<std::uint8_t>(input[0]) % 16;
  const std::size_t key_size = static_cast<std::uint8_t>(input[1]) % 16;
  std::string_view rest = input.substr(2);
  const std::string_view section = rest.substr(0, section_size);
  rest.remove_prefix(section.size());
  const std::string_view key = rest.substr(0, key_size);
  rest.remove_prefix(key.size());
  Check(rest, section, key);
  for (std::string_view t : {rest, rest.substr(0, 255)}) {
    Check(t, "Theme", "Name");
    Check(t, "Icons", "New");
    Check(t, "Buttons", "Convert");
  }
  return 0;
}
