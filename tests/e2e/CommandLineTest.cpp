#include <windows.h>

#include <gtest/gtest.h>

#include <list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ChangeRateIds.h"
#include "CommandIds.h"
#include "HalcyraProcess.h"
#include "PacerSettingText.h"
#include "PracticeLogFile.h"
#include "PrivateInstall.h"
#include "ProgramVocabulary.h"
#include "UserActions.h"

namespace {

constexpr char kChangeRateTitle[] = "Change Rate";
constexpr char kOptionsTitle[] = "Options   ";
constexpr char kAboutTitle[] = "About Halcyra";
constexpr char kGreetingTitle[] = "Welcome to Halcyra anxiety rescue";
constexpr char kColorTitle[] = "Color Setting";

// The record a second copy sends, as the driver forges it.
constexpr ULONG_PTR kRecordTag = 0x48434C31;

std::string PacersFolder() { return HalcyraProcess::ProgramFolder() + "\\Pacers"; }

// Takes the pacer's name without the ".aad" that LastPacerRun carries: "teal circle" gives "teal
// circle.ini" in the Pacers folder.
std::string IniOf(const char* pacer) { return PacersFolder() + "\\" + pacer + ".ini"; }

// Top-level windows of any process of the class.
int WindowsOfClass(const char* className) {
  // A lambda with captures cannot become the plain function pointer EnumWindows wants, so the name
  // and the running count travel through its LPARAM.
  struct Search {
    const char* className;
    int count;
  } search{className, 0};
  EnumWindows(
      [](HWND window, LPARAM context) -> BOOL {
        auto* s = reinterpret_cast<Search*>(context);
        // The zeroed buffer reads as an empty name if the window vanishes before it is asked.
        // GetClassNameA cuts names at 63 characters here, so a longer className would never match.
        char name[64] = {};
        GetClassNameA(window, name, sizeof name);
        if (std::string(name) == s->className) ++s->count;
        // FALSE would end the enumeration at this window and leave the count short.
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.count;
}

// The zeroed rectangle makes a failed query answer 0 instead of a random width.
int WidthOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect.right - rect.left;
}

// The pattern, the rate and the pacer as the journeys start them, put back
// afterwards; the greeting shows or stays away as GreetingShows says.
class CommandLineFixture : public RunningProgramTest {
 protected:
  // A fatal assertion returns only from the function it stands in, so the base's SetUp is wrapped
  // to stop this one too. Waiting for the pacer, and for the greeting where it shows, keeps a
  // journey from racing the program's start.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(RunningProgramTest::SetUp());
    ASSERT_NE(WaitForPacerWindow(), nullptr);
    if (GreetingShows()) {
      ASSERT_NE(WaitForWindowTitled(kGreetingTitle), nullptr);
    }
  }
  void BeforeStart() override {
    EnsureStore();
    for (const auto& [name, text] : kStartValues) {
      // The keeper is made before the value is overwritten; the other way round it would hold the
      // test's value instead of the user's.
      kept_.emplace_back(name);
      WriteStoreValue(name, text);
    }
    // A new user's greeting shows until it is turned off.
    kept_.emplace_back(kGreetingValue);
    if (GreetingShows())
      DeleteStoreValue(kGreetingValue);
    else
      WriteStoreValue(kGreetingValue, "0");
    // With the old settings files gone, whatever a journey reads from one was written during that
    // journey. FilesMatching gives bare names, so the folder is put in front again.
    for (const std::string& name : FilesMatching(PacersFolder(), "*.ini"))
      ASSERT_TRUE(DeleteFileA((PacersFolder() + "\\" + name).c_str())) << name;
  }

  // Asked twice, in BeforeStart and in SetUp. The answers must agree, or SetUp would wait for a
  // greeting that was turned off.
  virtual bool GreetingShows() const = 0;

  // The order is Inhale, Exhale, PauseIn, PauseEx, and the expected lists are compared by
  // position. A missing value is an empty optional, which equals no expected text.
  std::vector<std::optional<std::string>> StoredPattern() const {
    return {ReadStoreValue("Inhale"), ReadStoreValue("Exhale"), ReadStoreValue("PauseIn"),
            ReadStoreValue("PauseEx")};
  }

  static constexpr char kGreetingValue[] = "DisplayGreeting";
  // An Opacity value keeps the start from being a first run, which would
  // write the store's first-run values over these.
  static constexpr std::pair<const char*, const char*> kStartValues[] = {
      {"Opacity", "50"},     {"LastPacerRun", "long blue bar.aad"},
      {"Bpm", "7.5"},        {"Inhale", "50"},
      {"Exhale", "50"},      {"PauseIn", "0.0"},
      {"PauseEx", "0.0"},    {"EC_Inhale", "30"},
      {"EC_Exhale", "70"},   {"EC_PauseIn", "5.0"},
      {"EC_PauseEx", "0.0"}, {"RM_Inhale", "50"},
      {"RM_Exhale", "50"},   {"RM_PauseIn", "0.0"},
      {"RM_PauseEx", "0.0"}};
  // A list builds its elements in place and never moves them, so KeptValue need be neither
  // copyable nor movable.
  std::list<KeptValue> kept_;
};

// Every journey twice: with the greeting open, as every new user starts, and
// with it turned off.
enum class Greeting { kShown, kOff };

// GoogleTest finds this by argument-dependent lookup and uses it to name the parameter in its
// messages in place of a raw value.
void PrintTo(Greeting greeting, std::ostream* out) {
  *out << (greeting == Greeting::kShown ? "shown" : "off");
}

// TEST_P needs the parameter interface, which the fixture lacks because it is shared with suites
// that take no parameter.
class CommandLineTest : public CommandLineFixture, public ::testing::WithParamInterface<Greeting> {
 protected:
  bool GreetingShows() const override { return GetParam() == Greeting::kShown; }
};

INSTANTIATE_TEST_SUITE_P(Greeting, CommandLineTest, ::testing::Values(Greeting::kShown, Greeting::kOff),
                         [](const ::testing::TestParamInfo<Greeting>& greeting) {
                           // Becomes the suffix of each test's name, so the results must differ
                           // from each other and hold only letters, digits or underscores.
                           return std::string(greeting.param == Greeting::kShown ? "Shown" : "Off");
                         });

using Values = std::vector<std::optional<std::string>>;

TEST_P(CommandLineTest, RateAndModeAreStoredAsTheirDialogsOkStoresThem) {
  EXPECT_COPY_ENDS("--rate 6.5", kApplied);
  EXPECT_EQ(ReadStoreValue("Bpm"), "6.5");
  // The mode's four EC_ start values, 30, 70, 5.0 and 0.0, end up as the current pattern.
  EXPECT_COPY_ENDS("--mode extra-calming", kApplied);
  EXPECT_EQ(StoredPattern(), (Values{"30", "70", "5.0", "0.0"}));
  // The RM_ values come back in the same way, and the capitals show that letter case does not
  // matter in a mode's name.
  EXPECT_COPY_ENDS("--mode REMOVE", kApplied);
  EXPECT_EQ(StoredPattern(), (Values{"50", "50", "0.0", "0.0"}));
  EXPECT_EQ(PacerSetting(IniOf("long blue bar"), "PacerName"), "long blue bar.aad")
      << "Special Modes' OK writes the pacer's file too";
  EXPECT_NE(VisibleWindowOfClass(kPacerWindowClass), nullptr) << "the pacer plays on";
}

// The rate and pattern as the store holds them: Bpm, Inhale, Exhale, PauseIn
// and PauseEx.
Values StoredRateAndPattern() {
  return {ReadStoreValue("Bpm"), ReadStoreValue("Inhale"), ReadStoreValue("Exhale"),
          ReadStoreValue("PauseIn"), ReadStoreValue("PauseEx")};
}

// The user's own patterns under the settings key, removed afterwards; the
// greeting is off, as the journeys with it shown are the ones above.
class PatternsTest : public CommandLineFixture {
 protected:
  bool GreetingShows() const override { return false; }
  // Patterns left by an interrupted run are dropped first, so the two written here are the only
  // ones of the user's.
  void BeforeStart() override {
    ASSERT_NO_FATAL_FAILURE(CommandLineFixture::BeforeStart());
    DeleteStoredPatterns();
    // The fields are rate, inhale, exhale, pause in and pause out, in that order; the journey
    // below reads them back as 6.0, 40, 60, 0.0 and 1.5.
    WriteStoredPattern("Late shift", "6.0;40;60;0.0;1.5");
    // Two fields instead of five, so the name exists but its value is no pattern.
    WriteStoredPattern("broken", "6;50");
  }
  void TearDown() override {
    CommandLineFixture::TearDown();
    DeleteStoredPatterns();
  }
};

TEST_F(PatternsTest, APatternByIdOrNameIsStoredAsChangeRateAndSpecialModesOkStoreIt) {
  EXPECT_COPY_ENDS("--pattern box", kApplied);
  // At 7.5 breaths a minute a breath lasts 60 / 7.5 = 8 seconds, halved into 4 in and 4 out, which
  // the two pauses of 4.0 match. The rate equals the start value, so it is the pauses that show
  // the pattern was stored.
  EXPECT_EQ(StoredRateAndPattern(), (Values{"7.5", "50", "50", "4.0", "4.0"}));
  EXPECT_COPY_ENDS("--pattern \"4-7-8 BREATHING\"", kApplied);
  // 60 / 5.0 gives 12 seconds of breathing; 33 percent is about 4 and 67 percent about 8, with the
  // pause of 7.0 between them. The pauses come on top of the time the rate gives.
  EXPECT_EQ(StoredRateAndPattern(), (Values{"5.0", "33", "67", "7.0", "0.0"}));
  // A pattern of the user's own is found regardless of letter case as well; the quotes keep the
  // blank inside one argument.
  EXPECT_COPY_ENDS("--pattern \"late SHIFT\"", kApplied);
  EXPECT_EQ(StoredRateAndPattern(), (Values{"6.0", "40", "60", "0.0", "1.5"}));
  // The step before left 40, 60 and a pause of 1.5, so 50, 50 and 0.0 prove that the pattern was
  // applied, while its rate gave way to the 5, stored as "5.0".
  EXPECT_COPY_ENDS("--pattern slow-resonance --rate 5", kApplied);
  EXPECT_EQ(StoredRateAndPattern(), (Values{"5.0", "50", "50", "0.0", "0.0"})) << "the rate given wins";
  EXPECT_NE(VisibleWindowOfClass(kPacerWindowClass), nullptr) << "the pacer plays on";
}

TEST_F(PatternsTest, AnUnknownPatternOrAValueThatIsNoPatternIsRefusedAndNothingStored) {
  for (const char* arguments :
       {"--pattern nothing", "--pattern broken", "--rate 6 --pattern \"box breathing\""}) {
    const std::optional<FinishedCopy> copy = RunCopy(arguments);
    ASSERT_TRUE(copy.has_value()) << arguments;
    EXPECT_EQ(copy->exitCode, kBadArguments) << arguments;
    EXPECT_NE(copy->output.find("no pattern is named"), std::string::npos)
        << arguments << ": " << copy->output;
    EXPECT_NE(copy->output.find("The patterns are \"resonance\", "), std::string::npos) << copy->output;
    EXPECT_NE(copy->output.find(", \"Late shift\"."), std::string::npos) << copy->output;
  }
  EXPECT_EQ(StoredRateAndPattern(), (Values{"7.5", "50", "50", "0.0", "0.0"}));
  EXPECT_EQ(ReadStoredPattern("broken"), "6;50") << "kept as it was";
  EXPECT_COPY_ENDS("--pattern box --mode remove", kBadArguments);
}

TEST_F(PatternsTest, WhileTheSaveDialogIsOpenAPatternIsRefused) {
  // Posted, because a sent message returns only when its handler does, and for a modal dialog that
  // is when it closes.
  PostMessageA(frame_, WM_COMMAND, command::kSavePattern, 0);
  const HWND dialog = WaitForWindowTitled("Save Pattern");
  ASSERT_NE(dialog, nullptr);
  EXPECT_COPY_ENDS("--pattern box", kDialogOpen);
  // Box would have made this 4.0, so one value is enough to show that nothing was stored.
  EXPECT_EQ(ReadStoreValue("PauseIn"), "0.0");
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  // A posted message returns before it is handled, so the test waits for the dialog to be gone
  // before teardown.
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, kWindowTimeoutMs));
}

TEST_F(PatternsTest, APatternChosenFromTheTrayMenusPatternsIsStored) {
  const HWND menu = OpenTrayMenu(frame_);
  ASSERT_NE(menu, nullptr);
  // The fourth built-in: box breathing.
  ASSERT_TRUE(ChooseFromSubmenu(menu, command::kSavePattern, 3));
  // No copy's exit marks the end of this request, so the store is polled. PauseEx starts at 0.0,
  // which makes 4.0 a sure sign of the pattern.
  EXPECT_TRUE(WaitUntil([] { return ReadStoreValue("PauseEx") == "4.0"; }, kWindowTimeoutMs));
  EXPECT_EQ(StoredRateAndPattern(), (Values{"7.5", "50", "50", "4.0", "4.0"}));
}

TEST_P(CommandLineTest, ShapeSwitchesToThePacerOfThatNameAndAppearanceWritesOnlyItsFile) {
  // The name matches in any letter case, yet the store and the settings file get the pacer's own
  // spelling.
  EXPECT_COPY_ENDS("--shape \"TEAL circle\"", kApplied);
  EXPECT_EQ(ReadStoreValue("LastPacerRun"), "teal circle.aad");
  EXPECT_EQ(PacerSetting(IniOf("teal circle"), "PacerName"), "teal circle.aad");
  const HWND pacer = WaitForPacerWindow();
  ASSERT_NE(pacer, nullptr);
  // Measured before the scale is changed, as the base for the comparison at the end.
  const int naturalWidth = WidthOf(pacer);

  EXPECT_COPY_ENDS("--opacity 40 --scale 150", kApplied);
  EXPECT_EQ(PacerSetting(IniOf("teal circle"), "Opacity"), "40");
  // The single percentage of --scale is written to both axes.
  EXPECT_EQ(PacerSetting(IniOf("teal circle"), "ScaleX"), "150");
  EXPECT_EQ(PacerSetting(IniOf("teal circle"), "ScaleY"), "150");
  EXPECT_EQ(ReadStoreValue("Opacity"), "50") << "the store's own opacity stays";
  EXPECT_EQ(PacerSetting(IniOf("long blue bar"), "Opacity"), "50") << "the other pacer keeps its own";
  // Looked up again instead of reusing the earlier handle, which need not still be the pacer's
  // window after the change.
  const HWND scaled = WaitForPacerWindow();
  ASSERT_NE(scaled, nullptr);
  // Integer division drops a half: a width of 101 gives 151 where the exact value is 151.5. The
  // tolerance of one pixel covers rounding either way.
  EXPECT_NEAR(WidthOf(scaled), naturalWidth * 3 / 2, 1) << "the pacer window shows the scale";
}

TEST_P(CommandLineTest, BadArgumentsAreRefusedWholeWithTheReasonAndNothingStored) {
  struct Case {
    const char* arguments;
    const char* said;
  };
  // The first two cases fail on their only option. The last two lead with a valid --rate 6, so a
  // Bpm still at 7.5 shows that arguments are checked as a whole before any is applied.
  for (const Case& c : {Case{"--speed 6", "unknown option \"--speed\""},
                        Case{"--rate 13", "--rate takes 5.0 to 12.0 breaths a minute, not \"13\""},
                        Case{"--rate 6 --scale 300", "--scale takes a whole percent from 25 to 200"},
                        Case{"--rate 6 --shape nothing", "no pacer is named \"nothing\""}}) {
    const std::optional<FinishedCopy> copy = RunCopy(c.arguments);
    ASSERT_TRUE(copy.has_value()) << c.arguments;
    EXPECT_EQ(copy->exitCode, kBadArguments) << c.arguments;
    EXPECT_NE(copy->output.find(c.said), std::string::npos) << c.arguments << ": " << copy->output;
  }
  EXPECT_EQ(ReadStoreValue("Bpm"), "7.5");
  EXPECT_EQ(ReadStoreValue("LastPacerRun"), "long blue bar.aad");
  EXPECT_EQ(WindowsTitled(kMainFrameTitle).size(), 1u) << "no window opened for an error";
}

TEST_P(CommandLineTest, AnOpenDialogRefusesWhatItsCancelWouldUndoAndKeepsTheStore) {
  const HWND menu = OpenTrayMenu(frame_);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(ChooseMenuCommand(menu, command::kChangeRate));
  const HWND dialog = WaitForWindowTitled(kChangeRateTitle);
  ASSERT_NE(dialog, nullptr);
  EXPECT_COPY_ENDS("--rate 6", kDialogOpen);
  EXPECT_EQ(ReadStoreValue("Bpm"), "7.5");
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, kWindowTimeoutMs));
  EXPECT_COPY_ENDS("--rate 6", kApplied);
  EXPECT_EQ(ReadStoreValue("Bpm"), "6.0");
}

TEST_P(CommandLineTest, OptionsAndAboutOpenOnePanelEach) {
  EXPECT_COPY_ENDS("--options", kApplied);
  const HWND panel = WaitForWindowTitled(kOptionsTitle);
  ASSERT_NE(panel, nullptr);
  // As a double-click on the tray icon: the open panel comes forward.
  EXPECT_COPY_ENDS("--options", kApplied);
  // One window after two requests: the second opened no panel of its own.
  EXPECT_EQ(WindowsTitled(kOptionsTitle).size(), 1u);

  // The panel holds nothing a request could be undone by.
  EXPECT_COPY_ENDS("--about", kApplied);
  const HWND about = WaitForWindowTitled(kAboutTitle);
  ASSERT_NE(about, nullptr);
  // Both About and Options are open at this point, and neither holds the request back.
  EXPECT_COPY_ENDS("--rate 6.5", kApplied);
  EXPECT_EQ(ReadStoreValue("Bpm"), "6.5");
  PostMessageA(about, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(about); }, kWindowTimeoutMs));
  PostMessageA(panel, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(panel); }, kWindowTimeoutMs));
}

TEST_P(CommandLineTest, ExitEndsTheProgramUnderADialogThatRefusesOtherRequests) {
  PostMessageA(frame_, WM_COMMAND, command::kChangeRate, 0);
  const HWND dialog = WaitForWindowTitled(kChangeRateTitle);
  ASSERT_NE(dialog, nullptr);
  EXPECT_COPY_ENDS("--rate 6.5", kDialogOpen);
  // The dialog goes with the program, and its OK or Cancel never comes.
  EXPECT_COPY_ENDS("--rate 9 --exit", kApplied);
  // Starts at 1 so that an exit code that was never filled in cannot pass for success.
  DWORD code = 1;
  ASSERT_TRUE(program_.WaitForExit(kExitTimeoutMs, code));
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(ReadStoreValue("Bpm"), "9.0");
}

TEST_P(CommandLineTest, ExitEndsTheRunningCopyAndWithNoneRunningStartsNothing) {
  EXPECT_COPY_ENDS("--exit", kApplied);
  DWORD code = 1;
  ASSERT_TRUE(program_.WaitForExit(kExitTimeoutMs, code));
  EXPECT_EQ(code, 0u);
  // A start would write the start-up pacer's settings file again.
  ASSERT_TRUE(DeleteFileA(IniOf("long blue bar").c_str()));
  EXPECT_COPY_ENDS("--exit", kApplied);
  EXPECT_TRUE(WindowsTitled(kMainFrameTitle).empty());
  // "<missing>" is what PacerSetting answers when the setting is not there.
  EXPECT_EQ(PacerSetting(IniOf("long blue bar"), "PacerName"), "<missing>") << "nothing was started";
}

TEST_P(CommandLineTest, RecordsThatAreNotTheProgramsRequestAreNotTaken) {
  // The literal is split because "\06" would be read as one octal escape. The length is given
  // because the text holds zeros: 6 characters and a zero, then 1 character and a zero, make 9.
  std::string arguments(
      "--rate\0"
      "6\0",
      9);
  COPYDATASTRUCT record{kRecordTag + 1, static_cast<DWORD>(arguments.size()), arguments.data()};
  // WM_COPYDATA has to be sent, not posted: the system carries the data across to the other
  // process only while the send lasts.
  EXPECT_EQ(SendBounded(frame_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record)), 0) << "another tag";
  // A size of 8 leaves out the last zero, though the bytes are the same.
  record = {kRecordTag, static_cast<DWORD>(arguments.size() - 1), arguments.data()};
  EXPECT_EQ(SendBounded(frame_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record)), 0) << "no closing zero";
  // It has the right tag and ends in a zero, so neither of the earlier reasons accounts for its
  // refusal.
  std::string huge(64 * 1024, '\0');
  record = {kRecordTag, static_cast<DWORD>(huge.size()), huge.data()};
  EXPECT_EQ(SendBounded(frame_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record)), 0) << "too long";
  EXPECT_EQ(ReadStoreValue("Bpm"), "7.5");
  // The very bytes refused above are taken with the right tag and full size, so the zeros returned
  // before were not a frame that refuses everything.
  record = {kRecordTag, static_cast<DWORD>(arguments.size()), arguments.data()};
  EXPECT_EQ(SendBounded(frame_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&record)), 1) << "the real record";
  EXPECT_EQ(ReadStoreValue("Bpm"), "6.0");
}

// The program started with the greeting turned off, so that each dialog of
// the table is the only one open.
class CommandLineDialogsTest : public CommandLineFixture {
 protected:
  bool GreetingShows() const override { return false; }
};

TEST_F(CommandLineDialogsTest, OnlyADialogWhoseOkOrCancelWouldUndoTheRequestRefusesItAndNamesItself) {
  struct OpenDialog {
    UINT command;
    const char* title;
    // Whether its OK or Cancel writes the rate.
    bool refusesRate;
    // A request of another kind that it refuses; none when it refuses nothing.
    const char* refused;
  };
  int tenths = 50;
  for (const OpenDialog& open :
       {OpenDialog{command::kChangeRate, kChangeRateTitle, true, "--pattern box"},
        OpenDialog{command::kSpecialModes, "Special Modes", false, "--mode remove"},
        OpenDialog{command::kYourSpecialMode, "Your Special Mode", false, "--mode remove"},
        OpenDialog{command::kChangeAppearance, "Change Appearance", false, "--opacity 40"},
        OpenDialog{command::kChangeShape, "Change Shape", false, "--shape \"teal circle\""},
        OpenDialog{command::kPreferences, "Preferences", false, "--volume 30"},
        OpenDialog{command::kSavePattern, "Save Pattern", true, "--mode remove"},
        OpenDialog{command::kBreathingSession, "Breathing Session", false, "--pause"},
        OpenDialog{command::kGreeting, kGreetingTitle, false, nullptr},
        OpenDialog{command::kOptions, kOptionsTitle, false, nullptr},
        OpenDialog{command::kAbout, kAboutTitle, false, nullptr},
        OpenDialog{command::kColorSetting, kColorTitle, false, nullptr}}) {
    PostMessageA(frame_, WM_COMMAND, open.command, 0);
    const HWND dialog = WaitForWindowTitled(open.title);
    ASSERT_NE(dialog, nullptr) << open.title;
    const std::optional<std::string> before = ReadStoreValue("Bpm");
    tenths += 5;
    const std::string rate = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    const std::optional<FinishedCopy> copy = RunCopy("--rate " + rate);
    ASSERT_TRUE(copy.has_value()) << open.title;
    EXPECT_EQ(copy->exitCode, open.refusesRate ? kDialogOpen : kApplied)
        << open.title << ": " << copy->output;
    EXPECT_EQ(ReadStoreValue("Bpm"), open.refusesRate ? before : rate) << open.title;
    if (open.refused != nullptr) {
      const std::optional<FinishedCopy> refused = RunCopy(open.refused);
      ASSERT_TRUE(refused.has_value()) << open.title;
      EXPECT_EQ(refused->exitCode, kDialogOpen)
          << open.title << ", " << open.refused << ": " << refused->output;
      EXPECT_NE(refused->output.find(std::string(open.title) + " is open; close it and try again."),
                std::string::npos)
          << open.title << ", " << open.refused << ": " << refused->output;
    }
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, kWindowTimeoutMs)) << open.title;
  }
  EXPECT_EQ(StoredPattern(), (Values{"50", "50", "0.0", "0.0"})) << "no refused mode or pattern was stored";
}

// Change Rate's OK and Cancel write the rate alone: the pause, a session and
// the sound go on under it and stand after Cancel.
TEST_F(CommandLineDialogsTest, UnderChangeRateThePauseTheSessionAndTheSoundAreCarriedOut) {
  const KeptFile keptLog(PracticeLogPath());
  const KeptValue keptStyle("SoundStyle");
  const KeptValue keptVolume("SoundVolume");
  WriteStoreValue("SoundStyle", "off");
  PostMessageA(frame_, WM_COMMAND, command::kChangeRate, 0);
  const HWND dialog = WaitForWindowTitled(kChangeRateTitle);
  ASSERT_NE(dialog, nullptr);
  EXPECT_COPY_ENDS("--pause", kApplied);
  EXPECT_TRUE(WaitUntil([] { return VisibleWindowOfClass(kPacerWindowClass) == nullptr; }, kWindowTimeoutMs))
      << "paused";
  for (const char* arguments :
       {"--resume", "--toggle", "--toggle", "--session 5", "--end-session", "--sound bells", "--volume 30"})
    EXPECT_COPY_ENDS(arguments, kApplied);
  EXPECT_TRUE(IsWindowVisible(dialog)) << "Change Rate stays open";
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, kWindowTimeoutMs));
  EXPECT_EQ(ReadStoreValue("SoundStyle"), "bells");
  EXPECT_EQ(ReadStoreValue("SoundVolume"), "30");
  EXPECT_NE(FileText(PracticeLogPath()).value_or("").find("date,minutes,sessions"), std::string::npos)
      << "the session ended and was logged";
  EXPECT_NE(WaitForPacerWindow(), nullptr) << "resumed, toggled twice: the pacer plays";
}

// A top-level window of the driver's own that carries the main frame's title,
// as another program's window may; destroyed with the object.
class WindowTitledLikeTheFrame {
 public:
  // STATIC is a system class and needs no registration. Without a parent the window is top-level,
  // and without WS_VISIBLE it stays hidden, which does not keep it from being found by title.
  WindowTitledLikeTheFrame()
      : window_(CreateWindowExA(0, "STATIC", kMainFrameTitle, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                                nullptr)) {}
  ~WindowTitledLikeTheFrame() {
    // Windows lets only the thread that created a window destroy it, so the object must end on the
    // thread that made it.
    if (window_ != nullptr) DestroyWindow(window_);
  }
  // A copy would hold the same handle and destroy the window a second time.
  WindowTitledLikeTheFrame(const WindowTitledLikeTheFrame&) = delete;
  WindowTitledLikeTheFrame& operator=(const WindowTitledLikeTheFrame&) = delete;
  bool Made() const { return window_ != nullptr; }

 private:
  HWND window_;
};

// Without a running copy.
class CommandLineStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A copy already running would receive the requests meant for a fresh start.
    ASSERT_TRUE(WindowsTitled(kMainFrameTitle).empty()) << "another copy is already running";
    DeleteUserPacerSettings();
    // Not a first run, which would show the greeting.
    EnsureStartedBeforeStore();
    WriteStoreValue("Bpm", "7.5");
  }
  void TearDown() override {
    const std::vector<HWND> frames = WindowsTitled(kMainFrameTitle);
    // Asks the program to exit first and kills it only when it has no frame or does not comply.
    // The empty check must come before front(), and tests that never started program_ pass
    // straight through.
    if (program_.IsRunning() && (frames.empty() || !ExitProgram(program_, frames.front()))) program_.Kill();
  }

  // Declared before the keepers, so it is destroyed after them. The keepers are built before SetUp
  // writes anything and go only after TearDown has ended the program.
  HalcyraProcess program_;
  KeptValue keptOpacity_{"Opacity"};
  KeptValue keptGreeting_{"DisplayGreeting"};
  KeptValue keptPacer_{"LastPacerRun"};
  KeptValue keptRate_{"Bpm"};
};

TEST_F(CommandLineStartTest, HelpAndVersionPrintAndStartNothing) {
  const std::optional<FinishedCopy> version = RunCopy("--version");
  ASSERT_TRUE(version.has_value());
  EXPECT_EQ(version->exitCode, kApplied);
  EXPECT_EQ(version->output, "Halcyra 3.0.5\r\n");
  const std::optional<FinishedCopy> help = RunCopy("--help");
  ASSERT_TRUE(help.has_value());
  EXPECT_EQ(help->exitCode, kApplied);
  // Searching backwards from position 0 can match only at the very start, which makes this a test
  // for a prefix.
  EXPECT_EQ(help->output.rfind("Usage: Halcyra [options]\r\n", 0), 0u) << help->output;
  EXPECT_TRUE(WindowsTitled(kMainFrameTitle).empty());
}

TEST_F(CommandLineStartTest, AFirstStartWithArgumentsAppliesThemOnceStarted) {
  ASSERT_TRUE(program_.Start("--rate 9 --shape \"rising wave\""));
  ASSERT_NE(WaitForOneMainFrame(), nullptr);
  // Start does not wait for the request to be carried out, so each value is polled.
  EXPECT_TRUE(WaitUntil([] { return ReadStoreValue("Bpm") == "9.0"; }, kStartTimeoutMs));
  EXPECT_TRUE(WaitUntil([] { return ReadStoreValue("LastPacerRun") == "rising wave.aad"; }, kStartTimeoutMs));
  EXPECT_NE(WaitForPacerWindow(), nullptr);
}

TEST_F(CommandLineStartTest, AStartForAnUnknownPatternStartsNothing) {
  const std::optional<FinishedCopy> copy = RunCopy("--pattern nothing");
  ASSERT_TRUE(copy.has_value());
  EXPECT_EQ(copy->exitCode, kBadArguments);
  EXPECT_NE(copy->output.find("no pattern is named \"nothing\""), std::string::npos) << copy->output;
  EXPECT_NE(copy->output.find("The patterns are \"resonance\", "), std::string::npos) << copy->output;
  EXPECT_TRUE(WindowsTitled(kMainFrameTitle).empty());
}

TEST_F(CommandLineStartTest, AFirstStartForAnUnknownPacerStartsNothing) {
  const std::optional<FinishedCopy> copy = RunCopy("--shape nothing");
  ASSERT_TRUE(copy.has_value());
  EXPECT_EQ(copy->exitCode, kBadArguments);
  EXPECT_NE(copy->output.find("no pacer is named \"nothing\""), std::string::npos) << copy->output;
  const std::size_t names = copy->output.find("The pacers are ");
  ASSERT_NE(names, std::string::npos) << copy->output;
  // The search begins at the list of pacers, so the name has to stand in that list and not
  // elsewhere in the message.
  EXPECT_NE(copy->output.find("\"long blue bar\", ", names), std::string::npos) << copy->output;
  EXPECT_TRUE(WindowsTitled(kMainFrameTitle).empty());
}

TEST_F(CommandLineStartTest, AFirstStartCarriesOutItsRequestBeforeTheGreetingCloses) {
  // Undoes SetUp's state for this one value, so the greeting shows although the store is not new.
  DeleteStoreValue("DisplayGreeting");
  ASSERT_TRUE(program_.Start("--rate 9 --shape \"rising wave\""));
  ASSERT_NE(WaitForOneMainFrame(), nullptr);
  const HWND greeting = WaitForWindowTitled(kGreetingTitle);
  ASSERT_NE(greeting, nullptr) << "the greeting shows as usual";
  EXPECT_TRUE(WaitUntil([] { return ReadStoreValue("Bpm") == "9.0"; }, kWindowTimeoutMs));
  EXPECT_EQ(ReadStoreValue("LastPacerRun"), "rising wave.aad");
  // Checked after both values have arrived, which proves that the request did not wait for the
  // greeting to close.
  EXPECT_TRUE(IsWindowVisible(greeting)) << "and stays until the user closes it";
}

TEST_F(CommandLineStartTest, AWindowOnlyTitledLikeTheFrameLeavesARequestUnanswered) {
  // Lives to the end of the test, so it is the one window that the last check counts.
  const WindowTitledLikeTheFrame other;
  ASSERT_TRUE(other.Made());
  const std::optional<FinishedCopy> request = RunCopy("--rate 6");
  ASSERT_TRUE(request.has_value());
  EXPECT_EQ(request->exitCode, kNoAnswer);
  EXPECT_EQ(request->output, "Halcyra: the running copy did not answer in time.\r\n");
  EXPECT_EQ(ReadStoreValue("Bpm"), "7.5");
  // Without a request there is nothing to lose: the start ends silently.
  const std::optional<FinishedCopy> plain = RunCopy("");
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(plain->exitCode, kApplied);
  EXPECT_EQ(plain->output, "");
  EXPECT_EQ(WindowsTitled(kMainFrameTitle).size(), 1u) << "no copy started beside the window";
}

// Both copies end when the test does, whichever of them runs.
class TwoCopiesTest : public CommandLineStartTest {
 protected:
  void TearDown() override {
    // The frames are read anew for each copy, as ending the first changes them. With two frames
    // there is no telling which belongs to which copy, so the copy is killed rather than asked.
    for (HalcyraProcess* copy : {&first_, &second_}) {
      const std::vector<HWND> frames = WindowsTitled(kMainFrameTitle);
      if (copy->IsRunning() && (frames.size() != 1 || !ExitProgram(*copy, frames.front()))) copy->Kill();
    }
    CommandLineStartTest::TearDown();
  }

  // Starts the two copies at one moment, so that both reach the
  // single-instance test together, and waits for one of them to end; false
  // when neither ended in time.
  bool StartTogether(const std::string& firstArguments, const std::string& secondArguments) {
    // Both processes exist before either may run; resuming the first while the second was still
    // being created would give it a head start.
    if (!first_.StartHeld(firstArguments) || !second_.StartHeld(secondArguments)) return false;
    first_.Resume();
    second_.Resume();
    return WaitUntil([this] { return !first_.IsRunning() || !second_.IsRunning(); }, kStartTimeoutMs);
  }

  HalcyraProcess first_;
  HalcyraProcess second_;
};

TEST_F(TwoCopiesTest, StartedTogetherOneRunsAndTheOtherHandsItItsRequest) {
  ASSERT_TRUE(StartTogether("", "--rate 6.5"));
  EXPECT_NE(WaitForOneMainFrame(), nullptr);
  // StartTogether is also satisfied when both have ended, so this checks that exactly one is left.
  EXPECT_TRUE(first_.IsRunning() != second_.IsRunning()) << "one copy runs";
  // Holds whichever copy wins: the second either applies its own request or hands it to the first.
  EXPECT_TRUE(WaitUntil([] { return ReadStoreValue("Bpm") == "6.5"; }, kWindowTimeoutMs));
  // Gives a late second frame or pacer time to appear; counting at once could pass too early.
  Sleep(1000);
  EXPECT_EQ(WindowsTitled(kMainFrameTitle).size(), 1u);
  EXPECT_EQ(WindowsOfClass(kPacerWindowClass), 1) << "one pacer plays";
}

// A start on a display below 32 bits per pixel, which the run at 16 bits
// gives the driver and the program: the colour warning shows, and closing it
// ends the program. On any other display there is nothing to see.
class ColourWarningCommandLineTest : public CommandLineStartTest {
 protected:
  void SetUp() override {
    // The skip returns before the base's SetUp. TearDown still runs, and finds no program to end.
    if (DisplayBitsPerPixel() >= 32) GTEST_SKIP() << "needs a display below 32 bits per pixel";
    CommandLineStartTest::SetUp();
  }

  // Starts with a request and answers the warning once it shows.
  HWND StartWithRequestToTheWarning() {
    // Null stands both for a failed start and for a warning that never showed.
    if (!program_.Start("--rate 6")) return nullptr;
    return WaitForWindowTitled(kColorTitle);
  }
  bool EndedByItself() {
    DWORD code = 1;
    // The code is read only after the wait has succeeded, so a program that is still running
    // counts as not ended.
    return program_.WaitForExit(kExitTimeoutMs, code) && code == 0;
  }
};

TEST_F(ColourWarningCommandLineTest, ClosingTheWarningEndsTheStartWithNothingOfItsRequestDone) {
  const HWND warning = StartWithRequestToTheWarning();
  ASSERT_NE(warning, nullptr);
  PostMessageA(warning, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(EndedByItself());
  // The request asked for 6, so the start value of 7.5 shows it was dropped.
  EXPECT_EQ(ReadStoreValue("Bpm"), "7.5");
}

TEST_F(ColourWarningCommandLineTest, AnExitDuringTheWarningEndsTheStartWithNothingOfItsRequestDone) {
  ASSERT_NE(StartWithRequestToTheWarning(), nullptr);
  // The warning's copy already answers an exit request, though its own request has not been
  // carried out.
  EXPECT_COPY_ENDS("--exit", kApplied);
  EXPECT_TRUE(EndedByItself());
  EXPECT_EQ(ReadStoreValue("Bpm"), "7.5");
}

}  // namespace
