#pragma once

#include <windows.h>

#include <mmsystem.h>

#include <array>
#include <cstdint>
#include <vector>

#include "CueStream.h"

// The system's waveform audio, for mono 16-bit samples at kSampleRate, one
// sound at a time. While open it streams without a break: a few short
// blocks stay queued, each refilled from the cue stream when the device hands
// it back, silence where nothing sounds. So the device runs before the first
// cue, and a cue starts, follows another and stops along its own fades; the
// device is reset only while all it holds is silence, so that a cue then
// starts at once. Owns the device and the message-only window that hears the
// device hand blocks back, and closes both when it goes. The audio library
// is not one of the system's known libraries, so it is loaded from the
// system folder only, the first time a device is asked for; without it there
// is no device. Every failure is quiet: a device that
// cannot be opened or that fails later plays nothing.
class CWaveOutput {
 public:
  CWaveOutput() = default;
  ~CWaveOutput();
  CWaveOutput(const CWaveOutput&) = delete;
  CWaveOutput& operator=(const CWaveOutput&) = delete;

  // Opens the default device unless it is open, and starts it on silence;
  // false when there is none that takes the format. The first opening in a
  // process loads the system's audio driver, which takes a while; later
  // ones are quick.
  [[nodiscard]] bool Open();
  // What sounds fades out, and the device closes once the fade has played.
  void Close();
  // Whether the system has an output device, asked without opening one.
  [[nodiscard]] static bool DeviceExists();

  // pcm plays next, after what sounds has faded out, and by the end of its
  // phase of phaseMs when it fills one (0: it plays to its end); the device
  // opened for it when it is closed.
  void Play(std::vector<int16_t> pcm, uint32_t phaseMs = 0);
  // What sounds fades out; the device stays open.
  void Stop();

 private:
  struct Block {
    std::vector<int16_t> samples;
    WAVEHDR header = {};
    bool prepared = false;
    // Handed to the device and not yet handed back.
    bool queued = false;
    // The stream's clock just after its last sample.
    uint64_t end = 0;
  };

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // A block the device has played: filled again and queued, or, once a close
  // asked for has nothing left to play, the device closes.
  void OnBlockDone(HWAVEOUT device, const WAVEHDR* header);
  // Queues free blocks until kQueued are, the first of silence when the
  // device has run dry, so that it starts again before the sound does.
  void TopUp();
  // Queues blocks from the stream until kQueued are.
  void FillQueue();
  [[nodiscard]] std::size_t QueuedBlocks() const;
  // The sample of the stream's clock the device has played up to, at least.
  [[nodiscard]] uint64_t Played() const;
  // Drops what the device holds, which the stream has taken back, and
  // queues again from the stream.
  void Restart();
  // Queues one more free block at once, when there is one: what the stream
  // is to play next follows what is queued even while the program is busy.
  void QueueOneMore();
  void Queue(Block& block, bool fromStream);
  [[nodiscard]] Block* FreeBlock();
  // Waits, a little at most, until what is queued has played and what
  // sounds has faded out.
  void PlayOut();
  void CloseNow();

  HWND window_ = nullptr;
  HWAVEOUT device_ = nullptr;
  // kQueued of them stay queued, the rest are spare.
  std::array<Block, 8> blocks_;
  CCueStream stream_;
  bool closing_ = false;
  // The stream's clock at the end of the last block the device handed back,
  // or where it went on from when it opened or was last reset.
  uint64_t played_ = 0;
  // Whether the device has handed back a block since it opened.
  bool playedABlock_ = false;
  // Blocks of silence queued since the stream last sounded.
  std::size_t silentBlocks_ = 0;
};
