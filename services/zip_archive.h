#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// ZIP archives through libarchive: reading the themes, and writing the
// project's own theme at build time (and the archives tests make).

struct ZipEntry {
  std::string name;
  std::int64_t size = -1;  // unpacked bytes; -1 when the archive does not say
};

struct ZipContents {
  std::vector<ZipEntry> entries;                // in archive order
  std::map<std::string, std::string> unpacked;  // the wanted entries that unpacked whole
};

/// Reads the ZIP archive at `path` in one pass: lists every entry and unpacks
/// each entry whose exact name is in `wanted` and whose bytes fit in
/// `max_bytes` (a larger one, or one that fails to unpack, is left out, so a
/// hostile archive costs at most `max_bytes` per wanted name). Nothing when
/// the file is missing or does not open as a ZIP archive; an archive damaged
/// part of the way gives what was read before the damage.
std::optional<ZipContents> ReadZip(const std::string& path, const std::set<std::string>& wanted,
                                   std::size_t max_bytes);

/// Writes a ZIP archive of deflated entries, in the order given, with a fixed
/// time stamp so that the same entries give the same bytes. False on any
/// failure; a partly written file is then removed.
bool WriteZip(const std::string& path,
              const std::vector<std::pair<std::string, std::string>>& entries);
