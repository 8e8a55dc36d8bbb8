/*
 * Checks PlanDrop against a scratch folder: order is kept, the empty path is skipped, and a folder
 * named with or without '/' gives the same step.
 */
#include "services/drop_plan.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/helpers/scratch.h"

namespace {

TEST(PlanDrop, ImportsFoldersAndOffersFilesInTheOrderDropped) {
  ScratchFolder dir;
  std::filesystem::create_directories(dir.Path("album"));
  const std::vector<DropStep> expected = {
      {DropStep::kAddFile, dir.Path("b.pcd")},
      {DropStep::kImportFolder, dir.Path("album/")},
      {DropStep::kAddFile, dir.Path("a.pcd")},
      {DropStep::kImportFolder, dir.Path("album/")},
  };
  // b.pcd and a.pcd are never created, so they are no folders and become kAddFile steps.
  EXPECT_EQ(expected, PlanDrop({dir.Path("b.pcd"), dir.Path("album"), "", dir.Path("a.pcd"),
                                dir.Path("album/")}));
}

}  // namespace
