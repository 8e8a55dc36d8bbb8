// The file-signature lookup on any first bytes of a file: it must name one
// of its rows or say it does not know, and never read past what it is given.
#include <algorithm>
#include <cstdlib>

#include "engine/signature.h"
#include "fuzz/fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  // libFuzzer's buffer has exactly `size` bytes, so ASan sees any read past it.
  const std::string_view name = SignatureOf(AsText(data, size));
  const auto rows = SignatureRows();
  if (name != kUnrecognized && std::none_of(rows.begin(), rows.end(), [&](const SignatureRow& row) {
        return row.name == name;
      }))
    std::abort();
  return 0;
}
