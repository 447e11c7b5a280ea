#pragma once

#include <windows.h>

#include <optional>
#include <string>

// Owns one open registry key and closes it when it goes. RegCloseKey appears
// only here. An empty key reads nothing and writes nothing.
class CRegistryKey {
 public:
  CRegistryKey() = default;
  ~CRegistryKey() { Close(); }
  CRegistryKey(CRegistryKey&& other) noexcept;
  CRegistryKey& operator=(CRegistryKey&& other) noexcept;
  CRegistryKey(const CRegistryKey&) = delete;
  CRegistryKey& operator=(const CRegistryKey&) = delete;

  // The subkey `name` of `parent`, or an empty key when it cannot be opened.
  [[nodiscard]] static CRegistryKey Open(HKEY parent, const char* name, REGSAM access);
  // Creates the subkey (or opens it when it exists) with full access.
  [[nodiscard]] static CRegistryKey Create(HKEY parent, const char* name);
  // Deletes the key at `path` under `parent` with all it holds.
  static bool DeleteTree(HKEY parent, const char* path);

  HKEY Get() const { return key_; }
  explicit operator bool() const { return key_ != nullptr; }

  // The value's bytes as text up to their first zero byte, whatever the
  // value's type; none when the value is missing or when a 256-byte buffer
  // holds no zero to end it.
  [[nodiscard]] std::optional<std::string> ReadText(const char* name) const;
  // Stores `text` as REG_SZ without a terminating zero.
  bool WriteText(const char* name, const std::string& text) const;
  // Whether the key holds a value of that name, of any type and length.
  [[nodiscard]] bool HasValue(const char* name) const;
  bool DeleteValue(const char* name) const;
  // Copies every value and subkey of `source` into this key.
  bool CopyTreeFrom(const CRegistryKey& source) const;

 private:
  explicit CRegistryKey(HKEY key) : key_(key) {}
  void Close();

  HKEY key_ = nullptr;
};
