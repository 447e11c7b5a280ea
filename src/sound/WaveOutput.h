#pragma once

#include <windows.h>

#include <mmsystem.h>

#include <cstdint>
#include <vector>

// The system's waveform audio, opened for mono 16-bit samples at kSampleRate
// and playing one sound at a time. Owns the device and gives it back when it
// goes. Every failure is quiet: a device that cannot be opened or that fails
// later plays nothing.
class CWaveOutput {
 public:
  CWaveOutput() = default;
  ~CWaveOutput() { Close(); }
  CWaveOutput(const CWaveOutput&) = delete;
  CWaveOutput& operator=(const CWaveOutput&) = delete;

  // Opens the default device unless it is open; false when there is none
  // that takes the format.
  [[nodiscard]] bool Open();
  void Close();
  [[nodiscard]] bool IsOpen() const { return device_ != nullptr; }

  // What plays stops at once, and pcm plays instead. Nothing while closed.
  void Play(std::vector<int16_t> pcm);
  // What plays stops at once.
  void Stop();

 private:
  void ReleaseHeader();

  HWAVEOUT device_ = nullptr;
  // The one sound handed to the device, kept until it has let go of it.
  std::vector<int16_t> playing_;
  WAVEHDR header_ = {};
  bool headerPrepared_ = false;
};
