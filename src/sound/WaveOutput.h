#pragma once

#include <windows.h>

#include <mmsystem.h>

#include <cstdint>
#include <vector>

// The system's waveform audio, for mono 16-bit samples at kSampleRate, one
// sound at a time. Owns the device while it is open and closes it when it
// goes. The audio library is not one of the system's known libraries, so it
// is loaded from the system folder only, the first time a device is asked
// for; without it there is no device. Every failure is quiet: a device that
// cannot be opened or that fails later plays nothing.
class CWaveOutput {
 public:
  CWaveOutput() = default;
  ~CWaveOutput() { Close(); }
  CWaveOutput(const CWaveOutput&) = delete;
  CWaveOutput& operator=(const CWaveOutput&) = delete;

  // Opens the default device unless it is open; false when there is none
  // that takes the format. The first opening in a process loads the
  // system's audio driver, which takes a while; later ones are quick.
  [[nodiscard]] bool Open();
  void Close();
  // Whether the system has an output device, asked without opening one.
  [[nodiscard]] static bool DeviceExists();

  // What plays stops at once, and pcm plays instead, the device opened for
  // it when it is closed.
  void Play(std::vector<int16_t> pcm);
  // What plays stops at once; the device stays open.
  void Stop();

 private:
  HWAVEOUT device_ = nullptr;
  // The one sound handed to the device, kept until it has let go of it.
  std::vector<int16_t> playing_;
  WAVEHDR header_ = {};
  bool headerPrepared_ = false;
};
