#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

// The libraries a program file names for the loader, read from its bytes as
// they lie on disk (portable: it needs nothing of the platform's loader).
struct ImportTable {
  // The names in the import directory, as written there: the libraries the
  // loader maps with the program, before its own code runs.
  std::vector<std::string> libraries;
};

namespace import_table_detail {

constexpr uint32_t kNewHeaderOffsetAt = 0x3C;
constexpr uint32_t kFileHeaderSize = 20;
constexpr uint32_t kSectionHeaderSize = 40;
constexpr uint32_t kImportDescriptorSize = 20;
constexpr uint16_t kOptionalHeader32 = 0x10B;
constexpr uint16_t kOptionalHeader64 = 0x20B;
constexpr uint32_t kImportDirectory = 1;

class Reader {
 public:
  explicit Reader(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}

  template <typename T>
  std::optional<T> At(uint64_t offset) const {
    if (offset > bytes_.size() || bytes_.size() - offset < sizeof(T)) return std::nullopt;
    T value;
    std::memcpy(&value, bytes_.data() + offset, sizeof value);
    return value;
  }

  // The zero-ended text at offset; none when it runs past the end.
  std::optional<std::string> TextAt(uint64_t offset) const {
    if (offset >= bytes_.size()) return std::nullopt;
    const auto* start = bytes_.data() + offset;
    const auto* end = static_cast<const unsigned char*>(std::memchr(start, 0, bytes_.size() - offset));
    if (end == nullptr) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(start), static_cast<size_t>(end - start));
  }

 private:
  const std::vector<unsigned char>& bytes_;
};

struct Section {
  uint32_t virtualAddress;
  uint32_t extent;
  uint32_t fileOffset;
};

inline std::optional<uint64_t> FileOffsetOf(const std::vector<Section>& sections, uint32_t rva) {
  for (const Section& section : sections)
    if (rva >= section.virtualAddress && rva - section.virtualAddress < section.extent)
      return uint64_t{section.fileOffset} + (rva - section.virtualAddress);
  return std::nullopt;
}

}  // namespace import_table_detail

// None when the bytes are not a well-formed PE file.
inline std::optional<ImportTable> ReadImportTable(const std::vector<unsigned char>& bytes) {
  using namespace import_table_detail;
  const Reader read(bytes);
  if (read.At<uint16_t>(0) != uint16_t{0x5A4D}) return std::nullopt;  // "MZ"
  const auto peAt = read.At<uint32_t>(kNewHeaderOffsetAt);
  if (!peAt || read.At<uint32_t>(*peAt) != uint32_t{0x00004550}) return std::nullopt;  // "PE\0\0"
  const uint64_t fileHeader = uint64_t{*peAt} + 4;
  const auto sectionCount = read.At<uint16_t>(fileHeader + 2);
  const auto optionalSize = read.At<uint16_t>(fileHeader + 16);
  const uint64_t optional = fileHeader + kFileHeaderSize;
  const auto magic = read.At<uint16_t>(optional);
  if (!sectionCount || !optionalSize || !magic) return std::nullopt;
  if (*magic != kOptionalHeader32 && *magic != kOptionalHeader64) return std::nullopt;
  const uint64_t directoryCountAt = optional + (*magic == kOptionalHeader64 ? 108 : 92);
  const auto directoryCount = read.At<uint32_t>(directoryCountAt);
  if (!directoryCount) return std::nullopt;
  const auto directory = [&](uint32_t index) -> std::optional<uint32_t> {
    if (index >= *directoryCount) return uint32_t{0};
    const uint64_t at = directoryCountAt + 4 + uint64_t{index} * 8;
    if (at + 8 > optional + *optionalSize) return std::nullopt;
    return read.At<uint32_t>(at);
  };

  std::vector<Section> sections;
  const uint64_t sectionTable = optional + *optionalSize;
  for (uint32_t i = 0; i < *sectionCount; ++i) {
    const uint64_t at = sectionTable + uint64_t{i} * kSectionHeaderSize;
    const auto virtualSize = read.At<uint32_t>(at + 8);
    const auto virtualAddress = read.At<uint32_t>(at + 12);
    const auto rawSize = read.At<uint32_t>(at + 16);
    const auto rawAt = read.At<uint32_t>(at + 20);
    if (!virtualSize || !virtualAddress || !rawSize || !rawAt) return std::nullopt;
    // What the section holds of the file: its raw data, cut to its size in
    // memory when a linker gave that.
    const uint32_t extent = *virtualSize != 0 && *virtualSize < *rawSize ? *virtualSize : *rawSize;
    sections.push_back({*virtualAddress, extent, *rawAt});
  }

  ImportTable table;
  const auto importRva = directory(kImportDirectory);
  if (!importRva) return std::nullopt;
  if (*importRva == 0) return table;
  const auto descriptors = FileOffsetOf(sections, *importRva);
  if (!descriptors) return std::nullopt;
  for (uint64_t at = *descriptors;; at += kImportDescriptorSize) {
    const auto nameRva = read.At<uint32_t>(at + 12);
    const auto firstThunk = read.At<uint32_t>(at + 16);
    if (!nameRva || !firstThunk) return std::nullopt;
    if (*nameRva == 0 && *firstThunk == 0) break;
    const auto nameAt = FileOffsetOf(sections, *nameRva);
    const auto name = nameAt ? read.TextAt(*nameAt) : std::nullopt;
    if (!name) return std::nullopt;
    table.libraries.push_back(*name);
  }
  return table;
}
