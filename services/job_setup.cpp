/*
 * Prepares a conversion job's folders and extensions: finds the working folder, turns a typed
 * folder into an absolute path ending in '/', fills an empty output folder and empty extensions
 * with defaults, and checks the output type. Errors come back as message text, with nullopt
 * meaning the check passed.
 */
#include "services/job_setup.h"

#include <filesystem>

#include "platform/files.h"
#include "settings/extensions.h"
#include "settings/formats.h"

std::string CurrentFolder() {
  std::error_code error;
  std::string folder = std::filesystem::current_path(error).string();
  if (error || folder.empty())
    return {};
  // Folders are kept with a trailing '/' so file names can be appended directly.
  return folder.back() == '/' ? folder : folder + '/';
}

std::string FolderPart(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // Keeps the trailing '/'; a path with no '/' gives an empty folder.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::optional<std::string> NormaliseFolder(std::string& folder, const std::string& current_folder,
                                           const FolderCheck& check) {
  // Any folder starting with ".." is refused outright rather than resolved.
  if (folder.compare(0, 2, "..") == 0)
    return std::string(check.incorrect);
  if (folder.empty() || folder.front() != '/') {
    // A leading "./" is dropped before prefixing, so "./pics" under "/home/u/" becomes
    // "/home/u/pics/".
    if (folder.compare(0, 2, "./") == 0)
      folder.erase(0, 2);
    folder.insert(0, current_folder);
  }
  if (folder.empty() || folder.back() != '/')
    folder += '/';
  // Checked only after the folder is absolute and ends in '/': it must exist and allow
  // check.access.
  if (!IsFolder(folder) || !CanAccess(folder, check.access))
    return std::string(check.invalid);
  return std::nullopt;
}

void DefaultOutputFolder(JobState& job) {
  if (job.output_folder.empty())
    job.output_folder =
        job.input_path.empty() ? FolderPart(job.current_input_path) : job.input_path;
}

void DefaultExtensions(JobState& job) {
  if (job.input_extension.empty())
    job.input_extension = kInputExtensions.front();
  if (job.output_extension.empty())
    job.output_extension = kOutputExtensions.front();
}

std::optional<std::string> CheckConversion(const JobState& job) {
  if (!IsValidOutput(job.output_extension))
    return "Invalid conversion type";
  return std::nullopt;
}
