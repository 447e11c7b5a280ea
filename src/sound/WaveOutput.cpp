#include "WaveOutput.h"

#include "SoundFormat.h"

bool CWaveOutput::DeviceExists() { return waveOutGetNumDevs() > 0; }

bool CWaveOutput::Open() {
  if (device_ != nullptr) return true;
  WAVEFORMATEX format = {};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 1;
  format.nSamplesPerSec = kSampleRate;
  format.wBitsPerSample = 16;
  format.nBlockAlign = static_cast<WORD>(format.nChannels * format.wBitsPerSample / 8);
  format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
  // No callback: a sound is handed over whole, and the next one replaces it
  // after a reset, which returns the buffer at once.
  HWAVEOUT device = nullptr;
  if (waveOutOpen(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) return false;
  device_ = device;
  return true;
}

void CWaveOutput::Close() {
  if (device_ == nullptr) return;
  Stop();
  waveOutClose(device_);
  device_ = nullptr;
}

void CWaveOutput::Play(std::vector<int16_t> pcm) {
  Stop();
  if (pcm.empty() || !Open()) return;
  playing_ = std::move(pcm);
  header_ = {};
  header_.lpData = reinterpret_cast<LPSTR>(playing_.data());
  header_.dwBufferLength = static_cast<DWORD>(playing_.size() * sizeof(int16_t));
  if (waveOutPrepareHeader(device_, &header_, sizeof header_) != MMSYSERR_NOERROR) return;
  headerPrepared_ = true;
  // A device that fails now plays nothing; the next cue tries again.
  if (waveOutWrite(device_, &header_, sizeof header_) != MMSYSERR_NOERROR) Stop();
}

void CWaveOutput::Stop() {
  if (device_ == nullptr) return;
  // The reset marks every buffer done, so it can be released at once.
  waveOutReset(device_);
  if (headerPrepared_) waveOutUnprepareHeader(device_, &header_, sizeof header_);
  headerPrepared_ = false;
}
