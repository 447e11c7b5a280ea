#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The longest value the program reads or writes, in bytes: room for any path
// Windows can open, in any script. A longer one is none of the program's.
inline constexpr DWORD kLongestValue = 64 * 1024;

// One value as it was read: none for its text when it is longer than
// kLongestValue.
struct RegistryValue {
  std::optional<std::string> text;
  bool isText = false;
};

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
  // value's type, read at the length the value has; none when the value is
  // missing, or its text longer than kLongestValue (or its bytes more than
  // twice that).
  [[nodiscard]] std::optional<std::string> ReadText(const char* name) const;
  // The value as ReadText reads it, with whether it is of the text type; none
  // when it is missing.
  [[nodiscard]] std::optional<RegistryValue> Read(const char* name) const;
  // Whether the key holds a value of that name, of whatever type or length,
  // readable or not.
  [[nodiscard]] bool HasValue(const char* name) const;
  // Stores `text` as REG_SZ without a terminating zero; false, with nothing
  // written, for a text longer than kLongestValue.
  bool WriteText(const char* name, const std::string& text) const;
  // Removes one value; false when it is not there or may not be removed.
  bool DeleteValue(const char* name) const;
  // The names of the key's values, in the registry's order.
  [[nodiscard]] std::vector<std::string> ValueNames() const;
  // Each value of the key in the registry's order, as ReadText reads it, with
  // whether it is of the text type, until `wanted` answers false for one.
  void ForEachValue(
      const std::function<bool(const std::string& name, const RegistryValue& value)>& wanted) const;
  // Copies every value and subkey of `source` into this key.
  bool CopyTreeFrom(const CRegistryKey& source) const;

 private:
  explicit CRegistryKey(HKEY key) : key_(key) {}
  void Close();

  HKEY key_ = nullptr;
};
