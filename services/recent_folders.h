#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings/settings.h"

// The window's list of recent output folders, kept in `Recent Out Folders`
// (most recent first, tab-separated) and cut to `Out Folders Number`.

/// Puts `folder` at the top of `Recent Out Folders`, dropping its earlier
/// entry in any letter case and every entry past `Out Folders Number`. False,
/// with nothing changed, for an empty folder.
bool RememberOutputFolder(Settings& s, const std::string& folder);

/// What the output-folder field shows: the recent folders (empty entries
/// skipped) and the index of the one equal to `output_folder`, else 0.
struct FolderChoices {
  std::vector<std::string> items;
  int selected = 0;
};

/// The field's items, or nothing when `Recent Out Folders` is empty (the
/// field then keeps what it shows).
std::optional<FolderChoices> RecentFolderChoices(const Settings& s,
                                                 const std::string& output_folder);
