// A whole console job over damaged Photo CD files, made afresh from a real
// one: cut short at many points, header bytes flipped, attributes that
// declare the wrong levels. With the project's own converter, as a user
// runs it. The job must go on to the end, every file must come out whole or
// not at all, and nothing temporary may stay behind. scripts/asan.sh runs
// this under ASan and UBSan.
#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "tests/helpers/console_run.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::string;

Bytes Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

constexpr std::size_t kSignature = 0x800;   // "PCD_IPI"
constexpr std::size_t kAttributes = 0xE02;  // rotation (bits 0-1), top level (bits 2-3)
constexpr std::size_t kBaseEnd = 786432;    // every image pac holds at least this much

// Name -> bytes of every damaged copy, and whether it cannot hold even Base.
struct Damaged {
  Bytes bytes;
  bool hopeless;
};

std::map<std::string, Damaged> DamagedCopies() {
  const Bytes chart = Slurp(SamplePath("chart-16base.pcd"));
  const Bytes hopper = Slurp(SamplePath("hopper.pcd"));
  std::map<std::string, Damaged> copies;
  // Cut inside the header, the thumbnails, Base, the 4Base and the 16Base data.
  for (const std::size_t at : {1ul, 0x800ul, 0x804ul, 0xE03ul, 0x1000ul, 0x30000ul, 0x60000ul,
                               kBaseEnd - 1, kBaseEnd, 788480ul, 0xC2000ul, 0xC2800ul, 1000000ul,
                               1300000ul, 1623040ul, 2000000ul, chart.size() - 1})
    copies["cut-" + std::to_string(at)] = {chart.substr(0, at), at < kBaseEnd};
  // Every bit of a byte turned: the signature, the attributes, bytes near them.
  for (const std::size_t at : {0x10ul, kSignature, kSignature + 6, 0xC00ul, kAttributes,
                               kAttributes + 1, 0xE10ul, 0xF00ul}) {
    Bytes bytes = chart;
    bytes[at] = static_cast<char>(~bytes[at]);
    copies["flip-" + std::to_string(at)] = {bytes, at >= kSignature && at < kSignature + 7};
  }
  // Attributes that declare levels the data does not match, and a turn.
  const auto with_attributes = [](Bytes bytes, int attributes) {
    bytes[kAttributes] = static_cast<char>(attributes);
    return bytes;
  };
  copies["levels-base-only"] = {with_attributes(chart, 0 << 2), false};
  copies["levels-4base"] = {with_attributes(chart, 1 << 2), false};
  copies["levels-reserved"] = {with_attributes(chart, 3 << 2), false};
  copies["levels-turned"] = {with_attributes(chart, 2 << 2 | 3), false};
  // A Base-only file that claims 16Base, padded with zeros or with 0xFF.
  copies["levels-claims-16base-zeros"] = {with_attributes(hopper, 2 << 2) + Bytes(1 << 20, '\0'),
                                          false};
  copies["levels-claims-16base-ff"] = {with_attributes(hopper, 2 << 2) + Bytes(1 << 20, '\xFF'),
                                       false};
  copies["junk-zeros"] = {Bytes(hopper.size(), '\0'), true};
  copies["junk-text"] = {Bytes(900000, 'A'), true};
  return copies;
}

bool IsLevelSize(const SavedPicture& p) {
  for (const int w : {192, 384, 768, 1536, 3072})
    if ((p.width == w && p.height == w * 2 / 3) || (p.height == w && p.width == w * 2 / 3))
      return p.bpp == 24;
  return false;
}

TEST(CorruptDiscs, TheJobGoesOnAndEveryFileComesOutWholeOrNotAtAll) {
  ConsoleSandbox box;
  const std::map<std::string, Damaged> copies = DamagedCopies();
  for (const auto& [name, damaged] : copies)
    box.Write("disc/" + name + ".pcd", damaged.bytes);
  box.PhotoCd("disc/good.pcd", "chart-16base.pcd");
  box.MakeFolders("out");
  const ConsoleResult r = box.Run({"-d", "-i", "disc", "-o", "out"},
                                  {{"MARLENTA_CONVERTER", std::nullopt}, {"PATH", "/nonexistent"}});
  ASSERT_TRUE(r.status == 0 || r.status == 2) << r.status << "\n" << r.err;

  // Each file's outcome, from its debug lines.
  std::map<std::string, bool> converted;
  std::string current;
  for (const std::string& line : r.lines) {
    if (line.starts_with("Processing: "))
      current = fs::path(line.substr(12)).stem().string();
    else if (line.starts_with("[OK] Saving As: "))
      converted[current] = true;
    else if (line == "[ERROR] Unable to convert the file!")
      converted[current] = false;
  }
  ASSERT_EQ(copies.size() + 1, converted.size());
  EXPECT_TRUE(converted["good"]);
  EXPECT_EQ((SavedPicture{3072, 2048, 24}), ReadSaved(box.Path("out/good.tiff")));
  int done = 0;
  for (const auto& [name, ok] : converted) {
    SCOPED_TRACE(name);
    const std::string output = box.Path("out/" + name + ".tiff");
    if (name != "good" && copies.at(name).hopeless) {
      EXPECT_FALSE(ok);
    }
    if (ok) {
      ++done;
      EXPECT_TRUE(IsLevelSize(ReadSaved(output)));
    } else {
      EXPECT_FALSE(fs::exists(output));
    }
  }
  // Nothing but the outputs: no temporary save, no temporary picture.
  EXPECT_EQ(done, CountEntries(box.Path("out")));
  EXPECT_EQ(0, CountEntries(box.tmp()));
  const int total = static_cast<int>(converted.size());
  EXPECT_EQ("Files converted: " + std::to_string(done) + " of " + std::to_string(total),
            r.lines.back());
  EXPECT_EQ(done == total ? 0 : 2, r.status);
}

}  // namespace
