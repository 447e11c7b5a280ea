#include "WaveOutput.h"

#include "SoundFormat.h"
#include "SystemLibrary.h"

namespace {

// The functions of the audio library that the output calls.
struct WaveApi {
  WaveApi()
      : library(L"winmm.dll"),
        getNumDevs(library.Find<decltype(&waveOutGetNumDevs)>("waveOutGetNumDevs")),
        open(library.Find<decltype(&waveOutOpen)>("waveOutOpen")),
        close(library.Find<decltype(&waveOutClose)>("waveOutClose")),
        prepareHeader(library.Find<decltype(&waveOutPrepareHeader)>("waveOutPrepareHeader")),
        unprepareHeader(library.Find<decltype(&waveOutUnprepareHeader)>("waveOutUnprepareHeader")),
        write(library.Find<decltype(&waveOutWrite)>("waveOutWrite")),
        reset(library.Find<decltype(&waveOutReset)>("waveOutReset")) {}

  [[nodiscard]] bool IsComplete() const {
    return getNumDevs != nullptr && open != nullptr && close != nullptr && prepareHeader != nullptr &&
           unprepareHeader != nullptr && write != nullptr && reset != nullptr;
  }

  fw::CSystemLibrary library;
  decltype(&waveOutGetNumDevs) getNumDevs;
  decltype(&waveOutOpen) open;
  decltype(&waveOutClose) close;
  decltype(&waveOutPrepareHeader) prepareHeader;
  decltype(&waveOutUnprepareHeader) unprepareHeader;
  decltype(&waveOutWrite) write;
  decltype(&waveOutReset) reset;
};

// Loaded once, when first needed, and kept for the rest of the run.
const WaveApi& Api() {
  static const WaveApi api;
  return api;
}

}  // namespace

bool CWaveOutput::DeviceExists() { return Api().IsComplete() && Api().getNumDevs() > 0; }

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
  if (!Api().IsComplete()) return false;
  HWAVEOUT device = nullptr;
  if (Api().open(&device, WAVE_MAPPER, &format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) return false;
  device_ = device;
  return true;
}

void CWaveOutput::Close() {
  if (device_ == nullptr) return;
  Stop();
  Api().close(device_);
  device_ = nullptr;
}

void CWaveOutput::Play(std::vector<int16_t> pcm) {
  Stop();
  if (pcm.empty() || !Open()) return;
  playing_ = std::move(pcm);
  header_ = {};
  header_.lpData = reinterpret_cast<LPSTR>(playing_.data());
  header_.dwBufferLength = static_cast<DWORD>(playing_.size() * sizeof(int16_t));
  if (Api().prepareHeader(device_, &header_, sizeof header_) != MMSYSERR_NOERROR) return;
  headerPrepared_ = true;
  // A device that fails now plays nothing; the next cue tries again.
  if (Api().write(device_, &header_, sizeof header_) != MMSYSERR_NOERROR) Stop();
}

void CWaveOutput::Stop() {
  if (device_ == nullptr) return;
  // The reset marks every buffer done, so it can be released at once.
  Api().reset(device_);
  if (headerPrepared_) Api().unprepareHeader(device_, &header_, sizeof header_);
  headerPrepared_ = false;
}
