#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

class IconSlots;
class wxBitmapComboBox;

// The drop-down lists of formats: the main window's output format, and the
// Preferences window's input and output formats. Each item shows the menu
// icon "New" and carries its position in the extension list it was made
// from, so an item maps back to its extension whatever items were left out.

/// One item per non-empty extension, labelled by `label`.
void FillFormatList(wxBitmapComboBox* list, const IconSlots& icons,
                    std::span<const std::string_view> extensions,
                    const std::function<std::string(std::string_view)>& label);

/// The output extension list, labelled "TIFF" or, with descriptions,
/// "TIFF (Tagged Image File Format)".
void FillOutputFormatList(wxBitmapComboBox* list, const IconSlots& icons, bool with_descriptions);

/// Selects the item of `extension`, else the first (when there is one).
void SelectFormat(wxBitmapComboBox* list, std::span<const std::string_view> extensions,
                  std::string_view extension);

/// The extension of the selected item, or "" when none is selected.
std::string SelectedFormat(const wxBitmapComboBox* list,
                           std::span<const std::string_view> extensions);
