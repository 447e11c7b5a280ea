#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "FirstRunSettings.h"
#include "RegistryKey.h"

// The settings key as the registry itself holds it, read and written past the
// program's store, so that a test sees exactly what the program wrote.

// Removes the settings key from both hives, so that the next read of the
// store is a first run.
inline void DeleteSettingsKey() {
  RegDeleteTreeA(HKEY_LOCAL_MACHINE, kSettingsKeyPath);
  RegDeleteTreeA(HKEY_CURRENT_USER, kSettingsKeyPath);
}

inline bool SettingsKeyExists(HKEY root) {
  return static_cast<bool>(CRegistryKey::Open(root, kSettingsKeyPath, KEY_READ));
}

// One stored value as the registry holds it.
struct StoredValue {
  DWORD type = REG_NONE;
  std::string bytes;
  bool operator==(const StoredValue&) const = default;
};

inline void PrintTo(const StoredValue& value, std::ostream* out) {
  *out << "type " << value.type << " \"" << value.bytes << '"';
}

// The registry itself adds the terminating zero to a string value that was
// stored without one, when a zero follows the data given, so that zero is no
// part of the stored text here.
inline std::optional<StoredValue> StoredValueAt(HKEY root, const char* keyPath, const char* name) {
  const CRegistryKey key = CRegistryKey::Open(root, keyPath, KEY_READ);
  DWORD type = REG_NONE;
  DWORD size = 0;
  // Asked for its size first, so that a value of any length is read whole.
  if (!key || RegQueryValueExA(key.Get(), name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
    return std::nullopt;
  std::string bytes(size + 1, '\0');
  size = static_cast<DWORD>(bytes.size());
  if (RegQueryValueExA(key.Get(), name, nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size) !=
      ERROR_SUCCESS)
    return std::nullopt;
  if (type == REG_SZ && size > 0 && bytes[size - 1] == '\0') --size;
  bytes.resize(size);
  return StoredValue{type, bytes};
}

inline std::optional<StoredValue> StoredSetting(HKEY root, const char* name) {
  return StoredValueAt(root, kSettingsKeyPath, name);
}

inline void StoreValueAt(HKEY root, const char* keyPath, const char* name, DWORD type,
                         const std::string& bytes) {
  ASSERT_EQ(RegSetKeyValueA(root, keyPath, name, type, bytes.data(), static_cast<DWORD>(bytes.size())),
            ERROR_SUCCESS);
}

inline void StoreSetting(HKEY root, const char* name, DWORD type, const std::string& bytes) {
  StoreValueAt(root, kSettingsKeyPath, name, type, bytes);
}

// A machine-wide text value, stored as the program stores its own: without a
// terminating zero.
inline void StoreSettingText(const char* name, const std::string& text) {
  StoreSetting(HKEY_LOCAL_MACHINE, name, REG_SZ, text);
}

// Every value under the key, by name.
inline std::map<std::string, StoredValue> AllValues(HKEY root) {
  std::map<std::string, StoredValue> values;
  const CRegistryKey key = CRegistryKey::Open(root, kSettingsKeyPath, KEY_READ);
  for (DWORD index = 0;; ++index) {
    char name[256];
    DWORD nameLength = sizeof name;
    if (RegEnumValueA(key.Get(), index, name, &nameLength, nullptr, nullptr, nullptr, nullptr) !=
        ERROR_SUCCESS)
      break;
    values[name] = *StoredSetting(root, name);
  }
  return values;
}
