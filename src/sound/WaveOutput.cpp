#include "WaveOutput.h"

#include <algorithm>

#include "SoundFormat.h"
#include "SystemLibrary.h"

namespace {

constexpr char kWindowClassName[] = "HalcyraWaveOutputCls";
// Each block is this long, and this many stay queued: the device runs 120 ms
// ahead, which is how late a fade begins. A cue that comes while all the
// device holds is silence starts at once instead, after a reset. Less lets
// the device run dry now and then under Wine, whose blocks come back late.
constexpr uint32_t kBlockMs = 20;
constexpr std::size_t kQueued = 6;
// How long the device may take at most to play out what is queued when the
// output goes.
constexpr DWORD kPlayOutMs = 200;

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

HINSTANCE ProgramInstance() { return GetModuleHandleA(nullptr); }

bool RegisterWindowClass(WNDPROC windowProc) {
  WNDCLASSEXA windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.hInstance = ProgramInstance();
  windowClass.lpszClassName = kWindowClassName;
  WNDCLASSEXA registered = windowClass;
  if (GetClassInfoExA(ProgramInstance(), kWindowClassName, &registered)) return true;
  windowClass.lpfnWndProc = windowProc;
  return RegisterClassExA(&windowClass) != 0;
}

}  // namespace

CWaveOutput::~CWaveOutput() {
  Stop();
  PlayOut();
  CloseNow();
}

bool CWaveOutput::DeviceExists() { return Api().IsComplete() && Api().getNumDevs() > 0; }

bool CWaveOutput::Open() {
  closing_ = false;
  if (device_ != nullptr) return true;
  if (!Api().IsComplete() || !RegisterWindowClass(&WindowProc)) return false;
  // Message-only: it only hears the device. The output is set on it after
  // creation, so no message from elsewhere hands it a pointer.
  window_ = CreateWindowExA(0, kWindowClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, ProgramInstance(),
                            nullptr);
  if (window_ == nullptr) return false;
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  WAVEFORMATEX format = {};
  format.wFormatTag = WAVE_FORMAT_PCM;
  format.nChannels = 1;
  format.nSamplesPerSec = kSampleRate;
  format.wBitsPerSample = 16;
  format.nBlockAlign = static_cast<WORD>(format.nChannels * format.wBitsPerSample / 8);
  format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
  HWAVEOUT device = nullptr;
  if (Api().open(&device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(window_), 0, CALLBACK_WINDOW) !=
      MMSYSERR_NOERROR) {
    CloseNow();
    return false;
  }
  device_ = device;
  played_ = stream_.Rendered();
  playedABlock_ = false;
  silentBlocks_ = 0;
  // Started on silence, so that the device runs when the first cue comes.
  TopUp();
  return true;
}

void CWaveOutput::Close() {
  if (device_ == nullptr) return;
  Stop();
  closing_ = true;
}

void CWaveOutput::Play(std::vector<int16_t> pcm, uint32_t phaseMs) {
  if (pcm.empty() || !Open()) return;
  if (stream_.Play(std::move(pcm), Played(), phaseMs)) Restart();
}

void CWaveOutput::Stop() {
  const bool sounding = stream_.Sounding();
  stream_.Stop();
  if (sounding && device_ != nullptr) QueueOneMore();
}

uint64_t CWaveOutput::Played() const {
  // A block the device is done with has played, though the message that
  // says so may still wait; the device's own position counts what it was
  // handed rather than what it has played.
  uint64_t played = played_;
  for (const Block& block : blocks_)
    if (block.queued && (block.header.dwFlags & WHDR_DONE) != 0) played = std::max(played, block.end);
  return played;
}

void CWaveOutput::Restart() {
  // The device holds only what the stream took back: it drops it, and goes
  // on from where it plays now with what the stream renders from there.
  Api().reset(device_);
  for (Block& block : blocks_) block.queued = false;
  played_ = stream_.Rendered();
  silentBlocks_ = 0;
  // Started again on silence, as when it ran dry: the first few
  // milliseconds it plays after a reset can be lost, more of them while it
  // has not yet played a block since it opened.
  if (!playedABlock_)
    if (Block* block = FreeBlock()) Queue(*block, false);
  TopUp();
}

LRESULT CALLBACK CWaveOutput::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == MM_WOM_DONE) {
    auto* output = reinterpret_cast<CWaveOutput*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (output != nullptr)
      output->OnBlockDone(reinterpret_cast<HWAVEOUT>(wParam), reinterpret_cast<const WAVEHDR*>(lParam));
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void CWaveOutput::OnBlockDone(HWAVEOUT device, const WAVEHDR* header) {
  // Only this device's own blocks are taken; one handed back by a reset, or
  // before a close, is played already.
  if (device == nullptr || device != device_) return;
  for (Block& block : blocks_) {
    // A block dropped by a reset and queued again since is still the
    // device's, though its first handing back comes only now.
    if (&block.header != header || !block.queued || (block.header.dwFlags & WHDR_DONE) == 0) continue;
    block.queued = false;
    played_ = std::max(played_, block.end);
    playedABlock_ = true;
    if (closing_ && silentBlocks_ >= blocks_.size()) {
      CloseNow();
      return;
    }
    TopUp();
    return;
  }
}

CWaveOutput::Block* CWaveOutput::FreeBlock() {
  for (Block& block : blocks_)
    if (!block.queued) return &block;
  return nullptr;
}

void CWaveOutput::TopUp() {
  if (QueuedBlocks() == 0)
    if (Block* block = FreeBlock()) Queue(*block, false);
  FillQueue();
}

std::size_t CWaveOutput::QueuedBlocks() const {
  std::size_t queued = 0;
  for (const Block& block : blocks_) queued += block.queued ? 1 : 0;
  return queued;
}

void CWaveOutput::FillQueue() {
  for (std::size_t queued = QueuedBlocks(); queued < kQueued; ++queued) {
    Block* block = FreeBlock();
    if (block == nullptr) return;
    Queue(*block, true);
  }
}

void CWaveOutput::QueueOneMore() {
  if (Block* block = FreeBlock()) Queue(*block, true);
}

void CWaveOutput::Queue(Block& block, bool fromStream) {
  if (block.prepared) Api().unprepareHeader(device_, &block.header, sizeof block.header);
  block.prepared = false;
  const bool sounding = fromStream && stream_.Sounding();
  block.samples.assign(SamplesIn(kBlockMs), 0);
  if (fromStream)
    stream_.Render(block.samples.data(), block.samples.size());
  else
    stream_.Skip(block.samples.size());
  block.end = stream_.Rendered();
  silentBlocks_ = sounding ? 0 : silentBlocks_ + 1;
  block.header = {};
  block.header.lpData = reinterpret_cast<LPSTR>(block.samples.data());
  block.header.dwBufferLength = static_cast<DWORD>(block.samples.size() * sizeof(int16_t));
  if (Api().prepareHeader(device_, &block.header, sizeof block.header) != MMSYSERR_NOERROR) return;
  block.prepared = true;
  // A device that fails now plays nothing more.
  block.queued = Api().write(device_, &block.header, sizeof block.header) == MMSYSERR_NOERROR;
}

void CWaveOutput::PlayOut() {
  if (device_ == nullptr) return;
  // No messages are handled meanwhile: the blocks' own flags say when the
  // device is done with them.
  const ULONGLONG deadline = GetTickCount64() + kPlayOutMs;
  while (GetTickCount64() < deadline) {
    bool playing = false;
    for (Block& block : blocks_) {
      if (block.queued && (block.header.dwFlags & WHDR_DONE) != 0) block.queued = false;
      if (!block.queued && stream_.Sounding()) Queue(block, true);
      playing = playing || block.queued;
    }
    if (!playing) return;
    Sleep(kBlockMs / 2);
  }
}

void CWaveOutput::CloseNow() {
  if (device_ != nullptr) {
    // Only silence is left queued, or the program ends.
    Api().reset(device_);
    for (Block& block : blocks_) {
      if (block.prepared) Api().unprepareHeader(device_, &block.header, sizeof block.header);
      block.prepared = false;
      block.queued = false;
    }
    Api().close(device_);
    device_ = nullptr;
  }
  if (window_ != nullptr) DestroyWindow(window_);
  window_ = nullptr;
  closing_ = false;
}
