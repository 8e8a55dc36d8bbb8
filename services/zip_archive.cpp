/*
 * Wraps libarchive for reading and writing ZIP archives, with unique_ptr deleters so each archive
 * and entry handle is freed on every return. ReadZip walks headers in archive order and hands each
 * wanted, not yet seen entry to UnpackEntry, which reads it in chunks against the byte limit;
 * WriteZip chains each step into one flag and always closes the archive.
 */
#include "services/zip_archive.h"

#include <memory>

#include <archive.h>
#include <archive_entry.h>

#include "platform/files.h"

namespace {

struct ReadArchiveFree {
  void operator()(archive* a) const { archive_read_free(a); }
};

struct WriteArchiveFree {
  void operator()(archive* a) const { archive_write_free(a); }
};

struct EntryFree {
  void operator()(archive_entry* e) const { archive_entry_free(e); }
};

// The current entry's bytes, or nothing when they do not unpack or exceed max_bytes.
std::optional<std::string> UnpackEntry(archive* a, std::size_t max_bytes) {
  std::string bytes;
  char chunk[16384];
  for (;;) {
    // archive_read_data gives 0 at the entry's end and a negative value on error. Example: with
    // max_bytes 20000, one 16384-byte chunk and then a second would make 32768, so the entry is
    // dropped.
    const la_ssize_t n = archive_read_data(a, chunk, sizeof chunk);
    if (n == 0)
      return bytes;
    if (n < 0 || bytes.size() + static_cast<std::size_t>(n) > max_bytes)
      return std::nullopt;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
}

}  // namespace

std::optional<std::map<std::string, std::string>> ReadZip(const std::string& path,
                                                          const std::set<std::string>& wanted,
                                                          std::size_t max_bytes) {
  // A size of zero or less covers a missing and an empty file before libarchive sees them.
  if (FileSize(path) <= 0)
    return std::nullopt;
  const std::unique_ptr<archive, ReadArchiveFree> a(archive_read_new());
  if (!a || archive_read_support_format_zip(a.get()) != ARCHIVE_OK
      || archive_read_open_filename(a.get(), path.c_str(), 65536) != ARCHIVE_OK)
    return std::nullopt;
  std::map<std::string, std::string> unpacked;
  std::set<std::string> seen;
  // The first header is read even when `wanted` is empty, so a file that is not a ZIP archive
  // still gives nothing rather than an empty map.
  for (bool first = true; first || seen.size() < wanted.size(); first = false) {
    archive_entry* entry = nullptr;
    const int status = archive_read_next_header(a.get(), &entry);
    if (status == ARCHIVE_EOF)
      break;
    if (status < ARCHIVE_WARN) {  // damaged: keep what came before, unless nothing did
      if (first)
        return std::nullopt;
      break;
    }
    const char* name = archive_entry_pathname(entry);
    // Only the first entry of a repeated name is unpacked; a wanted entry that fails to unpack
    // still counts as seen, so the loop can end without it. Entries skipped here are passed over
    // by the next header read.
    if (!name || !wanted.count(name) || !seen.insert(name).second)
      continue;
    if (std::optional<std::string> bytes = UnpackEntry(a.get(), max_bytes))
      unpacked.emplace(name, std::move(*bytes));
  }
  return unpacked;
}

bool WriteZip(const std::string& path,
              const std::vector<std::pair<std::string, std::string>>& entries) {
  const std::unique_ptr<archive, WriteArchiveFree> a(archive_write_new());
  bool ok = a && archive_write_set_format_zip(a.get()) == ARCHIVE_OK
            && archive_write_zip_set_compression_deflate(a.get()) == ARCHIVE_OK
            && archive_write_open_filename(a.get(), path.c_str()) == ARCHIVE_OK;
  for (const auto& [name, bytes] : entries) {
    if (!ok)
      break;
    const std::unique_ptr<archive_entry, EntryFree> e(archive_entry_new());
    archive_entry_set_pathname(e.get(), name.c_str());
    archive_entry_set_filetype(e.get(), AE_IFREG);
    archive_entry_set_perm(e.get(), 0644);
    archive_entry_set_size(e.get(), static_cast<la_int64_t>(bytes.size()));
    archive_entry_set_mtime(e.get(), 1577836800, 0);  // 2020-01-01: reproducible archives
    ok = archive_write_header(a.get(), e.get()) == ARCHIVE_OK
         && archive_write_data(a.get(), bytes.data(), bytes.size())
                == static_cast<la_ssize_t>(bytes.size());
  }
  // The close runs before `ok` is tested, so the archive is closed even after a failed step.
  ok = a && archive_write_close(a.get()) == ARCHIVE_OK && ok;
  if (!ok)
    RemoveFile(path);
  return ok;
}
