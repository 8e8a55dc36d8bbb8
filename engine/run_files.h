#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/job.h"
#include "platform/files.h"

/// The files a conversion run must never write over: the inputs of its job
/// list and the outputs it has written itself. A name is matched by the
/// file standing there (device and inode, so another spelling, a link or a
/// case-blind file system cannot hide it) and by its normalised path (for
/// names where nothing stands yet). Outputs of earlier runs are not among
/// them: those are replaced without asking.
class RunFiles {
 public:
  explicit RunFiles(const JobList& list);

  /// Why nothing may be saved at `output`, or nothing when it may.
  std::optional<std::string> Refusal(const std::string& output) const;

  /// This run has saved the file of `input` at `output`.
  void Wrote(const std::string& output, const std::string& input);

 private:
  // Each file's identity and normalised path, mapped to the input it is or
  // was written for.
  struct Files {
    std::map<FileIdentity, std::string> by_identity;
    std::map<std::string, std::string> by_path;

    void Add(const std::string& path, const std::string& input);
    const std::string* Find(const std::string& path) const;
  };

  Files inputs_;
  Files outputs_;
};
