/*
 * Turns dropped paths into steps in the order given, importing existing folders with a trailing
 * '/' and offering anything else as a file.
 */
#include "services/drop_plan.h"

#include "platform/files.h"

std::vector<DropStep> PlanDrop(const std::vector<std::string>& paths) {
  std::vector<DropStep> steps;
  for (const std::string& path : paths) {
    if (path.empty())
      continue;
    if (IsFolder(path))
      steps.push_back({DropStep::kImportFolder, path.back() == '/' ? path : path + '/'});
    else
      steps.push_back({DropStep::kAddFile, path});
  }
  return steps;
}
