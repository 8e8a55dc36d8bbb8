// The list-file reader on any file: byte-order marks, line ends, blanks,
// NUL bytes, folders and links. Lines are looked up in the fuzz folder, a
// small tree with Photo CD files, an empty one, a picture of another type,
// a link to a subfolder and a link back up to the folder itself. What comes
// out must be a job list of existing, non-empty Photo CD files, each once.
#include <cstdlib>
#include <set>
#include <string>

#include "cli/job_import.h"
#include "fuzz/fuzz_folder.h"
#include "platform/files.h"
#include "settings/formats.h"

namespace {

// Lines are taken from the current folder; one that starts at the root or
// climbs out of it would walk the machine's whole file system.
bool StaysInside(std::string_view text) {
  if (text.find("..") != std::string_view::npos)
    return false;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos)
      end = text.size();
    std::size_t first = text.find_first_not_of(" \t\r\xEF\xBB\xBF", start);
    if (first < end && text[first] == '/')
      return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string pcd(4096, 'x');
  const std::string folder = FuzzFolder({{"a.pcd", pcd},
                                         {"B.PCD", pcd},
                                         {"empty.pcd", ""},
                                         {"x.jpg", pcd},
                                         {"sub/deeper/", ""},
                                         {"sub/c.pcd", pcd},
                                         {"sub/deeper/d.pcds", pcd},
                                         {"@link", "sub"},
                                         {"@up", "."}});
  const std::string_view text = AsText(data, size);
  if (!StaysInside(text))
    return 0;
  WriteFuzzFile(folder + "list.txt", text);

  JobList list;
  ProgressBlock progress;
  progress.Reset();
  ImportList("list.txt", list, progress);
  if (progress.Read().result_count != static_cast<int>(list.size()))
    std::abort();
  std::set<std::string> seen;
  for (const JobList::Entry& entry : list.entries()) {
    const std::size_t dot = entry.path.rfind('.');
    if (entry.path.find('\0') != std::string::npos || FileSize(entry.path) <= 0
        || dot == std::string::npos || !IsAcceptedInput(entry.path.substr(dot + 1))
        || !entry.subfolder.empty() || !seen.insert(entry.path).second)
      std::abort();
  }
  return 0;
}
