#include <gtest/gtest.h>
#include <windows.h>

#include <climits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "FrameWnd.h"
#include "PacerTestSupport.h"
#include "Scoped.h"
#include "TestWindows.h"

namespace {

constexpr char kDefaultPacer[] = "long blue bar.aad";

using PacerCatalogueTest = PacerAppTest;

TEST_F(PacerCatalogueTest, FirstStartPlaysTheLastPacerAndGivesItASettingsFile) {
  pacers.AddPacer(kDefaultPacer);
  pacers.AddPacer("amber rings.aad");
  StartUp();

  EXPECT_TRUE(app.pacer.Playing());
  EXPECT_TRUE(app.pacer.EngineStarted());
  EXPECT_TRUE(PacerIsVisible());
  EXPECT_EQ(app.pacer.Animation().FrameCount(), PacerTestFolder::kFrames);
  EXPECT_EQ(app.pacerPath, pacers.FilePath(kDefaultPacer));
  const std::string iniPath = pacers.FilePath("long blue bar.ini");
  EXPECT_EQ(app.pacerIniPath, iniPath);
  EXPECT_EQ(PacerSetting(iniPath, "PacerName"), kDefaultPacer);
  EXPECT_EQ(PacerSetting(iniPath, "Opacity"), "50");
  EXPECT_EQ(PacerSetting(iniPath, "ScaleX"), "100");
  EXPECT_EQ(PacerSetting(iniPath, "ScaleY"), "100");
  EXPECT_EQ(PacerSetting(iniPath, "MaintainAspect"), "1");
  EXPECT_EQ(SettingsValue("LastPacerRun"), kDefaultPacer);
  // The pattern as the store holds it, the pause after the exhale first.
  EXPECT_FLOAT_EQ(app.pacer.Window().Timing().Rate(), 7.5f);
  EXPECT_FLOAT_EQ(app.pacer.Window().Timing().InhalePercent(), 50.0f);
  EXPECT_EQ(app.pacer.Window().Timing().PauseAfterExhaleMs(), 0);
  EXPECT_EQ(app.pacer.Window().Timing().PauseAfterInhaleMs(), 0);
  EXPECT_TRUE(messageBoxes.Boxes().empty());
}

TEST_F(PacerCatalogueTest, APacerWithASettingsFileTakesItsAppearanceFromThereAndWritesNothing) {
  pacers.AddPacer(kDefaultPacer);
  const std::string settings =
      "[PacerSettings]\r\nPacerName=long blue bar.aad\r\nOpacity=20\r\nScaleX=150\r\nScaleY=75\r\n"
      "MaintainAspect=0\r\n";
  pacers.WriteFile("long blue bar.ini", settings);
  StartUp();

  EXPECT_TRUE(app.pacer.Playing());
  EXPECT_EQ(app.opacity, 200);
  EXPECT_EQ(app.scaleX, 150);
  EXPECT_EQ(app.scaleY, 75);
  EXPECT_FALSE(app.maintainAspect);
  EXPECT_EQ(app.pacer.Applied().opacity, 200);
  EXPECT_EQ(app.pacer.Applied().scaleX, 150);
  EXPECT_EQ(app.pacer.Applied().scaleY, 75);
  EXPECT_EQ(pacers.ReadFile("long blue bar.ini"), settings);
}

TEST_F(PacerCatalogueTest, AStaleLastPacerGivesWayToTheFirstPacerFound) {
  pacers.AddPacer("teal circle.aad");
  StartUp();

  EXPECT_EQ(app.pacerName, "teal circle.aad");
  EXPECT_EQ(SettingsValue("LastPacerRun"), "teal circle.aad");
  EXPECT_TRUE(app.pacer.Playing());
  EXPECT_TRUE(PacerIsVisible());
  EXPECT_EQ(PacerSetting(pacers.FilePath("teal circle.ini"), "PacerName"), "teal circle.aad");
}

TEST_F(PacerCatalogueTest, AFolderWithoutPacersStartsNothingSilentlyAndWritesNothing) {
  pacers.WriteFile("thumb_long blue bar.bmp", "BM");
  const std::string missingFolder = pacers.FilePath("no such folder");
  for (const std::string& folder : {pacers.Path(), missingFolder}) {
    SCOPED_TRACE(folder);
    DeleteSettingsKey();
    app.pacersFolder = folder;
    StartUp();
    EXPECT_FALSE(app.pacer.Playing());
    EXPECT_FALSE(app.pacer.EngineStarted());
    EXPECT_EQ(PacerWindow(), nullptr);
    EXPECT_EQ(SettingsValue("LastPacerRun"), kDefaultPacer);
    EXPECT_EQ(app.pacerPath, folder + "\\" + kDefaultPacer);
  }
  EXPECT_EQ(pacers.FileNames(), std::vector<std::string>{"thumb_long blue bar.bmp"});
  EXPECT_TRUE(messageBoxes.Boxes().empty());
}

TEST_F(PacerCatalogueTest, WithoutAProgramPathNothingIsFoundAndNothingIsWrittenOutsideTheProgramsFolder) {
  // A pacer at the root of the current drive, where a search of an empty
  // folder's "\\*.aad" would look.
  pacers.AddPacer(kDefaultPacer);
  char current[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, current);
  ASSERT_TRUE(SetCurrentDirectoryA(pacers.Path().c_str()));
  const std::string root = pacers.Path().substr(0, 3);
  const std::string strayPacer = root + "halcyra stray pacer.aad";
  const std::string straySettings = root + "halcyra stray pacer.ini";
  ASSERT_TRUE(CopyFileA(pacers.FilePath(kDefaultPacer).c_str(), strayPacer.c_str(), FALSE));
  app.exePath.clear();
  app.pacersFolder.clear();
  StartUp();
  const bool settingsWritten = GetFileAttributesA(straySettings.c_str()) != INVALID_FILE_ATTRIBUTES;
  DeleteFileA(strayPacer.c_str());
  DeleteFileA(straySettings.c_str());
  SetCurrentDirectoryA(current);

  EXPECT_FALSE(settingsWritten);
  EXPECT_FALSE(app.pacer.Playing());
  EXPECT_TRUE(app.pacerPath.empty());
  EXPECT_EQ(SettingsValue("AppPath"), "<missing>") << "no empty program folder is stored";
  EXPECT_EQ(SettingsValue("LastPacerRun"), kDefaultPacer);
}

TEST_F(PacerCatalogueTest, ShutdownWritesNoSettingsThoughValuesChangedUnconfirmed) {
  pacers.AddPacer(kDefaultPacer);
  StartUp();
  ASSERT_TRUE(app.pacer.Playing());
  const std::map<std::string, StoredValue> stored = AllValues(HKEY_LOCAL_MACHINE);
  const std::string pacerSettings = pacers.ReadFile("long blue bar.ini");
  // As a preview leaves them, never confirmed.
  app.opacity = 200;
  app.scaleX = app.scaleY = 150;
  app.bpm = 1100;
  app.inhale = 300;
  app.pauseIn = 2000;
  app.pacerName = "teal circle.aad";

  app.ExitInstance();
  EXPECT_FALSE(app.pacer.Playing());
  EXPECT_FALSE(app.pacer.EngineStarted());
  EXPECT_EQ(AllValues(HKEY_LOCAL_MACHINE), stored);
  EXPECT_EQ(pacers.ReadFile("long blue bar.ini"), pacerSettings);
  EXPECT_EQ(pacers.FileNames(), (std::vector<std::string>{"long blue bar.aad", "long blue bar.ini"}));
}

TEST_F(PacerCatalogueTest, StartingWithNoPacerChosenAsksForOneAndStartsNothing) {
  app.pacerPath.clear();
  app.StartPacer();

  ASSERT_EQ(messageBoxes.Boxes().size(), 1u);
  EXPECT_EQ(messageBoxes.Boxes()[0].caption, "No Style Selected");
  EXPECT_EQ(messageBoxes.Boxes()[0].text, "An animation style needs to first be selected.");
  EXPECT_FALSE(app.pacer.Playing());
  EXPECT_FALSE(app.pacer.EngineStarted());
  EXPECT_EQ(PacerWindow(), nullptr);
}

// Read-only does not stop a process with every right (Wine run as root), a
// reader that shares no writing does.
fw::ScopedHandle RefuseWrites(const std::string& path) {
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
  return fw::ScopedHandle(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
}

TEST_F(PacerCatalogueTest, AnUnwritableSettingsFileWithoutTheNameTakesTheStoresAppearance) {
  pacers.AddPacer(kDefaultPacer);
  const std::string settings = "[PacerSettings]\r\nScaleX=150\r\n";
  pacers.WriteFile("long blue bar.ini", settings);
  {
    const fw::ScopedHandle reader = RefuseWrites(pacers.FilePath("long blue bar.ini"));
    ASSERT_NE(reader.Get(), INVALID_HANDLE_VALUE);
    StartUp();
  }

  EXPECT_TRUE(app.pacer.Playing());
  EXPECT_EQ(app.opacity, 500);
  EXPECT_EQ(app.scaleY, 100);
  EXPECT_EQ(pacers.ReadFile("long blue bar.ini"), settings);
}

TEST_F(PacerCatalogueTest, AnUnwritableSettingsFileHandsOverToTheUsersOwnWhichKeepsTheAppearance) {
  const PacerTestFolder userPacers;
  app.userPacersFolder = userPacers.Path();
  pacers.AddPacer(kDefaultPacer);
  const std::string settings = "[PacerSettings]\r\nScaleX=150\r\n";
  pacers.WriteFile("long blue bar.ini", settings);
  {
    const fw::ScopedHandle reader = RefuseWrites(pacers.FilePath("long blue bar.ini"));
    ASSERT_NE(reader.Get(), INVALID_HANDLE_VALUE);
    StartUp();
    EXPECT_EQ(app.scaleX, 100);
    // As Change Appearance's OK saves it.
    app.opacity = 300;
    app.WritePacerSettings();
  }

  app.opacity = 0;
  app.ReadPacerSettings();
  EXPECT_EQ(app.opacity, 300);
  EXPECT_EQ(app.scaleX, 100);
  EXPECT_EQ(PacerSetting(userPacers.FilePath("long blue bar.ini"), "PacerName"), kDefaultPacer);
  EXPECT_EQ(pacers.ReadFile("long blue bar.ini"), settings);
}

struct KeyCase {
  const char* opacity;
  const char* scale;
  const char* aspect;
  int expectedOpacity;
  int expectedScale;
  bool expectedAspect;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
  const auto shown = [](const char* text) {
    return text == nullptr ? std::string("missing") : '"' + std::string(text) + '"';
  };
  *out << "opacity " << shown(c.opacity) << ", scale " << shown(c.scale) << ", aspect " << shown(c.aspect);
}

class PacerSettingsKeyTest : public PacerAppTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PacerSettingsKeyTest, KeysReadWithTheStoresRulesAndPlayWhateverTheyHold) {
  const KeyCase& keys = GetParam();
  pacers.AddPacer(kDefaultPacer);
  std::string settings = "[PacerSettings]\r\nPacerName=long blue bar.aad\r\n";
  if (keys.opacity != nullptr) settings += std::string("Opacity=") + keys.opacity + "\r\n";
  if (keys.scale != nullptr) settings += std::string("ScaleX=") + keys.scale + "\r\n";
  if (keys.aspect != nullptr) settings += std::string("MaintainAspect=") + keys.aspect + "\r\n";
  pacers.WriteFile("long blue bar.ini", settings);
  StartUp();

  EXPECT_EQ(app.opacity, keys.expectedOpacity);
  EXPECT_EQ(app.scaleX, keys.expectedScale);
  EXPECT_EQ(app.maintainAspect, keys.expectedAspect);
  EXPECT_TRUE(app.pacer.Playing());
  EXPECT_TRUE(PacerIsVisible());
  for (int i = 0; i < 8; ++i) Tick();
  EXPECT_EQ(pacers.ReadFile("long blue bar.ini"), settings);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PacerSettingsKeyTest,
    ::testing::Values(KeyCase{nullptr, nullptr, nullptr, 500, 100, true},  // missing
                      KeyCase{"", "", "", 500, 100, true},                 // empty
                      KeyCase{"NoIni", "NoIni", "NoIni", 500, 100, true},  // the missing-key marker
                      KeyCase{"dim", "wide", "yes", 0, 0, false},          // not a number
                      KeyCase{"55.5", "250", "2", 555, 250, true},
                      KeyCase{"99999999999", "99999999999", "99999999999", INT_MAX, INT_MAX, true},
                      KeyCase{"-20", "-50", "-1", -200, -50, false}));

TEST_F(PacerCatalogueTest, SwitchingWhilePlayingPlaysTheChosenPacerWithItsOwnSettings) {
  pacers.AddPacer(kDefaultPacer);
  pacers.AddPacer("teal circle.aad", 3);
  pacers.WriteFile("teal circle.ini", "[PacerSettings]\r\nPacerName=teal circle.aad\r\nOpacity=80\r\n");
  StartUp();
  ASSERT_TRUE(app.pacer.Playing());

  app.TakeChosenPacer(pacers.FilePath("teal circle.aad"), pacers.FilePath("teal circle.ini"));

  EXPECT_EQ(app.pacerName, "teal circle.aad");
  EXPECT_EQ(SettingsValue("LastPacerRun"), "teal circle.aad");
  EXPECT_EQ(app.opacity, 800);
  EXPECT_TRUE(app.pacer.Playing());
  EXPECT_TRUE(app.pacer.EngineStarted());
  EXPECT_TRUE(PacerIsVisible());
  EXPECT_EQ(app.pacer.Animation().FrameCount(), 3u);
}

TEST_F(PacerCatalogueTest, SwitchingToThePacerThatPlaysOrToNoneRestartsAndWritesNothing) {
  pacers.AddPacer(kDefaultPacer);
  StartUp();
  StoreSettingText("LastPacerRun", "kept.aad");
  const ShowCounter shows(PacerWindow());

  app.TakeChosenPacer(app.pacerPath, app.pacerIniPath);
  app.TakeChosenPacer("", "");

  EXPECT_EQ(shows.Hides(), 0);
  EXPECT_EQ(SettingsValue("LastPacerRun"), "kept.aad");
}

TEST_F(PacerCatalogueTest, SwitchingWhileStoppedOnlyRecordsTheChoice) {
  pacers.AddPacer(kDefaultPacer);
  pacers.AddPacer("teal circle.aad", 4);
  StartUp();
  app.StopPacer();

  app.TakeChosenPacer(pacers.FilePath("teal circle.aad"), pacers.FilePath("teal circle.ini"));

  EXPECT_EQ(SettingsValue("LastPacerRun"), "teal circle.aad");
  EXPECT_EQ(PacerSetting(pacers.FilePath("teal circle.ini"), "PacerName"), "teal circle.aad");
  EXPECT_FALSE(app.pacer.Playing());
  EXPECT_FALSE(app.pacer.EngineStarted());
  EXPECT_FALSE(PacerIsVisible());
  app.StartPacer();
  EXPECT_TRUE(PacerIsVisible());
  EXPECT_EQ(app.pacer.Animation().FrameCount(), 4u);
}

// The primary display's device name, as the system gives it.
std::string PrimaryDisplayName() {
  MONITORINFOEXA info = {};
  info.cbSize = sizeof info;
  GetMonitorInfoA(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
  return info.szDevice;
}

class PacerPlaceTest : public PacerAppTest {
 protected:
  void SetUp() override {
    pacers.AddPacer(kDefaultPacer);
    StartUp();
    ASSERT_TRUE(PacerIsVisible());
  }
  void PressHotKey() const {
    SendMessageA(PacerWindow(), WM_HOTKEY, kMoveHotKeyId, MAKELPARAM(MOD_ALT | MOD_CONTROL | MOD_SHIFT, 'S'));
  }
  // A move to (x, y) as a drag's move or another program's moves it.
  void MoveTo(int x, int y) const {
    SetWindowPos(PacerWindow(), nullptr, x, y, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
  }
  std::vector<std::string> StoredPlace() const {
    return {SettingsValue("PosnX"), SettingsValue("PosnY"), SettingsValue("PosnDisplay")};
  }
};

TEST_F(PacerPlaceTest, ADropAfterADragStoresThePlaceAndTheDisplayInWholePercent) {
  RECT workArea{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
  ASSERT_EQ(StoredPlace(), (std::vector<std::string>{"50", "100", "<missing>"}))
      << "as a first run writes it";
  PressHotKey();
  RECT before{};
  GetWindowRect(PacerWindow(), &before);
  // The centre a tenth across and a quarter down, to the pixel.
  MoveTo(workArea.left + (workArea.right - workArea.left) / 10 - (before.right - before.left) / 2,
         workArea.top + (workArea.bottom - workArea.top) / 4 - (before.bottom - before.top) / 2);
  EXPECT_EQ(StoredPlace(), (std::vector<std::string>{"10", "25", PrimaryDisplayName()}));
  EXPECT_EQ(app.posX, 10);
  EXPECT_EQ(app.posY, 25);
  EXPECT_EQ(app.posDisplay, PrimaryDisplayName());
}

TEST_F(PacerPlaceTest, NothingIsStoredForMovesTheProgramOrAnotherOneMakes) {
  const std::vector<std::string> firstRun = StoredPlace();
  MoveTo(300, 200);  // not grabbable: no drag
  app.pacer.Window().SetPositionPercent(10.0f, 10.0f);
  Tick();
  app.ApplyAppearance(app.opacity, 150, 150);
  SendMessageA(PacerWindow(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 600));
  app.RestartPacer();
  EXPECT_EQ(StoredPlace(), firstRun);
}

TEST_F(PacerPlaceTest, APacerStartedWhileTheDesktopIsUnseenWaitsUntilItIsSeen) {
  app.StopPacer();
  ASSERT_TRUE(app.CreateMainFrame());
  const HWND frame = app.MainWnd()->GetSafeHwnd();
  SendMessageA(frame, WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, 1);
  app.StartPacer();
  EXPECT_TRUE(PacerIsVisible());
  EXPECT_TRUE(app.pacer.Window().IsPaused());
  SendMessageA(frame, WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, 1);
  EXPECT_FALSE(app.pacer.Window().IsPaused());
  DestroyWindow(frame);
  TakeQuitCode();
}

TEST_F(PacerCatalogueTest, ExitStopsThePacerAndShutsTheEngineDown) {
  pacers.AddPacer(kDefaultPacer);
  StartUp();
  ASSERT_TRUE(PacerIsVisible());

  app.ExitInstance();

  EXPECT_FALSE(app.pacer.Playing());
  EXPECT_FALSE(app.pacer.EngineStarted());
  EXPECT_FALSE(PacerIsVisible());
  EXPECT_EQ(app.pacer.Animation().FrameCount(), 0u);
}

}  // namespace
