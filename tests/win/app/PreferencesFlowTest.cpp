#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CommandIds.h"
#include "DialogSteps.h"
#include "OwnSoundFile.h"
#include "PacerTestSupport.h"
#include "PreferencesDlg.h"
#include "PreferencesIds.h"
#include "RunAtLogon.h"
#include "Scoped.h"
#include "TempFile.h"
#include "WavBytes.h"
#include "WavReader.h"

namespace {

constexpr char kPreferences[] = "Preferences";
constexpr char kProgram[] = "C:\\Program Files\\Halcyra\\Halcyra.exe";

// The Run entry as the registry holds it; none when there is none.
std::optional<std::string> RunEntry() {
  const CRegistryKey key = CRegistryKey::Open(HKEY_CURRENT_USER, run_at_logon::kRunKey, KEY_READ);
  return key.ReadText(run_at_logon::kRunValue);
}

std::string ItemText(HWND dialog, int id) {
  char text[256] = {};
  GetDlgItemTextA(dialog, id, text, sizeof text);
  return text;
}

void ChooseStyle(HWND dialog, int index) {
  SendDlgItemMessageA(dialog, IDC_PREF_STYLE, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_PREF_STYLE, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_PREF_STYLE)));
}

void MoveVolume(HWND dialog, int volume) {
  const HWND slider = GetDlgItem(dialog, IDC_PREF_VOLUME);
  SendMessageA(slider, TBM_SETPOS, TRUE, volume);
  SendMessageA(dialog, WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(slider));
}

void Click(HWND dialog, int id) { SendDlgItemMessageA(dialog, id, BM_CLICK, 0, 0); }

class PreferencesFlowTest : public PacerAppTest {
 protected:
  void SetUp() override {
    run_at_logon::TurnOff();
    pacers.AddPacer("long blue bar.aad");
    app.exePath = kProgram;
    StartUp();
    app.PreferencesPart().LoadPreferences();
  }
  void TearDown() override { run_at_logon::TurnOff(); }

  // Runs step in the Preferences dialog opened by its command.
  bool InPreferences(DialogSteps::Step step) {
    DialogSteps steps;
    steps.Then(DialogSteps::Titled(kPreferences), std::move(step));
    app.OnCommand(command::kPreferences);
    return steps.AllRan() && !steps.TimedOut();
  }
};

TEST_F(PreferencesFlowTest, OkStoresTheSoundAndWritesTheInstallersRunEntry) {
  EXPECT_FALSE(RunEntry());
  ASSERT_TRUE(InPreferences([](HWND dialog) {
    ChooseStyle(dialog, 1);
    MoveVolume(dialog, 65);
    Click(dialog, IDC_PREF_RUN_AT_LOGON);
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  }));
  EXPECT_EQ(SettingsValue("SoundStyle"), "bells");
  EXPECT_EQ(SettingsValue("SoundVolume"), "65");
  EXPECT_EQ(SettingsValue("HideFromCapture"), "0");
  // The installer's own value: the program's path in quotes.
  EXPECT_EQ(RunEntry(), "\"" + std::string(kProgram) + "\"");
  EXPECT_EQ(app.PreferencesPart().preferences.sound.style, SoundStyle::kBells);
  EXPECT_EQ(app.PreferencesPart().preferences.sound.volume, 65);
  EXPECT_TRUE(app.PreferencesPart().preferences.runAtLogon);
}

TEST_F(PreferencesFlowTest, UntickingRemovesTheRunEntryAndCancelChangesNothing) {
  ASSERT_TRUE(run_at_logon::TurnOn(kProgram));
  ASSERT_TRUE(InPreferences([](HWND dialog) {
    // The box reads the entry as it is, whoever wrote it.
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_PREF_RUN_AT_LOGON), BST_CHECKED);
    Click(dialog, IDC_PREF_RUN_AT_LOGON);
    ChooseStyle(dialog, 2);
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  }));
  EXPECT_TRUE(RunEntry());
  EXPECT_EQ(SettingsValue("SoundStyle"), "<missing>");
  EXPECT_EQ(app.PreferencesPart().preferences.sound.style, SoundStyle::kOff);
  ASSERT_TRUE(InPreferences([](HWND dialog) {
    Click(dialog, IDC_PREF_RUN_AT_LOGON);
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  }));
  EXPECT_FALSE(RunEntry());
  EXPECT_FALSE(app.PreferencesPart().preferences.runAtLogon);
}

TEST_F(PreferencesFlowTest, SaysWhatTheSystemCannotDo) {
  const bool device = app.PreferencesPart().sound.DeviceAvailable();
  ASSERT_TRUE(InPreferences([device](HWND dialog) {
    EXPECT_EQ(ItemText(dialog, IDC_PREF_DEVICE_NOTE), device ? "" : "No sound device is available.");
    // Off: nothing to test, no files to choose.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_PREF_TEST)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_PREF_INHALE_BROWSE)));
    ChooseStyle(dialog, 3);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_PREF_INHALE_BROWSE)));
    EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, IDC_PREF_TEST)) != FALSE, device);
    // This test has no main frame to try the exclusion on, as Wine has no
    // exclusion at all: the box is unticked and greyed with its note.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_PREF_HIDE_FROM_CAPTURE)));
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_PREF_HIDE_FROM_CAPTURE), BST_UNCHECKED);
    EXPECT_EQ(ItemText(dialog, IDC_PREF_CAPTURE_NOTE), kNoCaptureExclusionNote);
    // Test plays, or quietly does nothing, and the dialog stays.
    Click(dialog, IDC_PREF_TEST);
    EXPECT_TRUE(IsWindow(dialog));
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  }));
  EXPECT_EQ(SettingsValue("SoundStyle"), "own");
  EXPECT_TRUE(messageBoxes.Boxes().empty());
  EXPECT_TRUE(app.pacer.Playing());
}

// A seven-minute 44.1 kHz stereo WAV of 74 MB, its first second a tone of
// half the full level and the rest silence, made quickly: the file is
// lengthened past what was written.
void WriteSevenMinuteWav(const TempFile& file) {
  constexpr uint32_t kRate = 44100;
  constexpr uint32_t kDataBytes = 7 * 60 * kRate * 4;
  std::vector<uint8_t> bytes = Riff({Chunk("fmt ", FormatChunk({1, 2, kRate, 16})),
                                     Chunk("data", Pcm16Bytes(std::vector<int16_t>(2 * kRate, 16384)))});
  const std::size_t header = bytes.size() - 2 * kRate * 2;
  // The sizes the whole file has.
  const uint32_t riffSize = static_cast<uint32_t>(header - 8 + kDataBytes);
  for (int i = 0; i < 4; ++i) {
    bytes[4 + i] = static_cast<uint8_t>(riffSize >> (8 * i));
    bytes[header - 4 + i] = static_cast<uint8_t>(kDataBytes >> (8 * i));
  }
  file.Write(bytes);
  const fw::ScopedHandle handle(
      CreateFileA(file.Path(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER end;
  end.QuadPart = static_cast<LONGLONG>(header + kDataBytes);
  ASSERT_TRUE(SetFilePointerEx(handle.Get(), end, nullptr, FILE_BEGIN));
  ASSERT_TRUE(SetEndOfFile(handle.Get()));
}

TEST(OwnSoundFileTest, ASevenMinuteWavIsTakenAndReadOnlyAsFarAsItPlays) {
  const TempFile file;
  WriteSevenMinuteWav(file);
  ASSERT_GT(file.Size(), 74'000'000u);
  const std::optional<Samples> sound = ReadOwnSoundFile(file.Path());
  ASSERT_TRUE(sound) << "refused as no PCM WAV sound";
  EXPECT_EQ(sound->size(), SamplesIn(kLongestOwnSoundMs));
  EXPECT_NEAR((*sound)[SamplesIn(500)], 0.5f, 1e-3) << "the first second, from the start of the samples";
  EXPECT_EQ((*sound)[SamplesIn(10000)], 0.0f);
}

}  // namespace
