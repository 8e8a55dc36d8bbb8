#include "engine/run_files.h"

#include <filesystem>

namespace {

std::string NormalPath(const std::string& path) {
  std::error_code ignored;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
  return (absolute.empty() ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

}  // namespace

void RunFiles::Files::Add(const std::string& path, const std::string& input) {
  // An input named through a link is kept under both the link and the file
  // it leads to: replacing either would lose it.
  for (const bool follow : {false, true})
    if (const std::optional<FileIdentity> identity = IdentityOf(path, follow))
      by_identity[*identity] = input;
  by_path[NormalPath(path)] = input;
}

const std::string* RunFiles::Files::Find(const std::string& path) const {
  // The save replaces whatever stands at the name, a link itself included,
  // so that is what is compared.
  if (const std::optional<FileIdentity> identity = IdentityOf(path, false)) {
    if (const auto it = by_identity.find(*identity); it != by_identity.end())
      return &it->second;
  }
  const auto it = by_path.find(NormalPath(path));
  return it == by_path.end() ? nullptr : &it->second;
}

RunFiles::RunFiles(const JobList& list) {
  for (const JobList::Entry& entry : list.entries())
    inputs_.Add(entry.path, entry.path);
}

std::optional<std::string> RunFiles::Refusal(const std::string& output) const {
  if (const std::string* input = inputs_.Find(output))
    return "the output name " + output + " would overwrite the input file " + *input;
  if (const std::string* input = outputs_.Find(output))
    return "the output name " + output + " was already written in this run, for " + *input;
  return std::nullopt;
}

void RunFiles::Wrote(const std::string& output, const std::string& input) {
  outputs_.Add(output, input);
}
