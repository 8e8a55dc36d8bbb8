// The INI reader through both of its users: config.ini and profiles. The
// input is the file's bytes. Besides memory errors it checks that a
// configuration the program saves reads back as itself, which is what keeps
// settings from drifting from one window run to the next.
#include <cstdlib>
#include <string>

#include "cli/profile.h"
#include "fuzz/fuzz_folder.h"
#include "persist/config.h"
#include "persist/ini.h"
#include "settings/settings_table.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string path = FuzzFolder() + "file.ini";
  WriteFuzzFile(path, AsText(data, size));

  const IniFile ini(AsText(data, size));
  for (const char* group : {"CLI", "Transform", "Watermark"})
    if (const IniGroup* found = ini.FindGroup(group))
      for (const IniLine& line : found->lines)
        (void)ini.Find(group, line.key);

  const ResetContext context;
  Settings loaded;
  LoadConfig(path, loaded, context);
  const std::string saved = ConfigText(loaded);
  WriteFuzzFile(path, saved);
  Settings reloaded;
  if (!LoadConfig(path, reloaded, context) || ConfigText(reloaded) != saved)
    std::abort();

  WriteFuzzFile(path, AsText(data, size));
  Settings profiled = DefaultSettings(context);
  ReadProfile(path, profiled);
  return 0;
}
