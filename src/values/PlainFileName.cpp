#include "PlainFileName.h"

#include <algorithm>
#include <array>

namespace {

// Characters no file name may hold, as the system's own file-name rules
// have them, and the three it reads as wildcards besides * and ?.
constexpr std::string_view kForbidden = "\\/:*?\"<>|";
constexpr unsigned char kFirstPrintable = 0x20;

constexpr std::array<std::string_view, 6> kDevices = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
// Followed by one digit, or by a superscript one, two or three, in the
// single-byte code page and in UTF-8.
constexpr std::array<std::string_view, 2> kNumberedDevices = {"COM", "LPT"};
constexpr std::array<std::string_view, 6> kSuperscriptDigits = {"\xB9",     "\xB2",     "\xB3",
                                                                "\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
}

// What the system compares with its device names: the name up to its first
// dot, without the blanks before that.
std::string_view DeviceStem(std::string_view name) {
  std::string_view stem = name.substr(0, name.find('.'));
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  return stem;
}

bool IsDeviceName(std::string_view stem) {
  const auto same = [stem](std::string_view device) { return SameIgnoringCase(stem, device); };
  if (std::any_of(kDevices.begin(), kDevices.end(), same)) return true;
  constexpr size_t kPrefixLength = 3;
  if (stem.size() <= kPrefixLength) return false;
  const std::string_view prefix = stem.substr(0, kPrefixLength);
  const std::string_view number = stem.substr(kPrefixLength);
  if (std::none_of(kNumberedDevices.begin(), kNumberedDevices.end(),
                   [prefix](std::string_view device) { return SameIgnoringCase(prefix, device); }))
    return false;
  if (number.size() == 1 && number[0] >= '0' && number[0] <= '9') return true;
  return std::find(kSuperscriptDigits.begin(), kSuperscriptDigits.end(), number) != kSuperscriptDigits.end();
}

bool IsForbidden(char c) {
  return static_cast<unsigned char>(c) < kFirstPrintable || kForbidden.find(c) != std::string_view::npos;
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name.back() == '.' || name.back() == ' ') return false;
  if (std::any_of(name.begin(), name.end(), IsForbidden)) return false;
  return !IsDeviceName(DeviceStem(name));
}
