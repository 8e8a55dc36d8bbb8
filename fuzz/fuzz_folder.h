#pragma once

#include <string>
#include <string_view>
#include <vector>

// Shared by the fuzz targets: a private folder the process works in, so
// whatever names an input makes up are looked up there and nowhere else.

/// The folder (ending in '/'), made on first use and made the current folder;
/// `files` are written into it then (name, bytes; a name ending in '/' is a
/// folder, one starting with '@' a symbolic link "@name=target").
const std::string& FuzzFolder(const std::vector<std::pair<std::string, std::string>>& files = {});

/// Writes `bytes` to `path`, replacing what was there; aborts when it cannot,
/// since a target that cannot write its input tests nothing.
void WriteFuzzFile(const std::string& path, std::string_view bytes);

/// The input as text.
inline std::string_view AsText(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}
