/*
 * Fills bitmap combo boxes with one item per format and maps a selection back to its extension.
 * Each item's client data holds the index of its extension in the span the list was filled from,
 * so SelectFormat and SelectedFormat must be given that same span.
 */
#include "gui/format_list.h"

#include <cstdint>

#include <wx/bmpcbox.h>

#include "gui/icons.h"
#include "settings/extensions.h"
#include "settings/formats.h"

namespace {

std::size_t ItemIndex(const wxBitmapComboBox* list, unsigned item) {
  // The client data is an index stored as a pointer-sized integer; it is cast back, never
  // dereferenced.
  return reinterpret_cast<std::uintptr_t>(list->GetClientData(item));
}

}  // namespace

void FillFormatList(wxBitmapComboBox* list, const IconSlots& icons,
                    std::span<const std::string_view> extensions,
                    const std::function<std::string(std::string_view)>& label) {
  list->Clear();
  // Empty extensions get no item, yet i still advances: {"jpg", "", "png"} yields two items
  // carrying indexes 0 and 2.
  for (std::size_t i = 0; i < extensions.size(); ++i)
    if (!extensions[i].empty())
      list->Append(wxString::FromUTF8(label(extensions[i])), icons.Get(IconTable::kMenu, "New"),
                   reinterpret_cast<void*>(static_cast<std::uintptr_t>(i)));
}

void FillOutputFormatList(wxBitmapComboBox* list, const IconSlots& icons, bool with_descriptions) {
  FillFormatList(list, icons, kOutputExtensions, [&](std::string_view extension) {
    return OutputFormatLabel(extension, with_descriptions);
  });
}

void SelectFormat(wxBitmapComboBox* list, std::span<const std::string_view> extensions,
                  std::string_view extension) {
  if (list->IsListEmpty())
    return;
  // Item 0 is selected when no item matches; when several match, the last one wins.
  int selected = 0;
  for (unsigned item = 0; item < list->GetCount(); ++item)
    if (extensions[ItemIndex(list, item)] == extension)
      selected = static_cast<int>(item);
  list->SetSelection(selected);
}

std::string SelectedFormat(const wxBitmapComboBox* list,
                           std::span<const std::string_view> extensions) {
  const int selected = list->GetSelection();
  if (selected == wxNOT_FOUND)
    return {};
  return std::string(extensions[ItemIndex(list, static_cast<unsigned>(selected))]);
}
