#include "RegistryKey.h"

#include <algorithm>
#include <utility>

namespace {
// Most values are a few characters: one read with this much takes them.
constexpr DWORD kFirstReadSize = 256;
// A text value too long for the buffer answers the size of its UTF-16 form,
// up to twice its own.
constexpr DWORD kLongestAnswer = 2 * kLongestValue + 2;
// Reads of a value another program keeps changing give up after these.
constexpr int kReadAttempts = 4;
// The longest name a value may have, with room for the zero after it.
constexpr DWORD kValueNameBufferSize = 16384;

bool IsTextType(DWORD type) { return type == REG_SZ; }

// The bytes as text up to their first zero; whatever the type, a number or
// binary value reads as the characters of its bytes.
RegistryValue ValueOf(DWORD type, std::string bytes) {
  if (const std::size_t end = bytes.find('\0'); end != std::string::npos) bytes.resize(end);
  if (bytes.size() > kLongestValue) return RegistryValue{std::nullopt, IsTextType(type)};
  return RegistryValue{std::move(bytes), IsTextType(type)};
}
}  // namespace

CRegistryKey::CRegistryKey(CRegistryKey&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}

CRegistryKey& CRegistryKey::operator=(CRegistryKey&& other) noexcept {
  if (this != &other) {
    Close();
    key_ = std::exchange(other.key_, nullptr);
  }
  return *this;
}

CRegistryKey CRegistryKey::Open(HKEY parent, const char* name, REGSAM access) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(parent, name, 0, access, &key) != ERROR_SUCCESS) return {};
  return CRegistryKey(key);
}

CRegistryKey CRegistryKey::Create(HKEY parent, const char* name) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(parent, name, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return {};
  return CRegistryKey(key);
}

bool CRegistryKey::DeleteTree(HKEY parent, const char* path) {
  return RegDeleteTreeA(parent, path) == ERROR_SUCCESS;
}

std::optional<std::string> CRegistryKey::ReadText(const char* name) const {
  std::optional<RegistryValue> value = Read(name);
  if (!value) return std::nullopt;
  return std::move(value->text);
}

std::optional<RegistryValue> CRegistryKey::Read(const char* name) const {
  if (key_ == nullptr) return std::nullopt;
  std::string bytes(kFirstReadSize, '\0');
  // The size the registry answers when the bytes do not fit is the one to
  // read with; a value that grows meanwhile answers again.
  for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
    DWORD type = REG_NONE;
    auto size = static_cast<DWORD>(bytes.size());
    const LSTATUS status =
        RegQueryValueExA(key_, name, nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size);
    if (status == ERROR_SUCCESS) {
      bytes.resize(std::min<std::size_t>(size, bytes.size()));
      return ValueOf(type, std::move(bytes));
    }
    if (status != ERROR_MORE_DATA) return std::nullopt;
    if (size > kLongestAnswer) return RegistryValue{std::nullopt, IsTextType(type)};
    bytes.assign(std::max<std::size_t>(size, bytes.size() + 1), '\0');
  }
  return std::nullopt;
}

bool CRegistryKey::HasValue(const char* name) const {
  // Without a buffer the query answers for the value's presence alone.
  return key_ != nullptr && RegQueryValueExA(key_, name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

bool CRegistryKey::WriteText(const char* name, const std::string& text) const {
  if (key_ == nullptr || text.size() > kLongestValue) return false;
  return RegSetValueExA(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                        static_cast<DWORD>(text.size())) == ERROR_SUCCESS;
}

bool CRegistryKey::DeleteValue(const char* name) const {
  if (key_ == nullptr) return false;
  return RegDeleteValueA(key_, name) == ERROR_SUCCESS;
}

std::vector<std::string> CRegistryKey::ValueNames() const {
  std::vector<std::string> names;
  if (key_ == nullptr) return names;
  std::string name(kValueNameBufferSize, '\0');
  for (DWORD index = 0;; ++index) {
    DWORD length = kValueNameBufferSize;
    const LSTATUS status =
        RegEnumValueA(key_, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
    // A name too long for the buffer is passed over; any other failure ends
    // the list, as the end of the values does.
    if (status == ERROR_MORE_DATA) continue;
    if (status != ERROR_SUCCESS) break;
    names.emplace_back(name.data(), length);
  }
  return names;
}

void CRegistryKey::ForEachValue(
    const std::function<bool(const std::string& name, const RegistryValue& value)>& wanted) const {
  if (key_ == nullptr) return;
  std::string name(kValueNameBufferSize, '\0');
  std::string bytes(kFirstReadSize, '\0');
  for (DWORD index = 0;; ++index) {
    DWORD nameLength = kValueNameBufferSize;
    DWORD type = REG_NONE;
    auto size = static_cast<DWORD>(bytes.size());
    // Name, type and bytes in one call: a key of thousands of values is
    // walked in as many calls.
    const LSTATUS status = RegEnumValueA(key_, index, name.data(), &nameLength, nullptr, &type,
                                         reinterpret_cast<BYTE*>(bytes.data()), &size);
    if (status == ERROR_SUCCESS) {
      if (!wanted(std::string(name.data(), nameLength), ValueOf(type, bytes.substr(0, size)))) return;
      continue;
    }
    if (status != ERROR_MORE_DATA) return;
    // Either the name or the bytes did not fit; the name alone tells which.
    nameLength = kValueNameBufferSize;
    if (RegEnumValueA(key_, index, name.data(), &nameLength, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS)
      continue;
    const std::string fullName(name.data(), nameLength);
    if (const std::optional<RegistryValue> value = Read(fullName.c_str()))
      if (!wanted(fullName, *value)) return;
  }
}

bool CRegistryKey::CopyTreeFrom(const CRegistryKey& source) const {
  if (key_ == nullptr || source.key_ == nullptr) return false;
  return RegCopyTreeA(source.key_, nullptr, key_) == ERROR_SUCCESS;
}

void CRegistryKey::Close() {
  if (key_ != nullptr) RegCloseKey(std::exchange(key_, nullptr));
}
