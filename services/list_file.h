#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/job.h"

// The window's list files: exporting the input list, and the sizes its
// progress windows count up to.

/// Bytes of value 10 in the file, read in 64 KiB blocks without decoding;
/// 0 when it cannot be read.
std::int64_t CountLineFeeds(const std::string& path);

/// Entries directly inside `folder` ("." and ".." excluded), of every type.
int CountFolderEntries(const std::string& folder);

/// The name an export writes to: ".txt" appended when the file name has no
/// extension ("files" gives "files.txt").
std::string ExportFileName(std::string name);

/// The export thread: writes the UTF-8 byte-order mark, then each row and
/// CR LF, while the running flag is set (waiting while the block is
/// paused), publishing each row's number. Adds
/// the number of rows written to the result count; a file that cannot be
/// created or written counts 0.
void ExportList(const std::string& path, const std::vector<std::string>& rows,
                ProgressBlock& progress);
