#pragma once

#include <optional>
#include <string>
#include <utility>

// Keys of the pacer's settings file, all in the one section kPacerSettingsSection.
inline constexpr char kPacerSettingsSection[] = "PacerSettings";
inline constexpr char kPacerNameKey[] = "PacerName";
inline constexpr char kPacerOpacityKey[] = "Opacity";
inline constexpr char kPacerScaleXKey[] = "ScaleX";
inline constexpr char kPacerScaleYKey[] = "ScaleY";
inline constexpr char kPacerMaintainAspectKey[] = "MaintainAspect";

// One pacer's settings file: a profile file beside the pacer. Like the
// platform's profile functions, reads and writes fail silently; a file that
// cannot be read reads as one without keys. With an empty path nothing is
// read or written: the platform would take a bare name for a file in the
// Windows folder.
class CPacerSettingsFile {
 public:
  explicit CPacerSettingsFile(std::string path) : path_(std::move(path)) {}

  // The key's text, or none when the key is missing. A key whose text is the
  // marker the read puts in for a missing key counts as missing too.
  [[nodiscard]] std::optional<std::string> Read(const char* key) const;
  // The key's text; empty when it is missing, which the settings' read rules
  // take for their default.
  [[nodiscard]] std::string ReadText(const char* key) const { return Read(key).value_or(std::string()); }
  // Creates the file and the section when they are not there yet.
  void Write(const char* key, const std::string& text) const;

 private:
  std::string path_;
};
