/*
 * Puts a pacer file together in memory: a header, then each payload behind its own record header.
 * The header fields are big-endian, while the payload bytes are copied as they come.
 */
#include "PacerWriter.h"

#include "PacerFile.h"

namespace {
constexpr uint64_t kHeaderBytes = 20;
constexpr uint64_t kRecordHeaderBytes = 12;

void AppendBE32(std::vector<unsigned char>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}
}  // namespace

bool BuildPacerFile(uint32_t width, uint32_t height, const std::vector<std::vector<unsigned char>>& payloads,
                    std::vector<unsigned char>& file) {
  // Summed in 64 bits so that the limit check sees the true size: payloads of 8 and 100 bytes give
  // 20 + 12 + 8 + 12 + 100 = 152.
  uint64_t total = kHeaderBytes;
  for (const auto& payload : payloads) total += kRecordHeaderBytes + payload.size();
  if (total > UINT32_MAX || payloads.size() > UINT32_MAX) return false;

  std::vector<unsigned char> out;
  out.reserve(static_cast<size_t>(total));
  AppendBE32(out, pacer_file::kFileTag);
  AppendBE32(out, pacer_file::kVersion);
  AppendBE32(out, width);
  AppendBE32(out, height);
  AppendBE32(out, static_cast<uint32_t>(payloads.size()));
  for (const auto& payload : payloads) {
    AppendBE32(out, pacer_file::kFrameTag);
    AppendBE32(out, pacer_file::kVersion);
    // Counts the payload alone, without the 12 bytes of record header.
    AppendBE32(out, static_cast<uint32_t>(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
  }
  file = std::move(out);
  return true;
}
