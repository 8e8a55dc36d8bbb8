#pragma once

#include <string>
#include <vector>

/// One step of handling paths dropped on the window (or named on the
/// command line of a window start), in the order they were given.
struct DropStep {
  enum Kind { kImportFolder, kAddFile };

  Kind kind;
  std::string path;  // folders end in '/'

  friend bool operator==(const DropStep&, const DropStep&) = default;
};

/// An existing folder is imported (with its progress window); every other
/// path is offered to the list as one file. Empty paths are skipped.
std::vector<DropStep> PlanDrop(const std::vector<std::string>& paths);
