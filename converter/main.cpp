// marlenta-pcd: the project's own Photo CD converter. It takes the argument
// vector the engine gives any external converter and writes level n of the
// file as a TGA, or nothing at all when the file does not hold that level, so
// the engine's n = 6 ... 0 loop stops at the highest real level.
//
// Exit statuses (the usage line lists them too): 0 the TGA is written; 1 the
// file does not hold the level (or is no image pac, or is damaged there), so
// a smaller level may still do; 2 the arguments are not understood; 3 this
// converter could not work: the input could not be read, the TGA could not be
// written (a full temporary folder), or libavcodec is missing. The engine
// steps down a level only on 1: a smaller picture is no answer to 3.
#include <cstdio>
#include <string>
#include <vector>

#include "converter/arguments.h"
#include "converter/avcodec_decoder.h"
#include "converter/decode.h"
#include "converter/image_pac.h"
#include "converter/input_file.h"
#include "converter/tga_writer.h"

namespace {

enum Status : int { kWritten = 0, kNotHeld = 1, kUsage = 2, kCouldNotWork = 3 };

constexpr char kUsageText[] =
    "usage: marlenta-pcd [options] pcd:<input.pcd>[n] tga:<output.tga>\n"
    "  writes level n (0-1 Base/16, 2 Base/4, 3 Base, 4 4Base, 5 16Base) as a TGA\n"
    "exit status: 0 written; 1 the file does not hold level n; 2 bad arguments;\n"
    "  3 the input could not be read or the output could not be written";

int Fail(const std::string& message, int status) {
  std::fprintf(stderr, "marlenta-pcd: %s\n", message.c_str());
  return status;
}

// MayEndRows over the file in small pieces through one buffer: a file cut
// short is then refused without reading it whole into fresh memory, which
// costs more than the look itself.
bool FileMayEndRows(const pcd::InputFile& input, int level) {
  std::vector<std::uint8_t> piece(64 * 1024);
  std::string err;
  for (std::size_t offset = pcd::kBaseEnd;; offset += piece.size() - pcd::kRowHeaderReach) {
    const std::optional<std::size_t> got = input.ReadAt(offset, piece, &err);
    if (!got)
      return true;  // let the whole read report the error
    if (pcd::MayEndRows(std::span(piece).first(*got), offset, level))
      return true;
    if (*got < piece.size())
      return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string err;
  const std::optional<pcd::Request> request =
      pcd::ParseArguments(std::vector<std::string>(argv + 1, argv + argc), &err);
  if (!request)
    return Fail(err + "\n" + kUsageText, kUsage);
  const std::string what = request->input + "[" + std::to_string(request->level) + "]: ";
  const std::optional<pcd::InputFile> input = pcd::InputFile::Open(request->input, &err);
  if (!input)
    return Fail(err, kCouldNotWork);
  // Refused before it is read, so a huge file cannot fill memory.
  if (input->size() > pcd::kMaxFileSize)
    return Fail(what + "too long for a Photo CD image pac", kNotHeld);
  // The engine asks for levels from the top down, so most requests are for
  // levels the file does not hold; the header answers those.
  const std::optional<std::vector<std::uint8_t>> head = input->ReadStart(pcd::kHeaderSize, &err);
  if (!head)
    return Fail(err, kCouldNotWork);
  if (const std::optional<std::string> refusal =
          pcd::RefusalFromHeader(*head, input->size(), request->level))
    return Fail(what + *refusal, kNotHeld);
  if (!FileMayEndRows(*input, request->level))
    return Fail(what + "the file ends before the last row of this level", kNotHeld);
  if (request->level >= 4 && !pcd::AvcodecCanDecode(&err))
    return Fail(err, kCouldNotWork);
  const std::optional<std::vector<std::uint8_t>> file = input->ReadStart(input->size(), &err);
  if (!file)
    return Fail(err, kCouldNotWork);
  const std::optional<pcd::BgrImage> image = pcd::DecodePhotoCd(*file, request->level, &err);
  if (!image)
    return Fail(what + err, kNotHeld);
  if (!pcd::WriteTga(request->output, *image, &err))
    return Fail(err, kCouldNotWork);
  return kWritten;
}
