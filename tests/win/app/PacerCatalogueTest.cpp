#include <gtest/gtest.h>
#include <windows.h>

#include <winternl.h>

#include <climits>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "CommandIds.h"
#include "CommandLine.h"
#include "CommandLineRecord.h"
#include "EngineUtil.h"
#include "FrameWnd.h"
#include "PacerPaths.h"
#include "PacerTestSupport.h"
#include "Scoped.h"
#include "SymbolHandler.h"
#include "TestWindows.h"
#include "TrayIconProbe.h"

namespace {

// The name a first run puts into the store as LastPacerRun, even when the folder holds no such
// file.
constexpr char kDefaultPacer[] = "long blue bar.aad";

using PacerCatalogueTest = PacerAppTest;

TEST_F(PacerCatalogueTest, FirstStartPlaysTheLastPacerAndGivesItASettingsFile) {
  pacers.AddPacer(kDefaultPacer);
  // Sorts before the default pacer, so the test can tell the store's last pacer from the first one
  // in the folder.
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
  // The file holds opacity in percent, while the application counts in tenths of a percent: "50"
  // here is 500 there.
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
  // The file already names its pacer, so the start has no reason to complete it and must leave it
  // byte for byte.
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
  // The store of a first run names the default pacer, which this folder lacks. The replacement is
  // then stored and given a settings file as if it had been chosen.
  pacers.AddPacer("teal circle.aad");
  StartUp();

  EXPECT_EQ(app.pacerName, "teal circle.aad");
  EXPECT_EQ(SettingsValue("LastPacerRun"), "teal circle.aad");
  EXPECT_TRUE(app.pacer.Playing());
  EXPECT_TRUE(PacerIsVisible());
  EXPECT_EQ(PacerSetting(pacers.FilePath("teal circle.ini"), "PacerName"), "teal circle.aad");
}

// Stored names that are no pacer file of the folder: the first pacer plays in
// their place, as for a missing one, and nothing is written for them.
TEST_F(PacerCatalogueTest, AStoredNameThatIsNoPlainPacerFileGivesWayToTheFirstPacerFound) {
  pacers.AddPacer("teal circle.aad");
  ASSERT_TRUE(CreateDirectoryA(pacers.FilePath("folder.aad").c_str(), nullptr));
  // Beside the Pacers folder, where a path out of it would lead.
  const std::string folderName = pacer_paths::FileName(pacers.Path());
  const std::string outside = pacers.Path() + "-beside.aad";
  // A real pacer that would play if a stored path were followed out of the folder; without it, a
  // refusal could not be told from a file that is missing.
  ASSERT_TRUE(CopyFileA(pacers.FilePath("teal circle.aad").c_str(), outside.c_str(), FALSE));
  const std::string outsideSettings = pacers.Path() + "-beside.ini";
  // The names fail in different ways: patterns that a file search would match, a trailing dot that
  // Windows drops, names of devices, a folder, and paths that lead out of the folder, one of them
  // straight back in.
  const std::string stored[] = {"teal*",
                                "*.aad",
                                "teal ?ircle.aad",
                                "teal circle.aad.",
                                "COM1.aad",
                                "nul",
                                "folder.aad",
                                "..\\" + folderName + "\\teal circle.aad",
                                "..\\" + pacer_paths::FileName(outside),
                                outside};
  for (const std::string& name : stored) {
    SCOPED_TRACE(name);
    app.LoadSettings();
    // Stored between the two calls, so that FindStartupPacer is what meets the name.
    StoreSettingText("LastPacerRun", name);
    app.FindStartupPacer();
    EXPECT_EQ(app.pacerName, "teal circle.aad");
    EXPECT_EQ(app.pacerPath, pacers.FilePath("teal circle.aad"));
    EXPECT_EQ(SettingsValue("LastPacerRun"), "teal circle.aad");
    EXPECT_EQ(app.pacer.Animation().FrameCount(), PacerTestFolder::kFrames);
    app.StopPacer();
    EXPECT_EQ(pacers.FileNames(),
              (std::vector<std::string>{"folder.aad", "teal circle.aad", "teal circle.ini"}));
    DeleteFileA(pacers.FilePath("teal circle.ini").c_str());
  }
  // Looked up before the clean-up removes it. These files lie beside the test's folder, so they
  // are deleted by hand.
  const bool writtenOutside = GetFileAttributesA(outsideSettings.c_str()) != INVALID_FILE_ATTRIBUTES;
  DeleteFileA(outside.c_str());
  DeleteFileA(outsideSettings.c_str());
  RemoveDirectoryA(pacers.FilePath("folder.aad").c_str());
  EXPECT_FALSE(writtenOutside);
}

TEST_F(PacerCatalogueTest, WithNoPacerFileADevicesNameOrAFolderIsNeitherOpenedNorGivenSettings) {
  ASSERT_TRUE(CreateDirectoryA(pacers.FilePath("only.aad").c_str(), nullptr));
  const struct {
    const char* stored;
    std::string kept;
  } cases[] = {{"only.aad", pacers.FilePath("only.aad")}, {"COM1.aad", ""}};
  // Neither name plays, but they leave different paths: the folder's path stays as the pacer
  // chosen, while a device's name leaves the path empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Cleared so that the path of the case before cannot pass for this one's.
    app.pacerPath.clear();
    app.LoadSettings();
    StoreSettingText("LastPacerRun", c.stored);
    app.FindStartupPacer();
    EXPECT_FALSE(app.pacer.Playing());
    EXPECT_EQ(SettingsValue("LastPacerRun"), c.stored) << "nothing stands in for it";
    EXPECT_EQ(app.pacerPath, c.kept) << "a device's name is no pacer chosen";
  }
  EXPECT_EQ(pacers.FileNames(), std::vector<std::string>{"only.aad"}) << "no settings file";
  // With no stored name left, the start searches for a first pacer. It must skip the folder and
  // store nothing in the missing value's place.
  ASSERT_EQ(RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kSettingsKeyPath, "LastPacerRun"), ERROR_SUCCESS);
  app.FindStartupPacer();
  EXPECT_FALSE(app.pacer.Playing()) << "a folder named like a pacer is not the first pacer";
  EXPECT_EQ(SettingsValue("LastPacerRun"), "<missing>");
  EXPECT_EQ(pacers.FileNames(), std::vector<std::string>{"only.aad"});
  RemoveDirectoryA(pacers.FilePath("only.aad").c_str());
}

// Makes a file whose name may hold characters outside the code page, through
// the wide functions.
void MakeWideFile(const std::wstring& path, const std::string& bytes) {
  const fw::ScopedHandle file(
      CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  // A fatal assertion is allowed only in a function that returns nothing, and it leaves this
  // helper, not the test that called it.
  ASSERT_NE(file.Get(), INVALID_HANDLE_VALUE);
  DWORD written = 0;
  ::WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

// Widens one char at a time, which is right for ASCII only; other characters of a code page would
// come out wrong.
std::wstring Widened(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// A request naming a row of Change Shape that has nothing to play answers
// that no such pacer is known, and changes nothing.
TEST_F(PacerCatalogueTest, TheCommandLineTakesNoRowWithNothingToPlay) {
  pacers.AddPacer(kDefaultPacer);
  pacers.AddThumbnail("thumb_long blue bar.bmp", 8, 8, 0);
  pacers.AddPacer("teal circle.aad");
  pacers.AddThumbnail("thumb_teal circle.bmp", 8, 8, 0);
  pacers.AddThumbnail("thumb_gone.bmp", 8, 8, 0);
  pacers.AddThumbnail("thumb_folder.bmp", 8, 8, 0);
  ASSERT_TRUE(CreateDirectoryA(pacers.FilePath("folder.aad").c_str(), nullptr));
  pacers.AddThumbnail("thumb_COM1.bmp", 8, 8, 0);
  // A Japanese name, which the search answers in question marks.
  const std::wstring wideFolder = Widened(pacers.Path()) + L"\\";
  MakeWideFile(wideFolder + L"thumb_\x65E5.bmp", PacerTestFolder::ThumbnailBytes(8, 8, 0));
  MakeWideFile(wideFolder + L"\x65E5.aad", pacers.ReadFile("teal circle.aad"));
  StartUp();
  ASSERT_EQ(app.pacerName, kDefaultPacer);
  const std::map<std::string, StoredValue> stored = AllValues(HKEY_LOCAL_MACHINE);

  for (const char* name : {"gone", "folder", "COM1", "?", "teal*"}) {
    SCOPED_TRACE(name);
    command_line::Request request;
    request.shapeName = name;
    EXPECT_EQ(app.CommandLinePart().RunCommandLine(request).answer, command_line::Answer::kUnknownShape);
    EXPECT_EQ(app.pacerPath, pacers.FilePath(kDefaultPacer));
    EXPECT_EQ(app.pacer.Animation().FrameCount(), PacerTestFolder::kFrames);
  }
  EXPECT_EQ(AllValues(HKEY_LOCAL_MACHINE), stored);
  EXPECT_EQ(GetFileAttributesA(pacers.FilePath("gone.ini").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA(pacers.FilePath("folder.ini").c_str()), INVALID_FILE_ATTRIBUTES);

  command_line::Request teal;
  teal.shapeName = "teal circle";
  EXPECT_EQ(app.CommandLinePart().RunCommandLine(teal).answer, command_line::Answer::kApplied);
  EXPECT_EQ(app.pacerName, "teal circle.aad");

  DeleteFileW((wideFolder + L"thumb_\x65E5.bmp").c_str());
  DeleteFileW((wideFolder + L"\x65E5.aad").c_str());
  RemoveDirectoryA(pacers.FilePath("folder.aad").c_str());
}

TEST_F(PacerCatalogueTest, TheCommandLineTakesNoPacerWhosePathIsTooLongToOpen) {
  pacers.AddPacer(kDefaultPacer);
  StartUp();
  // The search of the folder still answers the thumbnail, whose pacer's path
  // is one character longer than the functions take.
  const std::string name = "a long pacer name";
  const PacerTestFolder probe;
  const PacerTestFolder longFolder(MAX_PATH - probe.FilePath(name + ".aad").size());
  const std::wstring thumbnail = L"\\\\?\\" + Widened(longFolder.FilePath("thumb_" + name + ".bmp"));
  const std::wstring pacer = L"\\\\?\\" + Widened(longFolder.FilePath(name + ".aad"));
  MakeWideFile(thumbnail, PacerTestFolder::ThumbnailBytes(8, 8, 0));
  MakeWideFile(pacer, pacers.ReadFile(kDefaultPacer));
  ASSERT_EQ(longFolder.FilePath(name + ".aad").size(), static_cast<size_t>(MAX_PATH));
  app.pacersFolder = longFolder.Path();

  command_line::Request request;
  request.shapeName = name;
  EXPECT_EQ(app.CommandLinePart().RunCommandLine(request).answer, command_line::Answer::kUnknownShape);
  EXPECT_EQ(app.pacerPath, pacers.FilePath(kDefaultPacer));
  DeleteFileW(thumbnail.c_str());
  DeleteFileW(pacer.c_str());
}

TEST_F(PacerCatalogueTest, AFolderWithoutPacersStartsNothingSilentlyAndWritesNothing) {
  pacers.WriteFile("thumb_long blue bar.bmp", "BM");
  const std::string missingFolder = pacers.FilePath("no such folder");
  for (const std::string& folder : {pacers.Path(), missingFolder}) {
    SCOPED_TRACE(folder);
    // Makes each round a first run, so the default name found in the store afterwards was written
    // in that round.
    DeleteSettingsKey();
    app.pacersFolder = folder;
    StartUp();
    EXPECT_FALSE(app.pacer.Playing());
    EXPECT_FALSE(app.pacer.EngineStarted());
    EXPECT_EQ(PacerWindow(), nullptr);
    EXPECT_EQ(SettingsValue("LastPacerRun"), kDefaultPacer);
    // The path is put together from the folder and the stored name although nothing is there; no
    // settings file is made for it.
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
  // Moves to the test folder's drive, so that a path starting with a backslash would lead to the
  // root where the stray pacer lies. The first three characters of the folder's path, such as
  // "C:\", are that root.
  ASSERT_TRUE(SetCurrentDirectoryA(pacers.Path().c_str()));
  const std::string root = pacers.Path().substr(0, 3);
  const std::string strayPacer = root + "halcyra stray pacer.aad";
  const std::string straySettings = root + "halcyra stray pacer.ini";
  ASSERT_TRUE(CopyFileA(pacers.FilePath(kDefaultPacer).c_str(), strayPacer.c_str(), FALSE));
  // Leaves the application as it is when the program's own path is not known.
  app.exePath.clear();
  app.pacersFolder.clear();
  StartUp();
  // The answer is noted first, then the root is cleaned and the old directory restored, and the
  // expectations come last.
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
  // Taken while the pacer plays, after the start has written its own values.
  const std::map<std::string, StoredValue> stored = AllValues(HKEY_LOCAL_MACHINE);
  const std::string pacerSettings = pacers.ReadFile("long blue bar.ini");
  // As a preview leaves them, never confirmed.
  app.opacity = 200;
  app.scaleX = app.scaleY = 150;
  app.bpm = 1100;
  app.inhale = 300;
  app.pauseIn = 2000;
  // Even the name is changed: an exit that saved would store it or leave a "teal circle.ini" in
  // the folder.
  app.pacerName = "teal circle.aad";

  app.ExitInstance();
  EXPECT_FALSE(app.pacer.Playing());
  EXPECT_FALSE(app.pacer.EngineStarted());
  EXPECT_EQ(AllValues(HKEY_LOCAL_MACHINE), stored);
  EXPECT_EQ(pacers.ReadFile("long blue bar.ini"), pacerSettings);
  EXPECT_EQ(pacers.FileNames(), (std::vector<std::string>{"long blue bar.aad", "long blue bar.ini"}));
}

TEST_F(PacerCatalogueTest, StartingWithNoPacerChosenAsksForOneAndStartsNothing) {
  // Nothing was started before, so an empty path is the whole state: the user is asked to choose,
  // and neither engine nor window is made.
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
  // Sharing only reading makes an attempt to open the file for writing fail for as long as the
  // returned handle lives, so the caller has to keep it. Opening can fail, which callers check
  // against INVALID_HANDLE_VALUE.
  return fw::ScopedHandle(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
}

TEST_F(PacerCatalogueTest, AnUnwritableSettingsFileWithoutTheNameTakesTheStoresAppearance) {
  pacers.AddPacer(kDefaultPacer);
  // PacerName is missing, so the start would have to complete the file, and that is what the
  // reader prevents.
  const std::string settings = "[PacerSettings]\r\nScaleX=150\r\n";
  pacers.WriteFile("long blue bar.ini", settings);
  {
    // Held for this block only; the file has to refuse writing throughout the start.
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
  // Has to be set before the start, which turns to this folder when the file beside the pacer
  // refuses writing.
  app.userPacersFolder = userPacers.Path();
  pacers.AddPacer(kDefaultPacer);
  const std::string settings = "[PacerSettings]\r\nScaleX=150\r\n";
  pacers.WriteFile("long blue bar.ini", settings);
  {
    const fw::ScopedHandle reader = RefuseWrites(pacers.FilePath("long blue bar.ini"));
    ASSERT_NE(reader.Get(), INVALID_HANDLE_VALUE);
    StartUp();
    // The file beside the pacer says 150, but since it could not be completed its values are not
    // used and the store's 100 holds.
    EXPECT_EQ(app.scaleX, 100);
    // As Change Appearance's OK saves it.
    app.opacity = 300;
    app.WritePacerSettings();
  }

  // Set to a value that was never saved, so the 300 afterwards must have been read from a file.
  // The reader is closed by now, and the user's own file still wins.
  app.opacity = 0;
  app.ReadPacerSettings();
  EXPECT_EQ(app.opacity, 300);
  EXPECT_EQ(app.scaleX, 100);
  EXPECT_EQ(PacerSetting(userPacers.FilePath("long blue bar.ini"), "PacerName"), kDefaultPacer);
  EXPECT_EQ(pacers.ReadFile("long blue bar.ini"), settings);
}

struct KeyCase {
  // A null pointer leaves the key out of the file, which differs from an empty value. The texts
  // are as in the file; the expected values are in the application's units.
  const char* opacity;
  const char* scale;
  const char* aspect;
  int expectedOpacity;
  int expectedScale;
  bool expectedAspect;
};

// GoogleTest finds this by its name and uses it to describe a failing case. Null has to be caught,
// because a std::string cannot be made from it.
void PrintTo(const KeyCase& c, std::ostream* out) {
  const auto shown = [](const char* text) {
    return text == nullptr ? std::string("missing") : '"' + std::string(text) + '"';
  };
  *out << "opacity " << shown(c.opacity) << ", scale " << shown(c.scale) << ", aspect " << shown(c.aspect);
}

class PacerSettingsKeyTest : public PacerAppTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PacerSettingsKeyTest, KeysReadWithTheStoresRulesPlayWithinTheDialogsRangesAndStayAsStored) {
  const KeyCase& keys = GetParam();
  pacers.AddPacer(kDefaultPacer);
  // The name is included so that the start has no reason to write the file, which must stay as it
  // is even when its values are out of range.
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
  // Plays on for a few frames, so that a value held at its limit is shown to work beyond the
  // start, and that playing does not write the limited value back.
  for (int i = 0; i < 8; ++i) Tick();
  EXPECT_EQ(pacers.ReadFile("long blue bar.ini"), settings);
}

// Missing, empty and marker values take the defaults, while text that is no number reads as 0 and
// is then raised to the lower limit. Opacity is the percentage times ten, held within 0 to 1000:
// "55.5" gives 555 and "250" gives 1000. The scale is held within 25 to 200. For the aspect "2"
// counts as yes, "-1" as no.
INSTANTIATE_TEST_SUITE_P(
    Cases, PacerSettingsKeyTest,
    ::testing::Values(KeyCase{nullptr, nullptr, nullptr, 500, 100, true},  // missing
                      KeyCase{"", "", "", 500, 100, true},                 // empty
                      KeyCase{"NoIni", "NoIni", "NoIni", 500, 100, true},  // the missing-key marker
                      KeyCase{"dim", "wide", "yes", 0, 25, false},         // not a number
                      KeyCase{"55.5", "150", "2", 555, 150, true},
                      // Beyond what Change Appearance accepts: held at its limits.
                      KeyCase{"250", "250", "1", 1000, 200, true},
                      KeyCase{"99999999999", "99999999999", "99999999999", 1000, 200, true},
                      KeyCase{"-20", "-50", "-1", 0, 25, false}));

TEST_F(PacerCatalogueTest, SwitchingWhilePlayingPlaysTheChosenPacerWithItsOwnSettings) {
  pacers.AddPacer(kDefaultPacer);
  // Three frames instead of the usual number, so that the frame count tells which pacer is loaded.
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
  // A marker that names no file: a switch that wrote its choice would replace it.
  StoreSettingText("LastPacerRun", "kept.aad");
  const ShowCounter shows(PacerWindow());

  app.TakeChosenPacer(app.pacerPath, app.pacerIniPath);
  // Empty paths stand for no choice made; the pacer that plays must stay.
  app.TakeChosenPacer("", "");

  EXPECT_EQ(shows.Hides(), 0);
  EXPECT_EQ(SettingsValue("LastPacerRun"), "kept.aad");
}

TEST_F(PacerCatalogueTest, SwitchingWhileStoppedOnlyRecordsTheChoice) {
  pacers.AddPacer(kDefaultPacer);
  pacers.AddPacer("teal circle.aad", 4);
  StartUp();
  app.StopPacer();

  // The choice is stored and gets its settings file at once, but the engine stays off until
  // StartPacer, which then loads the four frames of the new pacer.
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
  // The size tells GetMonitorInfoA that it was given the longer structure; the device's name is
  // filled in only for that one.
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
  // Sends what the system sends for the hot key: the modifiers in the low word and the key in the
  // high word. It makes the pacer grabbable, and without it a move does not count as a drag.
  void PressHotKey() const {
    SendMessageA(PacerWindow(), WM_HOTKEY, kMoveHotKeyId, MAKELPARAM(MOD_ALT | MOD_CONTROL | MOD_SHIFT, 'S'));
  }
  // A move to (x, y) as a drag's move or another program's moves it.
  void MoveTo(int x, int y) const {
    SetWindowPos(PacerWindow(), nullptr, x, y, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
  }
  // The three values in one vector, so a failed comparison shows the whole stored place.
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
  // The place is stored as the centre in percent of the work area, while a move takes the top left
  // corner, so half the window's size is taken off. With a work area 1000 wide from 0 and a window
  // 100 wide, the left edge goes to 50 and the centre to 100, which is 10 %.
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
  // The hot key is never pressed in this test, so the moves, the change of scale, the change of
  // display and the restart must all leave these values alone.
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
  // The lock and unlock messages go to the program's own main frame, so the test needs a real one.
  ASSERT_TRUE(app.CreateMainFrame());
  const HWND frame = app.MainWnd()->GetSafeHwnd();
  SendMessageA(frame, WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK, 1);
  app.StartPacer();
  // The window is shown but does not breathe: the start goes through, and only the pause waits for
  // the unlock.
  EXPECT_TRUE(PacerIsVisible());
  EXPECT_TRUE(app.pacer.Window().IsPaused());
  SendMessageA(frame, WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK, 1);
  EXPECT_FALSE(app.pacer.Window().IsPaused());
  DestroyWindow(frame);
  // The frame's end posts the quit message; left on the thread's queue, it would end a later
  // test's message loop.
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
  // No frames are left, so the pacer was unloaded and not just hidden.
  EXPECT_EQ(app.pacer.Animation().FrameCount(), 0u);
}

// Calls back whenever a pacer window is shown or hidden on this thread,
// whichever window it is.
class PacerShowProbe {
 public:
  // A hook on this thread's sent messages sees a window being shown from inside the call that
  // shows it. It goes by the window class, so it also works for a window that does not exist yet
  // when the probe is made.
  explicit PacerShowProbe(std::function<void(bool shown)> noted)
      : noted_(std::move(noted)),
        hook_(SetWindowsHookExA(WH_CALLWNDPROC, &OnMessage, nullptr, GetCurrentThreadId())) {
    current_ = this;
  }
  ~PacerShowProbe() {
    UnhookWindowsHookEx(hook_);
    current_ = nullptr;
  }
  PacerShowProbe(const PacerShowProbe&) = delete;
  PacerShowProbe& operator=(const PacerShowProbe&) = delete;

 private:
  static LRESULT CALLBACK OnMessage(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    char className[64] = {};
    // The order of the conditions matters: lParam points to a CWPSTRUCT only for HC_ACTION, and
    // the class name is asked for only when the message is the right one.
    if (code == HC_ACTION && current_ != nullptr && sent->message == WM_SHOWWINDOW &&
        GetClassNameA(sent->hwnd, className, sizeof className) > 0 &&
        lstrcmpA(className, "HalcyraAnimWndCls") == 0)
      current_->noted_(sent->wParam != FALSE);
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }

  // A hook procedure is given no context of its own, so the probe is found through this pointer.
  // Only one probe can therefore be in use at a time.
  static inline PacerShowProbe* current_ = nullptr;
  std::function<void(bool shown)> noted_;
  HHOOK hook_;
};

// Calls back when the symbol handler's library leaves the process, which the
// engine's shutdown makes it do: the loader's own notification, so that the
// moment is seen from inside the program's shutdown.
class SymbolLibraryUnloadProbe {
 public:
  explicit SymbolLibraryUnloadProbe(std::function<void()> noted) : noted_(std::move(noted)) {
    // The function is looked up by name at run time. If it is not there, cookie_ stays null, and
    // the destructor has nothing to take back.
    const auto registerNotification = reinterpret_cast<RegisterFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "LdrRegisterDllNotification")));
    // The loader keeps this object's address until the destructor takes the registration back,
    // which is why the probe can be neither copied nor assigned.
    if (registerNotification != nullptr) registerNotification(0, &OnNotification, this, &cookie_);
  }
  ~SymbolLibraryUnloadProbe() {
    const auto unregisterNotification = reinterpret_cast<UnregisterFunction>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("ntdll.dll"), "LdrUnregisterDllNotification")));
    if (cookie_ != nullptr && unregisterNotification != nullptr) unregisterNotification(cookie_);
  }
  SymbolLibraryUnloadProbe(const SymbolLibraryUnloadProbe&) = delete;
  SymbolLibraryUnloadProbe& operator=(const SymbolLibraryUnloadProbe&) = delete;

  // To be asserted before the probe is relied on: one that never registered would look just like a
  // library that never left.
  bool Listening() const { return cookie_ != nullptr; }

 private:
  // The loaded and unloaded records have the same layout.
  struct Notification {
    ULONG flags;
    const UNICODE_STRING* fullName;
    const UNICODE_STRING* baseName;
    void* base;
    ULONG size;
  };
  static constexpr ULONG kUnloaded = 2;
  using Callback = void(CALLBACK*)(ULONG reason, const Notification* data, void* context);
  using RegisterFunction = LONG(NTAPI*)(ULONG flags, Callback callback, void* context, void** cookie);
  using UnregisterFunction = LONG(NTAPI*)(void* cookie);

  // Called from inside the loader while the library leaves, so noted_ sees the program as it is at
  // that point of the shutdown.
  static void CALLBACK OnNotification(ULONG reason, const Notification* data, void* context) {
    if (reason != kUnloaded || data == nullptr || data->baseName == nullptr) return;
    // Length counts bytes and the buffer need not end in a zero: 24 bytes make a name of 12
    // characters.
    const std::wstring name(data->baseName->Buffer, data->baseName->Length / sizeof(wchar_t));
    // File names are compared without regard to case, since the loader may report another
    // spelling.
    if (lstrcmpiW(name.c_str(), kSymbolLibraryFile) == 0)
      static_cast<SymbolLibraryUnloadProbe*>(context)->noted_();
  }

  std::function<void()> noted_;
  void* cookie_ = nullptr;
};

TEST_F(PacerCatalogueTest, StartUpShowsTheTrayIconBeforeThePacer) {
  pacers.AddPacer(kDefaultPacer);
  ASSERT_TRUE(app.CreateMainFrame());
  const HWND frame = app.MainWnd()->GetSafeHwnd();
  app.LoadSettings();
  // One entry for each time a pacer is shown. The expected single true says both that it was shown
  // once and that the icon was there by then.
  std::vector<bool> iconShownAtPacerShow;
  {
    const PacerShowProbe probe([&](bool shown) {
      if (shown) iconShownAtPacerShow.push_back(TrayIconIsShown(frame));
    });
    app.ShowTrayIconAndStartPacer();
  }
  EXPECT_EQ(iconShownAtPacerShow, std::vector<bool>{true});
  EXPECT_TRUE(PacerIsVisible());
  app.ExitProgram();
  TakeQuitCode();
}

TEST_F(PacerCatalogueTest, ShutdownStopsThePacerThenUnloadsItThenShutsTheEngineDown) {
  pacers.AddPacer(kDefaultPacer);
  StartUp();
  ASSERT_TRUE(PacerIsVisible());
  // The library has to be loaded beforehand, or no unload could be seen. The test takes its
  // presence as the sign that the engine runs.
  ASSERT_NE(GetModuleHandleW(kSymbolLibraryFile), nullptr);
  // The state at one moment inside the shutdown; afterwards everything is gone and the order could
  // no longer be told.
  struct Moment {
    uint32_t frames;
    bool engineRuns;
    bool pacerVisible;
  };
  std::vector<Moment> hides;
  std::vector<Moment> shutdowns;
  const auto now = [this] {
    return Moment{app.pacer.Animation().FrameCount(), GetModuleHandleW(kSymbolLibraryFile) != nullptr,
                  PacerIsVisible()};
  };
  {
    const PacerShowProbe hideProbe([&](bool shown) {
      if (!shown) hides.push_back(now());
    });
    const SymbolLibraryUnloadProbe shutdownProbe([&] { shutdowns.push_back(now()); });
    ASSERT_TRUE(shutdownProbe.Listening());

    app.ExitInstance();
  }
  // Stopped first: still loaded, the engine running.
  ASSERT_EQ(hides.size(), 1u);
  // The frames are still there while the window is being hidden, so hiding comes before unloading.
  EXPECT_EQ(hides[0].frames, PacerTestFolder::kFrames);
  EXPECT_TRUE(hides[0].engineRuns);
  // The engine last: nothing loaded, nothing shown.
  ASSERT_EQ(shutdowns.size(), 1u);
  EXPECT_EQ(shutdowns[0].frames, 0u);
  EXPECT_FALSE(shutdowns[0].pacerVisible);
}

TEST_F(PacerCatalogueTest, AnimateWhileThePacerPlaysDoesNothing) {
  pacers.AddPacer(kDefaultPacer);
  StartUp();
  // Takes the pacer off its first frame, so that a fresh start would be seen in the position as
  // well as in a hide.
  for (int i = 0; i < 3; ++i) Tick();
  const int position = app.pacer.Animation().FramePosition();
  const ShowCounter shows(PacerWindow());

  EXPECT_TRUE(app.OnCommand(command::kStartPacer));

  EXPECT_EQ(app.pacer.Animation().FrameCount(), PacerTestFolder::kFrames) << "not loaded a second time";
  EXPECT_EQ(app.pacer.Animation().FramePosition(), position);
  EXPECT_EQ(shows.Hides(), 0);
  EXPECT_TRUE(PacerIsVisible());
}

TEST_F(PacerCatalogueTest, TheStopAndAnimateCommandsStopThePacerAndStartItAgain) {
  pacers.AddPacer(kDefaultPacer);
  StartUp();

  EXPECT_TRUE(app.OnCommand(command::kStopPacer));
  EXPECT_FALSE(app.pacer.Playing());
  EXPECT_FALSE(app.pacer.EngineStarted());
  EXPECT_FALSE(PacerIsVisible());
  // Stopping frees the frames and shuts the engine down, but the choice stays in the application,
  // so Animate needs no new choice.
  EXPECT_EQ(app.pacer.Animation().FrameCount(), 0u);
  EXPECT_EQ(app.pacerName, kDefaultPacer) << "the choice is kept";

  EXPECT_TRUE(app.OnCommand(command::kStartPacer));
  EXPECT_TRUE(app.pacer.Playing());
  EXPECT_TRUE(app.pacer.EngineStarted());
  EXPECT_TRUE(PacerIsVisible());
  EXPECT_EQ(app.pacer.Animation().FrameCount(), PacerTestFolder::kFrames);
}

TEST_F(PacerCatalogueTest, APacersOwnScaleReachesTheWindowAtStartAndAtAChangeOfShape) {
  pacers.AddPacer(kDefaultPacer);
  pacers.AddPacer("teal circle.aad");
  // The scales differ in width and height and between the two pacers, so swapped values or values
  // left from the other pacer give a wrong size.
  pacers.WriteFile("long blue bar.ini",
                   "[PacerSettings]\r\nPacerName=long blue bar.aad\r\nScaleX=200\r\nScaleY=50\r\n");
  pacers.WriteFile("teal circle.ini",
                   "[PacerSettings]\r\nPacerName=teal circle.aad\r\nScaleX=50\r\nScaleY=150\r\n");
  const auto windowSize = [this] {
    RECT rect = {};
    GetWindowRect(PacerWindow(), &rect);
    return std::pair{rect.right - rect.left, rect.bottom - rect.top};
  };
  constexpr LONG kWidth = PacerTestFolder::kWidth;
  constexpr LONG kHeight = PacerTestFolder::kHeight;
  StartUp();
  EXPECT_EQ(windowSize(), std::pair(2 * kWidth, kHeight / 2));

  app.TakeChosenPacer(pacers.FilePath("teal circle.aad"), pacers.FilePath("teal circle.ini"));
  // Scaled from the new pacer's natural size and not from the window before: half of kWidth, where
  // half of the doubled width would be kWidth again.
  EXPECT_EQ(windowSize(), std::pair(kWidth / 2, kHeight * 3 / 2));
}

}  // namespace
