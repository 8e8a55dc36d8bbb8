#include "engine/save.h"

#include <tiffio.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "platform/pending_file.h"

namespace {

PendingFile* Pending(fi_handle handle) {
  return static_cast<PendingFile*>(handle);
}

unsigned DLL_CALLCONV WriteProc(void* buffer, unsigned size, unsigned count, fi_handle handle) {
  return Pending(handle)->Write(buffer, std::size_t{size} * count) ? count : 0;
}

unsigned DLL_CALLCONV ReadProc(void* buffer, unsigned size, unsigned count, fi_handle handle) {
  return size == 0 ? 0
                   : static_cast<unsigned>(Pending(handle)->Read(buffer, std::size_t{size} * count)
                                           / size);
}

int DLL_CALLCONV SeekProc(fi_handle handle, long offset, int origin) {
  return Pending(handle)->Seek(offset, origin) ? 0 : -1;
}

long DLL_CALLCONV TellProc(fi_handle handle) {
  return static_cast<long>(Pending(handle)->Tell());
}

// FreeImage and libtiff report errors through process-wide callbacks, which
// turn them into the reason of the save under way on this thread. libtiff's
// own handlers would print every failed strip to stderr, dozens of lines for
// one full disk, where the job prints one line per failed file.
thread_local PendingFile* saving = nullptr;

void DLL_CALLCONV OnMessage(FREE_IMAGE_FORMAT, const char* message) {
  if (saving)
    saving->Spoil(message ? message : "FreeImage reported an error");
}

void OnTiffError(const char* module, const char* format, va_list args) {
  if (!saving)
    return;
  char text[512];
  std::vsnprintf(text, sizeof text, format, args);
  saving->Spoil(std::string(module ? module : "libtiff") + ": " + text);
}

void OnTiffWarning(const char*, const char*, va_list) {}

void InstallHandlers() {
  FreeImage_SetOutputMessage(OnMessage);
  TIFFSetErrorHandler(OnTiffError);
  TIFFSetWarningHandler(OnTiffWarning);
}

}  // namespace

bool SavePicture(FIBITMAP* pic, FREE_IMAGE_FORMAT format, int flags, const std::string& path,
                 std::string* err) {
  static std::once_flag handlers;
  std::call_once(handlers, InstallHandlers);
  if (!pic) {
    *err = "no picture to save";
    return false;
  }
  std::optional<PendingFile> file = PendingFile::Create(path, 0666, err);
  if (!file)
    return false;
  FreeImageIO io{ReadProc, WriteProc, SeekProc, TellProc};
  saving = &*file;
  const bool saved = FreeImage_SaveToHandle(format, pic, &io, &*file, flags);
  saving = nullptr;
  if (!saved)
    file->Spoil("FreeImage could not write the picture in this format");
  return file->Commit(err);
}
