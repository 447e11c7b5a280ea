#pragma once

#include <windows.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramFolder.h"
#include "ProgramVocabulary.h"
#include "RegistryKey.h"
#include "WaitUntil.h"

// The shell's "open" action recorded: while one lives, the recorder is the
// open command of mailto:, http: and https: addresses in the test prefix and
// writes the address it was handed to a file.

// Makes the recorder the shell's "open" command of one protocol in the test
// prefix, and puts the previous command back when the test ends.
class ProtocolRecording {
 public:
  ProtocolRecording(const std::string& protocol, const std::string& command)
      : keyPath_(protocol + "\\shell\\open\\command") {
    const CRegistryKey key = CRegistryKey::Create(HKEY_CLASSES_ROOT, keyPath_.c_str());
    if (!key) return;
    char previous[1024] = {};
    DWORD size = sizeof previous;
    DWORD type = 0;
    hadPrevious_ = RegQueryValueExA(key.Get(), nullptr, nullptr, &type, reinterpret_cast<BYTE*>(previous),
                                    &size) == ERROR_SUCCESS &&
                   type == REG_SZ;
    if (hadPrevious_) previous_ = previous;
    registered_ =
        RegSetValueExA(key.Get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                       static_cast<DWORD>(command.size() + 1)) == ERROR_SUCCESS;
  }
  ~ProtocolRecording() {
    if (!registered_) return;
    const CRegistryKey key = CRegistryKey::Open(HKEY_CLASSES_ROOT, keyPath_.c_str(), KEY_WRITE);
    if (!key) return;
    if (hadPrevious_)
      RegSetValueExA(key.Get(), nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(previous_.c_str()),
                     static_cast<DWORD>(previous_.size() + 1));
    else
      RegDeleteValueA(key.Get(), nullptr);
  }
  ProtocolRecording(const ProtocolRecording&) = delete;
  ProtocolRecording& operator=(const ProtocolRecording&) = delete;

  bool Registered() const { return registered_; }

 private:
  std::string keyPath_;
  bool registered_ = false;
  bool hadPrevious_ = false;
  std::string previous_;
};

class ShellOpenRecorder {
 public:
  static constexpr DWORD kShellTimeoutMs = 15000;

  ShellOpenRecorder() {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    recordFile_ = std::string(temp) + "halcyra-e2e-shell-open.txt";
    DeleteFileA(recordFile_.c_str());
  }
  ~ShellOpenRecorder() { DeleteFileA(recordFile_.c_str()); }
  ShellOpenRecorder(const ShellOpenRecorder&) = delete;
  ShellOpenRecorder& operator=(const ShellOpenRecorder&) = delete;

  // False when a protocol could not be taken over.
  [[nodiscard]] bool Register() {
    const std::string command =
        "\"" + FolderOfThisProgram() + "protocol_recorder.exe\" \"" + recordFile_ + "\" \"%1\"";
    for (const char* protocol : {"mailto", "http", "https"}) {
      recordings_.push_back(std::make_unique<ProtocolRecording>(protocol, command));
      if (!recordings_.back()->Registered()) return false;
    }
    return true;
  }

  // The address the shell handed to the recorder, or empty after the
  // timeout; the record is taken, so that the next one can be awaited.
  std::string RecordedAddress() const {
    const bool recorded =
        WaitUntil([this] { return GetFileAttributesA(recordFile_.c_str()) != INVALID_FILE_ATTRIBUTES; },
                  kShellTimeoutMs);
    if (!recorded) return {};
    std::string address;
    {
      std::ifstream file(recordFile_, std::ios::binary);
      std::ostringstream text;
      text << file.rdbuf();
      address = text.str();
    }
    DeleteFileA(recordFile_.c_str());
    return address;
  }

 private:
  std::string recordFile_;
  std::vector<std::unique_ptr<ProtocolRecording>> recordings_;
};
