#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// ZIP archives through libarchive: reading the themes, and writing the
// project's own theme at build time (and the archives tests make).

/// Reads the ZIP archive at `path` and unpacks each entry whose exact name
/// is in `wanted` and whose bytes fit in `max_bytes` (a larger one, or one
/// that fails to unpack, is left out, so a hostile archive costs at most
/// `max_bytes` per wanted name). Reading stops once every wanted name is
/// found. Nothing when the file is missing, empty or does not open as a ZIP
/// archive; an archive damaged part of the way gives what was read before
/// the damage.
std::optional<std::map<std::string, std::string>> ReadZip(const std::string& path,
                                                          const std::set<std::string>& wanted,
                                                          std::size_t max_bytes);

/// Writes a ZIP archive of deflated entries, in the order given, with a fixed
/// time stamp so that the same entries give the same bytes. False on any
/// failure; a partly written file is then removed.
bool WriteZip(const std::string& path,
              const std::vector<std::pair<std::string, std::string>>& entries);
