#include "RegistryKey.h"

#include <cstring>
#include <utility>

namespace {
// The read buffer of every value.
constexpr DWORD kValueBufferSize = 256;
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
  if (key_ == nullptr) return std::nullopt;
  char buffer[kValueBufferSize] = {};
  DWORD size = kValueBufferSize;
  // The type is not asked for: a number or binary value reads as the
  // characters of its bytes. A value larger than the buffer answers
  // ERROR_MORE_DATA; one that fills it without a zero anywhere cannot be
  // ended. Both count as missing.
  if (RegQueryValueExA(key_, name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size) !=
          ERROR_SUCCESS ||
      std::memchr(buffer, '\0', kValueBufferSize) == nullptr)
    return std::nullopt;
  return std::string(buffer);
}

bool CRegistryKey::WriteText(const char* name, const std::string& text) const {
  if (key_ == nullptr) return false;
  return RegSetValueExA(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                        static_cast<DWORD>(text.size())) == ERROR_SUCCESS;
}

bool CRegistryKey::HasValue(const char* name) const {
  return key_ != nullptr && RegQueryValueExA(key_, name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

bool CRegistryKey::DeleteValue(const char* name) const {
  return key_ != nullptr && RegDeleteValueA(key_, name) == ERROR_SUCCESS;
}

bool CRegistryKey::CopyTreeFrom(const CRegistryKey& source) const {
  if (key_ == nullptr || source.key_ == nullptr) return false;
  return RegCopyTreeA(source.key_, nullptr, key_) == ERROR_SUCCESS;
}

void CRegistryKey::Close() {
  if (key_ != nullptr) RegCloseKey(std::exchange(key_, nullptr));
}
