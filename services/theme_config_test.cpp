#include "services/theme_config.h"

#include <gtest/gtest.h>

TEST(ThemeConfigValue, ReadsEntriesByTheThemeFileRule) {
  const std::string cfg =
      "[Theme]\r\nName = Blue Sky\t\r\n\r\n"
      "[Icons]\r\nNewFolder=folder\r\nNew=new\r\nadd=plus.png\r\nCopy= a =b\r\n"
      "Exit\r\nHelp= \t help\t \r\n"
      "[Buttons]\r\nConvert=big\r\nDelete=gone";

  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };

  const Case cases[] = {
      {"Theme", "Name", "Blue Sky"},
      {"theme", "NAME", "Blue Sky"},  // sections and keys in any case
      {"Icons", "New", "folder"},     // a prefix: the first line starting with the key
      {"Icons", "Add", "plus.png"},   // a lower-case key in the file
      {"Icons", "Copy", "a"},         // up to the second "="
      {"Icons", "Exit", ""},          // no "=" at all
      {"Icons", "Help", " help"},     // blanks, then tabs, then CR, then LF, one after another
      {"Icons", "Convert", ""},       // lies in the next section
      {"Buttons", "Convert", "big"},
      {"Buttons", "Delete", ""},  // a last line without a line break is not read
      {"Missing", "Name", ""},
      {"Icons", "Name", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(c.expected, ThemeConfigValue(cfg, c.section, c.key));
  }
}

TEST(ThemeConfigValue, OnlyCrLfEndsALine) {
  // Written with LF alone, the whole rest of the file is one line.
  EXPECT_EQ("new\nAdd", ThemeConfigValue("[Icons]\r\nNew=new\nAdd=add\r\n", "Icons", "New"));
  EXPECT_EQ("", ThemeConfigValue("[Icons]\nNew=new\n", "Icons", "New"));
  // The entry must follow a CR LF, so the header line itself is never an entry.
  EXPECT_EQ("", ThemeConfigValue("[Icons]New=new\r\n", "Icons", "New"));
}
