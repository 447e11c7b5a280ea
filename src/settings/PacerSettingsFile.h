#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Keys of the pacer's settings file, all in the one section kPacerSettingsSection.
inline constexpr char kPacerSettingsSection[] = "PacerSettings";
inline constexpr char kPacerNameKey[] = "PacerName";
inline constexpr char kPacerOpacityKey[] = "Opacity";
inline constexpr char kPacerScaleXKey[] = "ScaleX";
inline constexpr char kPacerScaleYKey[] = "ScaleY";
inline constexpr char kPacerMaintainAspectKey[] = "MaintainAspect";

// Writes one key of the settings section of a profile file with the
// platform's profile function. Tests put in one that refuses: they run with
// every right, so file permissions cannot refuse for them.
class CProfileWriter {
 public:
  CProfileWriter() = default;
  virtual ~CProfileWriter() = default;
  CProfileWriter(const CProfileWriter&) = delete;
  CProfileWriter& operator=(const CProfileWriter&) = delete;

  [[nodiscard]] virtual bool Write(const std::string& path, const char* key, const std::string& text) const;
};

// One pacer's settings file: a profile file beside the pacer. A standard user
// may not write the Pacers folder of an installed copy, so when the file there
// refuses a write, a file of the same name in the user's own pacers folder
// takes over, and once that exists it is the one read and written. Like the
// platform's profile functions, reads and writes fail silently; a file that
// cannot be read reads as one without keys. With an empty path nothing is
// read or written: the platform would take a bare name for a file in the
// Windows folder. Nor with a path of MAX_PATH characters or more, which the
// platform would cut short into another file's.
class CPacerSettingsFile {
 public:
  struct Entry {
    const char* key;
    std::string text;
  };

  // userPacersFolder may be empty: then nothing takes over from the file
  // beside the pacer.
  CPacerSettingsFile(std::string besidePath, const std::string& userPacersFolder);
  // The writer must outlive the file.
  CPacerSettingsFile(std::string besidePath, const std::string& userPacersFolder,
                     const CProfileWriter& writer);

  // The key's text, or none when the key is missing. A key whose text is the
  // marker the read puts in for a missing key counts as missing too.
  [[nodiscard]] std::optional<std::string> Read(const char* key) const;
  // The key's text; empty when it is missing, which the settings' read rules
  // take for their default.
  [[nodiscard]] std::string ReadText(const char* key) const { return Read(key).value_or(std::string()); }
  // Writes the entries in their order, all into one file, creating the file,
  // the section and the user's folder when they are not there yet.
  void Write(const std::vector<Entry>& entries) const;

 private:
  [[nodiscard]] bool UserFileExists() const;
  [[nodiscard]] bool WriteAll(const std::string& path, const std::vector<Entry>& entries) const;

  std::string besidePath_;
  std::string userFolder_;
  std::string userPath_;
  const CProfileWriter& writer_;
};

// The user's pacers folder under the application-data folder; empty when the
// platform does not name that folder.
std::string UserPacerSettingsFolder();
