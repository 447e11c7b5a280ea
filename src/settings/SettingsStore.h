#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "RegistryKey.h"
#include "SettingsFormat.h"

// The settings key, SOFTWARE\Stillwave\Halcyra 3.0.5, opened level by level
// and held open for one operation. The levels close innermost first. An empty
// key (one that could not be opened) reads nothing and writes nothing.
class CSettingsKey {
 public:
  CSettingsKey() = default;
  CSettingsKey(CRegistryKey software, CRegistryKey vendor, CRegistryKey product);

  explicit operator bool() const { return static_cast<bool>(product_); }

  // The value's text; none when it cannot be read.
  [[nodiscard]] std::optional<std::string> ReadValue(const char* name) const {
    return product_.ReadText(name);
  }
  // The value's text; empty when it cannot be read.
  [[nodiscard]] std::string ReadText(const char* name) const {
    return ReadValue(name).value_or(std::string());
  }
  [[nodiscard]] bool HasValue(const char* name) const { return product_.HasValue(name); }
  // Stores the text; false when it could not be stored. A value too long to
  // be read reads as an empty text does, so an empty text is not written over
  // it: a value the program cannot hold is kept.
  bool WriteText(const char* name, const std::string& text) const;

  // Removes one value; false when it is not there or may not be removed.
  bool DeleteValue(const char* name) const { return product_.DeleteValue(name); }

  // The four values behind `prefix`, each with its default.
  [[nodiscard]] ModeSet ReadModeSet(const std::string& prefix) const;
  void WriteModeSet(const std::string& prefix, const ModeSet& set) const;

  bool CopyValuesFrom(const CSettingsKey& source) const { return product_.CopyTreeFrom(source.product_); }

  // A key below this one, opened with `access`; empty when it cannot be
  // opened.
  [[nodiscard]] CRegistryKey OpenSubkey(const char* name, REGSAM access) const;
  // A key below this one, made when it is not there, with full access.
  [[nodiscard]] CRegistryKey CreateSubkey(const char* name) const;

 private:
  // Declared outermost first, so destruction closes the innermost first.
  CRegistryKey software_;
  CRegistryKey vendor_;
  CRegistryKey product_;
};

// The settings key under one root of the registry.
class CSettingsHive {
 public:
  explicit CSettingsHive(HKEY root) : root_(root) {}
  virtual ~CSettingsHive() = default;
  CSettingsHive(const CSettingsHive&) = delete;
  CSettingsHive& operator=(const CSettingsHive&) = delete;

  // SOFTWARE and Stillwave for reading, then the product key with `access`.
  [[nodiscard]] virtual CSettingsKey Open(REGSAM access) const;
  // Creates (or opens) Stillwave and the product key with full access.
  [[nodiscard]] virtual bool Create() const;
  // Deletes the product key with everything in it.
  void Remove() const;

 private:
  HKEY root_;
};

// Where the settings live. The machine-wide key is used where it can be
// written. A standard user may not create or write keys there, so when it
// refuses, the same key under the user's own root takes over, and once that
// exists it is the one read and written: a save that cannot go there goes
// nowhere.
class CSettingsStore {
 public:
  // HKEY_LOCAL_MACHINE, falling back to HKEY_CURRENT_USER.
  CSettingsStore();
  // Both hives must outlive the store.
  CSettingsStore(const CSettingsHive& machine, const CSettingsHive& user) : machine_(machine), user_(user) {}

  // The key values are read from.
  [[nodiscard]] CSettingsKey OpenForReading() const;
  // The key values are written to. Only a first run creates a key; when the
  // machine-wide key exists but refuses writes, the user's key starts as a
  // copy of it, so that taking it over loses nothing.
  [[nodiscard]] CSettingsKey OpenForWriting() const;
  // First run: makes the key, per user when the machine-wide one can be
  // neither created nor written.
  void CreateKey() const;

  // One special-mode set; false, with `set` untouched, when the key cannot
  // be opened.
  [[nodiscard]] bool ReadModeSet(const char* prefix, ModeSet& set) const;
  // Whether the greeting is shown at start-up (DisplayGreeting).
  [[nodiscard]] bool GreetingIsWanted() const;

 private:
  // The user's key as a whole copy of the machine-wide one; when any step
  // fails, no user's key is left to hide the machine-wide one.
  CSettingsKey TakeOverForUser() const;

  const CSettingsHive& machine_;
  const CSettingsHive& user_;
};
