// The breath cues as the program plays them, recorded under Wine. The script
// beside this file starts a private PulseAudio with a null sink and records
// its monitor while this program, in "play" mode, runs the real application
// object with a shipped pacer: each style in turn at one volume, restarts in
// each phase, a change of shape and then of style, then a lock and the
// user's pauses during a tone, a sleeping display during the bells, and
// Preferences' Test cancelled. It writes when each phase began and when the
// program was to be silent, on the system clock the recording is timed by.
// In "check" mode it finds each cue in the recording and holds it against
// the pacer's phase changes, looks for clicks at the turns and where the
// sound stops, and measures each style's loudness. In "silent" mode, run
// with no sound server, the pacer must play on with no device and no
// message.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "HalcyraApp.h"
#include "MainFrame.h"
#include "SoundAnalysis.h"
#include "SystemSends.h"
#include "TestWindows.h"

namespace {

// The pacer breathes at 12 a minute, half in: each phase lasts 2.5 s, and
// the holds 750 ms where there are any.
constexpr int kRate = 1200;
constexpr int kHoldMs = 750;
constexpr DWORD kStyleMs = 9000;
// Every style sounds at this volume, half of the slider, while its loudness
// is measured; the journeys after that play at the top volume, where a click
// stands out furthest above what the sound server itself adds.
constexpr int kVolume = 50;
// How late a cue's onset may come after its phase change, and how early it
// may seem to come; how soon after the pacer goes out of sight the sound must
// have faded out (the fade follows what the output keeps queued, 120 ms).
constexpr double kOnsetLatencyMs = 60.0;
constexpr double kOnsetEarlyMs = 60.0;
constexpr double kStopWithinMs = 200.0;
// A click's third difference against the tone's level: a pure tone's stays
// under 1 % here.
constexpr double kClickShare = 0.015;
// How far the styles' loudness may lie apart at one volume.
constexpr double kLoudnessToleranceDb = 1.5;
constexpr uint32_t kRecordingRate = 16000;
constexpr double kOwnInhaleHz = 880.0;
constexpr double kOwnExhaleHz = 330.0;

// Nanoseconds since 1970 on the system clock, the one the script reads too.
int64_t UnixNanoseconds() {
  FILETIME now = {};
  GetSystemTimePreciseAsFileTime(&now);
  const auto ticks = static_cast<int64_t>(ULARGE_INTEGER{{now.dwLowDateTime, now.dwHighDateTime}}.QuadPart);
  constexpr int64_t kTicksFrom1601To1970 = 116444736000000000;
  return (ticks - kTicksFrom1601To1970) * 100;
}

// Notes each phase change, then hands it on to the application as the pacer
// window would.
class PhaseLog : public CAnimWndListener {
 public:
  PhaseLog(std::ofstream& log, CAnimWndListener& next) : log_(log), next_(next) {}
  void OnPhaseChanged(PhaseState entered) override {
    log_ << "phase " << UnixNanoseconds() << ' ' << static_cast<int>(entered) << '\n';
    next_.OnPhaseChanged(entered);
  }

 private:
  std::ofstream& log_;
  CAnimWndListener& next_;
};

void RunFor(DWORD milliseconds) {
  const ULONGLONG end = GetTickCount64() + milliseconds;
  while (GetTickCount64() < end) DispatchMessagesForAWhile(10);
}

// A mono 16-bit WAV file of a sine with faded ends.
void WriteSine(const std::string& path, double hz) {
  constexpr uint32_t rate = 22050;
  std::vector<int16_t> samples(rate * 2 / 5);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const auto at = static_cast<double>(i);
    const double fade = std::min({1.0, at / 200.0, (static_cast<double>(samples.size()) - at) / 200.0});
    samples[i] = static_cast<int16_t>(20000 * fade * std::sin(2 * std::numbers::pi * hz * at / rate));
  }
  std::ofstream file(path, std::ios::binary);
  const auto put32 = [&file](uint32_t value) { file.write(reinterpret_cast<const char*>(&value), 4); };
  const auto put16 = [&file](uint16_t value) { file.write(reinterpret_cast<const char*>(&value), 2); };
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  file.write("RIFF", 4);
  put32(36 + dataBytes);
  file.write("WAVEfmt ", 8);
  put32(16);
  put16(1);
  put16(1);
  put32(rate);
  put32(rate * 2);
  put16(2);
  put16(16);
  file.write("data", 4);
  put32(dataBytes);
  file.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

struct Player {
  explicit Player(const std::string& pacersFolder) {
    app.pacersFolder = pacersFolder;
    app.pacerPath = pacersFolder + "\\long blue bar.aad";
    app.bpm = kRate;
    app.SetPattern({500, 500, kHoldMs, kHoldMs});
  }

  void Choose(SoundStyle style, const std::string& folder) {
    app.PreferencesPart().preferences.sound = {style, volume, folder + "\\inhale.wav",
                                               folder + "\\exhale.wav"};
    app.PreferencesPart().ApplyPreferences();
  }

  int volume = kVolume;

  CHalcyraApp app;
};

// Runs until the pacer window's own state is the one given, then for
// afterMs more.
void RunUntilPhase(const CHalcyraApp& app, PhaseState state, DWORD afterMs) {
  const ULONGLONG end = GetTickCount64() + 15000;
  while (app.pacer.Window().Phase() != state && GetTickCount64() < end) DispatchMessagesForAWhile(5);
  RunFor(afterMs);
}

int Play(const std::string& logPath, const std::string& pacersFolder, const std::string& ownFolder) {
  WriteSine(ownFolder + "\\inhale.wav", kOwnInhaleHz);
  WriteSine(ownFolder + "\\exhale.wav", kOwnExhaleHz);
  std::ofstream log(logPath);
  Player player(pacersFolder);
  CHalcyraApp& app = player.app;
  if (!app.CreateMainFrame()) return 1;
  const HWND frame = app.MainWnd()->GetSafeHwnd();
  PhaseLog phases(log, app);
  app.pacer.Window().SetListener(&phases);
  const auto segment = [&](const char* name, SoundStyle style) {
    player.Choose(style, ownFolder);
    log << "segment " << name << ' ' << UnixNanoseconds() << '\n';
    app.StartPacer();
  };
  const auto endSegment = [&] {
    app.StopPacer();
    log << "end " << UnixNanoseconds() << '\n';
    RunFor(500);
  };
  const auto silentFor = [&](DWORD milliseconds, const std::function<void()>& silence,
                             const std::function<void()>& sound) {
    log << "silent " << UnixNanoseconds();
    silence();
    RunFor(milliseconds);
    log << ' ' << UnixNanoseconds() << '\n';
    sound();
  };
  // Each style at one volume, for as long as two breaths' cues, with no
  // holds: each cue follows the one before at once.
  app.SetPattern({500, 500, 0, 0});
  for (const auto& [name, style] :
       {std::pair{"bells", SoundStyle::kBells}, std::pair{"tone", SoundStyle::kTone},
        std::pair{"own", SoundStyle::kOwn}}) {
    segment(name, style);
    RunFor(kStyleMs);
    endSegment();
  }
  app.SetPattern({500, 500, kHoldMs, kHoldMs});
  player.volume = SoundChoice::kLoudest;
  // A restart (a Preview) in mid-inhale, in the hold after it, in mid-exhale
  // and in the hold after it: every inhale and exhale the frames show sounds.
  segment("restarts", SoundStyle::kTone);
  RunFor(1000);
  app.RestartPacer();
  RunUntilPhase(app, PhaseState::kHoldAfterInhale, 300);
  app.RestartPacer();
  RunUntilPhase(app, PhaseState::kHoldAfterInhale, 0);
  RunUntilPhase(app, PhaseState::kExhale, 1000);
  app.RestartPacer();
  RunUntilPhase(app, PhaseState::kHoldAfterInhale, 0);
  RunUntilPhase(app, PhaseState::kHoldAfterExhale, 300);
  app.RestartPacer();
  RunUntilPhase(app, PhaseState::kExhale, 2000);
  endSegment();
  // Another shape, and then the tone chosen: the cues go on at once.
  segment("shape-then-tone", SoundStyle::kBells);
  RunFor(1500);
  log << "pacer " << UnixNanoseconds() << '\n';
  app.TakeChosenPacer(pacersFolder + "\\teal circle.aad", ownFolder + "\\teal circle.ini");
  player.Choose(SoundStyle::kTone, ownFolder);
  RunFor(8000);
  endSegment();
  // Locked in mid-inhale: the tone fades out at once, nothing sounds while
  // locked, and the cues go on from the next phase change after the unlock.
  segment("locked", SoundStyle::kTone);
  RunFor(1500);
  silentFor(
      4000, [&] { SendMessageA(frame, WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, 1); },
      [&] { SendMessageA(frame, WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, 1); });
  // Long enough for the exhale and the whole inhale after it to sound.
  RunFor(8000);
  endSegment();
  // The user's pause in mid-phase, three times over, silences the tone at
  // once, before its fade out ends; each Resume goes on within that phase,
  // and the cues with the next phase change.
  segment("paused", SoundStyle::kTone);
  for (const DWORD before : {1500u, 1200u, 1900u}) {
    RunFor(before);
    silentFor(
        1000, [&] { app.PauseAndSessionPart().PausePacer(); },
        [&] { app.PauseAndSessionPart().ResumePacer(); });
  }
  RunFor(7000);
  endSegment();
  // A display that sleeps pauses the pacer as the lock does.
  segment("asleep", SoundStyle::kBells);
  RunFor(4000);
  silentFor(
      4000, [&] { SendDisplayState(frame, GUID_CONSOLE_DISPLAY_STATE, sizeof(DWORD), PowerMonitorOff); },
      [&] { SendDisplayState(frame, GUID_CONSOLE_DISPLAY_STATE, sizeof(DWORD), PowerMonitorOn); });
  RunFor(5000);
  endSegment();
  // Preferences' Test, cancelled while its tone sounds: the program's own
  // cue, logged as an inhale, then silence from the Cancel.
  player.Choose(SoundStyle::kOff, ownFolder);
  log << "segment cancel " << UnixNanoseconds() << '\n';
  log << "phase " << UnixNanoseconds() << ' ' << static_cast<int>(PhaseState::kInhale) << '\n';
  if (!app.PreferencesPart().sound.Test({SoundStyle::kTone, player.volume, "", ""})) return 1;
  RunFor(1000);
  silentFor(
      2000, [&] { app.PreferencesPart().sound.EndTest(); }, [] {});
  log << "end " << UnixNanoseconds() << '\n';
  DestroyWindow(frame);
  DispatchWaitingMessages();
  return 0;
}

// Any dialog box of this thread: the program shows none for a missing device.
bool ADialogIsOpen() {
  bool found = false;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM context) -> BOOL {
        char className[16] = {};
        GetClassNameA(window, className, sizeof className);
        if (std::string(className) != "#32770") return TRUE;
        *reinterpret_cast<bool*>(context) = true;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// Counts the phase changes while a style that sounds is chosen and no
// device is there.
class PhaseCount : public CAnimWndListener {
 public:
  explicit PhaseCount(CAnimWndListener& next) : next_(next) {}
  void OnPhaseChanged(PhaseState entered) override {
    ++changes;
    next_.OnPhaseChanged(entered);
  }
  int changes = 0;

 private:
  CAnimWndListener& next_;
};

int PlayWithoutDevice(const std::string& pacersFolder, const std::string& ownFolder) {
  Player player(pacersFolder);
  CHalcyraApp& app = player.app;
  PhaseCount count(app);
  app.pacer.Window().SetListener(&count);
  player.Choose(SoundStyle::kBells, ownFolder);
  app.StartPacer();
  RunFor(7000);
  const bool device = app.PreferencesPart().sound.DeviceAvailable();
  const bool dialog = ADialogIsOpen();
  const bool playing = app.pacer.Playing();
  app.StopPacer();
  std::printf("without a sound server: %d phase changes in 7 s, pacer playing %s, device %s, dialog %s\n",
              count.changes, playing ? "yes" : "no", device ? "available" : "none",
              dialog ? "shown" : "none");
  // 3.25 s a phase: the start, and at least one change after it.
  return count.changes >= 2 && playing && !device && !dialog ? 0 : 1;
}

struct Change {
  double at;  // seconds from the recording's first sample
  PhaseState entered;
};

struct Segment {
  std::string name;
  double start = 0.0;
  double end = 0.0;
  std::vector<Change> changes;
  std::vector<std::pair<double, double>> silences;
};

std::vector<float> ReadRecording(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<float> samples;
  int16_t sample = 0;
  while (file.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample / 32768.0f);
  return samples;
}

std::vector<Segment> ReadLog(const std::string& path, int64_t recordingStart) {
  const auto seconds = [recordingStart](int64_t ns) {
    return static_cast<double>(ns - recordingStart) / 1e9;
  };
  std::ifstream file(path);
  std::vector<Segment> segments;
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "segment") {
      Segment segment;
      int64_t at = 0;
      words >> segment.name >> at;
      segment.start = seconds(at);
      segments.push_back(segment);
    } else if (segments.empty()) {
      continue;
    } else if (word == "phase") {
      int64_t at = 0;
      int phase = 0;
      words >> at >> phase;
      segments.back().changes.push_back({seconds(at), static_cast<PhaseState>(phase)});
    } else if (word == "pacer") {
      // Another pacer: a new breath, whose first phase is a new one.
      int64_t at = 0;
      words >> at;
      segments.back().changes.push_back({seconds(at), PhaseState::kIdle});
    } else if (word == "silent") {
      int64_t from = 0;
      int64_t to = 0;
      words >> from >> to;
      segments.back().silences.emplace_back(seconds(from), seconds(to));
    } else if (word == "end") {
      int64_t at = 0;
      words >> at;
      segments.back().end = seconds(at);
    }
  }
  return segments;
}

std::size_t SampleAt(double seconds) {
  return seconds <= 0.0 ? 0 : static_cast<std::size_t>(seconds * kRecordingRate);
}

// The worst third difference in samples[begin, end) against level.
double ClickShare(const std::vector<float>& samples, double from, double to, float level) {
  return sound_analysis::WorstThirdDifference(samples, SampleAt(from), SampleAt(to)) / level;
}

// The loudness of a style: the RMS of its cues while they sound, in dBFS.
struct Loudness {
  double energy = 0.0;
  std::size_t count = 0;
  void Add(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    const double rms = sound_analysis::Rms(samples, from, to);
    energy += rms * rms * static_cast<double>(to - from);
    count += to - from;
  }
  [[nodiscard]] double Dbfs() const {
    return count == 0 ? -999.0 : 10.0 * std::log10(energy / static_cast<double>(count));
  }
};

bool IsToneSegment(const std::string& name) {
  return name == "tone" || name == "restarts" || name == "locked" || name == "paused" || name == "cancel";
}

int Check(const std::string& logPath, const std::string& recordingPath, int64_t recordingStart) {
  const std::vector<float> samples = ReadRecording(recordingPath);
  const std::vector<Segment> segments = ReadLog(logPath, recordingStart);
  constexpr float kThreshold = 0.02f;
  const std::vector<std::size_t> onsets = sound_analysis::Onsets(samples, 80, kThreshold, 4);
  std::vector<double> onsetSeconds;
  for (const std::size_t onset : onsets) onsetSeconds.push_back(static_cast<double>(onset) / kRecordingRate);
  int faults = 0;
  std::map<std::string, Loudness> loudness;
  std::printf("| segment | cue | phase change (s) | onset (s) | onset - change (ms) | pitch (Hz) |\n");
  std::printf("|---|---|---|---|---|---|\n");
  for (const Segment& segment : segments) {
    std::map<PhaseState, std::vector<double>> pitches;
    std::vector<bool> onsetMatched(onsetSeconds.size(), false);
    std::optional<PhaseState> previous;
    std::optional<PhaseState> lastCue;
    std::vector<double> lateness;
    for (std::size_t c = 0; c < segment.changes.size(); ++c) {
      const Change& change = segment.changes[c];
      // A restart reports the phase its frames go on with: no new cue.
      const bool goesOn = previous == change.entered;
      previous = change.entered;
      if (change.entered == PhaseState::kIdle) lastCue.reset();
      if (goesOn || (change.entered != PhaseState::kInhale && change.entered != PhaseState::kExhale))
        continue;
      // The frames show an inhale between two exhales, and the other way
      // round: one that went unreported would sound no cue.
      if (lastCue == change.entered) {
        std::printf("| %s | %s again | %.3f | unreported turn | - | - |\n", segment.name.c_str(),
                    change.entered == PhaseState::kInhale ? "inhale" : "exhale", change.at - segment.start);
        ++faults;
      }
      lastCue = change.entered;
      bool silenced = false;
      for (const auto& [from, to] : segment.silences)
        silenced = silenced || (change.at >= from && change.at <= to);
      if (silenced) continue;
      const char* cue = change.entered == PhaseState::kInhale ? "inhale" : "exhale";
      // The first onset from a little before the change on.
      std::size_t nearest = 0;
      while (nearest < onsetSeconds.size() && onsetSeconds[nearest] < change.at - kOnsetEarlyMs / 1000.0)
        ++nearest;
      const double lateMs =
          nearest < onsetSeconds.size() ? (onsetSeconds[nearest] - change.at) * 1000.0 : 1e9;
      const bool onTime = lateMs >= -kOnsetEarlyMs && lateMs <= kOnsetLatencyMs;
      const double soundFrom = onTime ? onsetSeconds[nearest] + 0.02 : 0.0;
      const bool sounds = onTime && sound_analysis::Peak(samples, SampleAt(soundFrom),
                                                         SampleAt(soundFrom + 0.2)) >= kThreshold;
      if (!sounds) {
        std::printf("| %s | %s | %.3f | none | - | - |\n", segment.name.c_str(), cue,
                    change.at - segment.start);
        ++faults;
        continue;
      }
      onsetMatched[nearest] = true;
      const double hz =
          sound_analysis::DominantHz(samples, SampleAt(soundFrom), SampleAt(soundFrom + 0.2), kRecordingRate);
      pitches[change.entered].push_back(hz);
      lateness.push_back(lateMs);
      std::printf("| %s | %s | %.3f | %.3f | %+.0f | %.0f |\n", segment.name.c_str(), cue,
                  change.at - segment.start, onsetSeconds[nearest] - segment.start, lateMs, hz);
      // While it sounds: a bell for its length, an own sound for its
      // length, a tone until its phase ends.
      const double next = c + 1 < segment.changes.size() ? segment.changes[c + 1].at : segment.end;
      const double length = segment.name == "bells" ? 1.4 : segment.name == "own" ? 0.4 : next - change.at;
      if (segment.name == "bells" || segment.name == "tone" || segment.name == "own")
        loudness[segment.name].Add(samples, onsets[nearest], onsets[nearest] + SampleAt(length));
    }
    if (!lateness.empty()) {
      std::sort(lateness.begin(), lateness.end());
      std::printf("%s: onsets %+.0f to %+.0f ms from their phase changes, median %+.0f ms\n",
                  segment.name.c_str(), lateness.front(), lateness.back(), lateness[lateness.size() / 2]);
    }
    // No cue sounds where the pacer changed no phase.
    for (std::size_t i = 0; i < onsetSeconds.size(); ++i) {
      if (onsetMatched[i] || onsetSeconds[i] < segment.start || onsetSeconds[i] > segment.end) continue;
      std::printf("| %s | unexpected | - | %.3f | - | - |\n", segment.name.c_str(),
                  onsetSeconds[i] - segment.start);
      ++faults;
    }
    const auto mean = [](const std::vector<double>& values) {
      double sum = 0.0;
      for (const double value : values) sum += value;
      return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
    };
    const double inhaleHz = mean(pitches[PhaseState::kInhale]);
    const double exhaleHz = mean(pitches[PhaseState::kExhale]);
    if (!pitches[PhaseState::kExhale].empty() && !(inhaleHz > exhaleHz * 1.1)) {
      std::printf("%s: the inhale (%.0f Hz) does not sound above the exhale (%.0f Hz)\n",
                  segment.name.c_str(), inhaleHz, exhaleHz);
      ++faults;
    }
    for (const auto& [from, to] : segment.silences) {
      const float peak = sound_analysis::Peak(samples, SampleAt(from + kStopWithinMs / 1000.0), SampleAt(to));
      const float before = sound_analysis::Peak(samples, SampleAt(from - 0.1), SampleAt(from));
      std::printf("%s: peak %.4f in the 100 ms before going silent, %.4f from %.0f ms after it for %.1f s\n",
                  segment.name.c_str(), before, peak, kStopWithinMs, to - from);
      if (peak >= kThreshold / 4.0f) ++faults;
    }
    if (!IsToneSegment(segment.name)) continue;
    // A pure tone's third difference is a small share of its level; a cut,
    // a gap or a start without a fade is of the size of the level itself.
    const float level = sound_analysis::Peak(samples, SampleAt(segment.start), SampleAt(segment.end));
    double turns = 0.0;
    for (const Change& change : segment.changes)
      turns = std::max(turns, ClickShare(samples, change.at - 0.15, change.at + 0.3, level));
    double silencing = 0.0;
    for (const auto& [from, to] : segment.silences)
      silencing = std::max(silencing, ClickShare(samples, from - 0.05, from + 0.4, level));
    const double whole = ClickShare(samples, segment.start, segment.end, level);
    std::printf(
        "%s: level %.4f; worst third difference %.2f %% of it at turns, %.2f %% going silent, %.2f %% "
        "anywhere\n",
        segment.name.c_str(), level, turns * 100.0, silencing * 100.0, whole * 100.0);
    if (turns > kClickShare || silencing > kClickShare) ++faults;
  }
  // Equally loud at one volume: each style's RMS while it sounds.
  std::printf("loudness at volume %d:", kVolume);
  for (const auto& [name, measure] : loudness) std::printf(" %s %.1f dBFS;", name.c_str(), measure.Dbfs());
  std::printf("\n");
  const double bells = loudness["bells"].Dbfs();
  for (const char* style : {"tone", "own"}) {
    if (std::abs(loudness[style].Dbfs() - bells) > kLoudnessToleranceDb) {
      std::printf("%s is %.1f dB from the bells\n", style, loudness[style].Dbfs() - bells);
      ++faults;
    }
  }
  if (samples.empty()) {
    std::printf("the recording is empty\n");
    ++faults;
  }
  return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() == 4 && arguments[0] == "play") return Play(arguments[1], arguments[2], arguments[3]);
  if (arguments.size() == 3 && arguments[0] == "silent") return PlayWithoutDevice(arguments[1], arguments[2]);
  if (arguments.size() == 4 && arguments[0] == "check")
    return Check(arguments[1], arguments[2], std::stoll(arguments[3]));
  std::fprintf(stderr,
               "usage: cue_recording_player play LOG PACERS OWN-FOLDER | silent PACERS OWN-FOLDER |"
               " check LOG RECORDING START-NS\n");
  return 2;
}
