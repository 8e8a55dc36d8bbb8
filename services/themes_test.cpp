/*
 * Exercises scanning, listing and loading of themes on archives that WriteZip builds in scratch
 * folders, and on the theme shipped in the build's gfx folder. MarkOf reads the first byte of a
 * slot's pixels and compares it with the mark given to MarkedPng, so each expectation says which
 * archive entry filled which slot, and FilledSlots shows that no other slot was filled. Tests that
 * pass an empty table can only get back the key they name, since the fallback takes the last entry
 * of the table.
 */
#include "services/themes.h"

#include <gtest/gtest.h>

#include "app/program.h"
#include "services/zip_archive.h"
#include "tests/helpers/marked_png.h"
#include "tests/helpers/scratch.h"

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// The mark of the picture in the slot of `name` in `table`, or -1 when the load left that slot
// empty; at() throws on a slot index past the end of the vector.
int MarkOf(const ThemePictures& t, IconTable table, std::string_view name) {
  const auto& slot = t.slots.at(IconSlot(table, name));
  return slot ? slot->rgba.at(0) : -1;
}

// Counts the slots a load filled; 0 means every picture stays as it was.
int FilledSlots(const ThemePictures& t) {
  int n = 0;
  for (const auto& slot : t.slots)
    n += slot.has_value();
  return n;
}

// Puts theme.cfg first in the archive, ahead of the pictures. A failed write ends only this
// helper, because a fatal assertion returns from the function it is in, so the test goes on but is
// already marked failed.
void MakeTheme(const std::string& path, const std::string& cfg, Files files) {
  files.insert(files.begin(), {"theme.cfg", cfg});
  ASSERT_TRUE(WriteZip(path, files));
}

}  // namespace

TEST(ScanThemes, ListsEveryArchiveWithItsDisplayName) {
  ScratchFolder gfx;
  MakeTheme(gfx.Path("sky.zip"), "[Theme]\r\nName=Blue Sky\r\n", {});
  MakeTheme(gfx.Path("plain.zip"), "[Icons]\r\nNew=new\r\n", {});  // no Name
  // Name lies beyond the first 255 bytes of theme.cfg.
  MakeTheme(gfx.Path("long.zip"), "; " + std::string(260, '-') + "\r\n[Theme]\r\nName=Long\r\n",
            {});
  ASSERT_TRUE(WriteZip(gfx.Path("nocfg.zip"), {{"new.png", MarkedPng(16, 1)}}));
  ASSERT_TRUE(WriteFile(gfx.Path("broken.zip"), "PK\x03\x04 this is not an archive"));
  ASSERT_TRUE(WriteFile(gfx.Path("empty.zip"), ""));
  MakeTheme(gfx.Path("latin.zip"), "[Theme]\r\nName=Gr\xfcn\r\n", {});  // ISO 8859-1
  ASSERT_TRUE(WriteFile(gfx.Path("readme.txt"), "not a theme"));
  ASSERT_TRUE(MakeFolder(gfx.Path("folder.zip")));

  // The table holds only the seven .zip files, in name order: readme.txt is left out for its
  // extension and folder.zip because it is a folder.
  const ThemeTable table = ScanThemes(gfx.path());
  std::vector<std::pair<std::string, std::string>> found;
  for (const ThemeEntry& e : table)
    found.emplace_back(e.key, e.display_name);
  // Archives that do not open (broken, empty) show their key; those that open but give no Name
  // within the first 255 bytes of theme.cfg, or have no theme.cfg at all, show an empty name.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"broken", "broken"}, {"empty", "empty"}, {"latin", "Gr\u00fcn"}, {"long", ""},
      {"nocfg", ""},        {"plain", ""},      {"sky", "Blue Sky"}};
  EXPECT_EQ(expected, found);
}

TEST(ThemeListItems, SortsWithoutCaseAndKeepsEachKeyWithItsName) {
  // The table is not sorted, so the order of the result can only come from ThemeListItems.
  const ThemeTable table = {{"zebra", "Zebra"}, {"Alpha", "Alpha"},
                            {"beta", ""},       {"\u00c4ther", "\u00c4ther"},
                            {"gamma", "Gamma"}, {"\u00e4ra", "\u00c4ra"}};
  std::vector<std::pair<std::string, std::string>> items;
  for (const ThemeEntry& e : ThemeListItems(table))
    items.emplace_back(e.key, e.display_name);
  // "beta" has no display name and is left out; "gamma" keeps its own key.
  const std::vector<std::pair<std::string, std::string>> expected = {{"Alpha", "Alpha"},
                                                                     {"gamma", "Gamma"},
                                                                     {"zebra", "Zebra"},
                                                                     {"\u00e4ra", "\u00c4ra"},
                                                                     {"\u00c4ther", "\u00c4ther"}};
  // Alpha sorts before gamma despite its capital, and the two keys that start outside ASCII come
  // after all the others.
  EXPECT_EQ(expected, items);
}

// The gfx path is never created, so the scan finds nothing; with an empty table the key comes back
// as given and the slot vector still has one element per slot.
TEST(LoadThemePictures, WithoutAThemeFolderNothingChanges) {
  ScratchFolder scratch;
  const std::string gfx = scratch.Path("gfx/");
  EXPECT_TRUE(ScanThemes(gfx).empty());
  const ThemePictures t = LoadThemePictures(gfx, {}, "handdrawn", 2, kAllIconTables);
  EXPECT_EQ("handdrawn", t.key);
  EXPECT_EQ(static_cast<std::size_t>(IconSlotCount()), t.slots.size());
  EXPECT_EQ(0, FilledSlots(t));
}

TEST(LoadThemePictures, AMissingThemeFallsBackToTheLastOneScanned) {
  ScratchFolder gfx;
  MakeTheme(gfx.Path("mine.zip"), "[Icons]\r\nNew=new\r\n", {{"new_16.png", MarkedPng(16, 7)}});
  // Only mine.zip exists, so "handdrawn" falls back to it as the last scanned theme. With ui_size
  // 0 the toolbar size is 16, so new_16.png fills the menu and the toolbar slot alike.
  const ThemePictures t =
      LoadThemePictures(gfx.path(), ScanThemes(gfx.path()), "handdrawn", 0, kAllIconTables);
  EXPECT_EQ("mine", t.key);
  EXPECT_EQ(7, MarkOf(t, IconTable::kMenu, "New"));
  EXPECT_EQ(7, MarkOf(t, IconTable::kToolbar, "New"));
}

TEST(LoadThemePictures, AWholeFileNameServesEverySize) {
  ScratchFolder gfx;
  MakeTheme(gfx.Path("t.zip"), "[Icons]\r\nNew=new.png\r\nCopy=Copy.PNG\r\n",
            {{"new.png", MarkedPng(16, 5)}, {"Copy.PNG", MarkedPng(16, 6)}});
  // Size 9 lies outside 0 to 4 and takes 16 like size 0; a name holding ".png" in any case gets no
  // size suffix, so the same picture fills the slots at each size.
  for (int ui_size : {0, 1, 2, 3, 4, 9}) {
    SCOPED_TRACE(ui_size);
    const ThemePictures t = LoadThemePictures(gfx.path(), {}, "t", ui_size, kAllIconTables);
    EXPECT_EQ(5, MarkOf(t, IconTable::kMenu, "New"));
    EXPECT_EQ(5, MarkOf(t, IconTable::kToolbar, "New"));
    EXPECT_EQ(6, MarkOf(t, IconTable::kToolbar, "Copy"));
  }
}

TEST(LoadThemePictures, AStemGetsTheSizeOfEachTable) {
  ScratchFolder gfx;
  MakeTheme(gfx.Path("t.zip"), "[Buttons]\r\nConvert=go\r\n[Icons]\r\nnew=new\r\nconvert=conv\r\n",
            {{"go_16.png", MarkedPng(64, 1)},
             {"new_16.png", MarkedPng(16, 2)},
             {"new_32.png", MarkedPng(32, 3)},
             {"new_64.png", MarkedPng(64, 4)},
             {"conv_16.png", MarkedPng(16, 5)}});
  // ui_size 2 gives toolbar size 32: menu New takes new_16.png, toolbar New takes new_32.png, and
  // the [Buttons] entry takes go_16.png although that picture is 64 pixels wide, since large icons
  // always get the 16 suffix.
  const ThemePictures t = LoadThemePictures(gfx.path(), {}, "t", 2, kAllIconTables);
  EXPECT_EQ("t", t.key);
  EXPECT_EQ(1, MarkOf(t, IconTable::kLarge, "Convert"));
  EXPECT_EQ(2, MarkOf(t, IconTable::kMenu, "New"));  // a lower-case key still names New
  EXPECT_EQ(3, MarkOf(t, IconTable::kToolbar, "New"));
  EXPECT_EQ(5, MarkOf(t, IconTable::kMenu, "Convert"));
  EXPECT_EQ(-1, MarkOf(t, IconTable::kToolbar, "Convert"));  // no conv_32.png
  // The four filled slots are large Convert, menu New, toolbar New and menu Convert.
  EXPECT_EQ(4, FilledSlots(t));

  // With kToolbarIconsOnly and ui_size 4 (size 64) only the toolbar table loads, so new_64.png
  // fills toolbar New and the large and menu slots stay empty.
  const ThemePictures toolbar = LoadThemePictures(gfx.path(), {}, "t", 4, kToolbarIconsOnly);
  EXPECT_EQ(4, MarkOf(toolbar, IconTable::kToolbar, "New"));
  EXPECT_EQ(1, FilledSlots(toolbar));
}

TEST(LoadThemePictures, WhatCannotBeReadLeavesTheSlotAlone) {
  ScratchFolder gfx;
  const std::string cfg =
      "[Icons]\r\nNew=new.png\r\nAdd=broken.png\r\nCopy=empty.png\r\nDelete=huge.png\r\n"
      "Exit=missing.png\r\nHelp=help.png\r\nAbout=about.png";  // the last line has no CR LF
  // The pictures fail in different ways: a PNG cut to 40 bytes, an empty entry, a side past
  // kMaxIconSide, an entry not in the archive, and one whose name differs only in case.
  MakeTheme(gfx.Path("t.zip"), cfg,
            {{"new.png", MarkedPng(16, 1)},
             {"broken.png", MarkedPng(16, 2).substr(0, 40)},
             {"empty.png", ""},
             {"huge.png", MarkedPng(kMaxIconSide + 1, 3)},
             {"HELP.png", MarkedPng(16, 4)},  // names match exactly
             {"about.png", MarkedPng(16, 5)}});
  const ThemePictures t = LoadThemePictures(gfx.path(), {}, "t", 0, kAllIconTables);
  EXPECT_EQ(1, MarkOf(t, IconTable::kMenu, "New"));
  EXPECT_EQ(2, FilledSlots(t));  // New in the menu and the toolbar, nothing else

  // An archive without theme.cfg, and one that does not open, change nothing.
  ASSERT_TRUE(WriteZip(gfx.Path("nocfg.zip"), {{"new.png", MarkedPng(16, 1)}}));
  ASSERT_TRUE(WriteFile(gfx.Path("damaged.zip"), "PK\x03\x04garbage"));
  // Both archives exist as files, so no fallback happens: the key comes back as given and no slot
  // is filled.
  for (const char* key : {"nocfg", "damaged"}) {
    const ThemePictures none =
        LoadThemePictures(gfx.path(), ScanThemes(gfx.path()), key, 0, kAllIconTables);
    EXPECT_EQ(key, none.key);
    EXPECT_EQ(0, FilledSlots(none));
  }
}

TEST(ThemeFolder, PrefersGfxBesideTheProgramThenTheInstalledShare) {
  ScratchFolder prefix;
  for (const char* level : {"bin", "share", "share/marlenta", "share/marlenta/gfx"})
    ASSERT_TRUE(MakeFolder(prefix.Path(level)));
  // Without bin/gfx the theme folder is share/marlenta/gfx/ of the prefix holding bin; once
  // bin/gfx exists it wins.
  EXPECT_EQ(prefix.Path("share/marlenta/gfx/"), ThemeFolder(prefix.Path("bin/")));
  ASSERT_TRUE(MakeFolder(prefix.Path("bin/gfx")));
  EXPECT_EQ(prefix.Path("bin/gfx/"), ThemeFolder(prefix.Path("bin/")));
}

TEST(ShippedTheme, FillsEverySlotAtTheSizesTheWindowUses) {
  // MARLENTA_BUILD_GFX names the build's gfx folder; its last scanned theme must be the shipped
  // one so that the fallback lands on it.
  const ThemeTable themes = ScanThemes(MARLENTA_BUILD_GFX "/");
  ASSERT_FALSE(themes.empty());
  EXPECT_EQ("handdrawn", themes.back().key);
  EXPECT_EQ("Hand-drawn", themes.back().display_name);
  // Sizes 0 to 4 are the values that map to distinct toolbar sizes.
  for (int ui_size = 0; ui_size < 5; ++ui_size) {
    SCOPED_TRACE(ui_size);
    const ThemePictures t =
        LoadThemePictures(MARLENTA_BUILD_GFX "/", themes, "handdrawn", ui_size, kAllIconTables);
    ASSERT_EQ(IconSlotCount(), FilledSlots(t));
    EXPECT_EQ(64, t.slots[IconSlot(IconTable::kLarge, "Convert")]->width);
    EXPECT_EQ(48, t.slots[IconSlot(IconTable::kLarge, "InFolder")]->height);
    for (std::string_view name : kMenuIconNames) {
      EXPECT_EQ(16, t.slots[IconSlot(IconTable::kMenu, name)]->width);
      EXPECT_EQ(ToolbarIconSize(ui_size), t.slots[IconSlot(IconTable::kToolbar, name)]->width);
      // Each name has a picture of its own, not a shared stand-in.
      for (std::string_view other : kMenuIconNames) {
        // Each pair is compared once (other < name); comparing the optionals compares the pictures
        // themselves, so two names with identical pictures would fail.
        if (other < name) {
          EXPECT_NE(t.slots[IconSlot(IconTable::kMenu, name)],
                    t.slots[IconSlot(IconTable::kMenu, other)])
              << name << " looks like " << other;
        }
      }
    }
  }
}
