#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "CommandIds.h"
#include "FlowTestSupport.h"
#include "MenuOutline.h"
#include "PatternStore.h"
#include "SavePatternDlg.h"
#include "SavePatternIds.h"
#include "Scoped.h"
#include "SpecialModesDlg.h"
#include "TrayMenuListener.h"
#include "TrayResourceIds.h"

namespace {

constexpr char kPatternsKeyPath[] = "SOFTWARE\\Stillwave\\Halcyra 3.0.5\\Patterns";

// One value of the Patterns key as the registry holds it.
std::optional<StoredValue> StoredPattern(HKEY root, const char* name) {
  return StoredValueAt(root, kPatternsKeyPath, name);
}

// Takes the type and the raw bytes, so that a test can also store what is not a pattern, such as
// REG_BINARY data.
void StorePattern(HKEY root, const char* name, DWORD type, const std::string& bytes) {
  StoreValueAt(root, kPatternsKeyPath, name, type, bytes);
}

void StorePatternText(const char* name, const std::string& text) {
  StorePattern(HKEY_LOCAL_MACHINE, name, REG_SZ, text);
}

StoredValue Text(const std::string& text) { return StoredValue{REG_SZ, text}; }

// As the machine-wide hive is for a standard user: readable only.
class WriteRefusingHive : public CSettingsHive {
 public:
  WriteRefusingHive() : CSettingsHive(HKEY_LOCAL_MACHINE) {}
  CSettingsKey Open(REGSAM access) const override {
    // Either of the two write rights is enough for a refusal, and an empty key stands for the
    // failed open. KEY_READ holds neither right, so reading goes through to the real hive.
    if ((access & (KEY_SET_VALUE | KEY_CREATE_SUB_KEY)) != 0) return {};
    return CSettingsHive::Open(access);
  }
  bool Create() const override { return false; }
};

// What is not plain about an item: "Patterns > Box breathing, 4-4-4-4 = 32843 checked".
std::string CheckedOrGreyed(UINT state) {
  // The state is a set of bits, so an item can be both. Greyed comes last, which lets a test look
  // for it with ends_with whether or not the item is checked.
  return std::string((state & MFS_CHECKED) != 0 ? " checked" : "") +
         ((state & MFS_DISABLED) != 0 ? " greyed" : "");
}

// The program's patterns with a real pacer playing, from a store a first
// run wrote.
class PatternsFlowTest : public DialogFlowTest {
 protected:
  // The tray menu as it shows: the resource, readied by the application.
  std::vector<std::string> ShownTrayMenu() {
    // The scoped owner destroys the menu on return, and the popup with it; the outline holds
    // copied text and outlives both.
    const fw::ScopedMenu menu(LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_TRAY_MENU)));
    const HMENU popup = GetSubMenu(menu.Get(), 0);
    // Must come before the outline is taken: the application puts the saved patterns into the
    // popup here, which the resource cannot know.
    static_cast<CTrayMenuListener&>(app).OnTrayMenuShowing(popup);
    std::vector<std::string> outline;
    OutlineMenuInto(popup, "", CheckedOrGreyed, outline);
    return outline;
  }
  std::vector<std::string> PatternsSubmenu() {
    std::vector<std::string> patterns;
    // The prefix is 11 characters long, so substr(11) leaves the item alone, as in "Evening =
    // 32850 checked".
    for (const std::string& line : ShownTrayMenu())
      if (line.starts_with("Patterns > ")) patterns.push_back(line.substr(11));
    return patterns;
  }
  // Sent rather than posted, so the command has been handled when this returns and its effects can
  // be read at once.
  void Choose(UINT command) { SendMessageA(frame.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(command, 0), 0); }

  std::vector<std::string> StoredRateAndPattern() const {
    return {SettingsValue("Bpm"), SettingsValue("Inhale"), SettingsValue("Exhale"), SettingsValue("PauseIn"),
            SettingsValue("PauseEx")};
  }
  // The rate, inhale percent and holds the pacer plays.
  std::tuple<float, float, int32_t, int32_t> Played() const {
    // Asks the pacer window itself, not the application's members, so a choice that is stored but
    // not played shows up. Holds are in milliseconds here: a stored 7.0 is 7000.
    const auto& timing = app.pacer.Window().Timing();
    return {timing.Rate(), timing.InhalePercent(), timing.PauseAfterInhaleMs(), timing.PauseAfterExhaleMs()};
  }
};

TEST_F(PatternsFlowTest, TheTrayMenuShowsThePatternsGroupAfterSpecialModesWithTheCurrentOneChecked) {
  StorePatternText("Evening", "5.0;40;60;1.0;2.0");
  StorePatternText("Me & you", "7.5;50;50;4.0;4.0");
  StorePatternText("half", "6.0;50");
  const std::vector<std::string> expected{
      "Send to Friend = 32779",
      "-",
      "Change shape = 32771",
      "Change rate = 32776",
      "Change appearance = 32778",
      "Special modes = 32806",
      "-",
      "Pause pacer = 32830",
      "Patterns > Resonance, 6 a minute = 32840",
      "Patterns > Slow resonance, 5.5 a minute = 32841",
      "Patterns > Longer exhale, 4-6 = 32842",
      "Patterns > Box breathing, 4-4-4-4 = 32843",
      "Patterns > 4-7-8 breathing = 32844",
      "Patterns > -",
      "Patterns > Evening = 32850",
      "Patterns > Me && you = 32851",
      "Patterns > -",
      "Patterns > Save current pattern as... = 32845",
      "Breathing session... = 32831",
      "Preferences... = 32832",
      "-",
      "How to breathe = 32780",
      "About Halcyra = 57664",
      "Go to website = 32781",
      "-",
      "Exit = 1044",
  };
  EXPECT_EQ(ShownTrayMenu(), expected) << "7.5 breaths, even, no holds: no pattern of the menu";

  Choose(command::kSavedPatternFirst);
  std::vector<std::string> shown = PatternsSubmenu();
  ASSERT_EQ(shown.size(), 10u);
  EXPECT_EQ(shown[6], "Evening = 32850 checked");
  Choose(command::kPatternFirst + 3);
  shown = PatternsSubmenu();
  ASSERT_EQ(shown.size(), 10u);
  EXPECT_EQ(shown[3], "Box breathing, 4-4-4-4 = 32843 checked");
  EXPECT_EQ(shown[7], "Me && you = 32851") << "one check mark: the first alike";
}

TEST_F(PatternsFlowTest, ChoosingAPatternStoresTheRateAndPatternAsBothOksWouldAndRestartsThePacerOnce) {
  ASSERT_EQ(StoredRateAndPattern(), (std::vector<std::string>{"7.5", "50", "50", "0.0", "0.0"}));
  const ShowCounter shows(PacerWindow());
  // The 4-7-8 pattern: 4 s in and 8 s out make 12 s, which is 5.0 breaths a minute, split 33 to 67
  // percent. The hold of 7 s is not part of the rate.
  Choose(command::kPatternFirst + 4);
  EXPECT_EQ(StoredRateAndPattern(), (std::vector<std::string>{"5.0", "33", "67", "7.0", "0.0"}));
  // One hide stands for one restart; restarting once for the rate and again for the pattern would
  // count two.
  EXPECT_EQ(shows.Hides(), 1);
  EXPECT_EQ(Played(), std::make_tuple(5.0f, 33.0f, 7000, 0));
  EXPECT_NE(IniText().find("PacerName=long blue bar.aad"), std::string::npos)
      << "Special Modes' OK writes the pacer's own file too";

  StorePatternText("Evening", "5.5;40;60;1.0;2.0");
  // A saved-pattern command refers to what the menu last showed, so the menu has to be readied
  // after the value is stored. With one pattern shown, the second command number has nothing
  // behind it.
  static_cast<void>(ShownTrayMenu());
  Choose(command::kSavedPatternFirst);
  EXPECT_EQ(StoredRateAndPattern(), (std::vector<std::string>{"5.5", "40", "60", "1.0", "2.0"}));
  EXPECT_EQ(shows.Hides(), 2);
  Choose(command::kSavedPatternFirst + 1);
  EXPECT_EQ(SettingsValue("Bpm"), "5.5") << "no pattern was shown there";
}

TEST_F(PatternsFlowTest, WhileABreathingDialogIsOpenThePatternsAreGreyedAndChooseNothing) {
  CSpecialModesDlg modes;
  // The pointer alone marks the dialog as open; no window is made. It is cleared before modes goes
  // out of scope, so the application is not left pointing at a dead object.
  app.openModesDlg = &modes;
  for (const std::string& line : PatternsSubmenu()) {
    EXPECT_TRUE(line == "-" || line.ends_with(" greyed")) << line;
  }
  // Greying stops a click but not a message sent straight to the frame, so the handler has to
  // refuse as well. Box breathing has the stored rate of 7.5 anyway; it is PauseIn, staying 0.0
  // instead of 4.0, that shows the refusal.
  Choose(command::kPatternFirst + 3);
  app.openModesDlg = nullptr;
  EXPECT_EQ(SettingsValue("Bpm"), "7.5");
  EXPECT_EQ(SettingsValue("PauseIn"), "0.0");
  const std::vector<std::string> shown = PatternsSubmenu();
  ASSERT_FALSE(shown.empty());
  EXPECT_FALSE(shown[0].ends_with(" greyed"));
}

TEST_F(PatternsFlowTest, SaveCurrentPatternAsWritesTheNamedValueUnderThePatternsKey) {
  StorePatternText("Evening", "5.0;40;60;1.0;2.0");
  app.bpm = 600;
  app.SetPattern({400, 600, 0, 1500});
  DialogSteps steps;
  steps.Then(DialogSteps::Titled("Save Pattern"), [](HWND dialog) {
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_SAVE_PATTERN_LIST, LB_GETCOUNT, 0, 0), 1);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDOK))) << "no name yet";
    EXPECT_EQ(ItemText(dialog, IDC_SAVE_PATTERN_SUMMARY),
              "Saves 6.0 breaths a minute, inhale 40 %, holds 0.0 s and 1.5 s.");
    TypeInto(dialog, IDC_SAVE_PATTERN_NAME, "  Late shift ");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
    Click(dialog, IDOK);
  });
  Run(command::kSavePattern, steps);
  EXPECT_EQ(StoredPattern(HKEY_LOCAL_MACHINE, "Late shift"), Text("6.0;40;60;0.0;1.5"));
  EXPECT_EQ(StoredPattern(HKEY_LOCAL_MACHINE, "Evening"), Text("5.0;40;60;1.0;2.0"));
  EXPECT_EQ(SettingsValue("Bpm"), "7.5") << "the pattern that plays is not stored";
  EXPECT_EQ(app.PatternsPart().openSavePatternDlg, nullptr);
}

// The store of patterns alone, from a store a first run wrote.
class PatternStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Deleting first is what makes the load a first run; values left by an earlier test would
    // otherwise be read instead.
    DeleteSettingsKey();
    CHalcyraApp().LoadSettings();
  }
  void TearDown() override { DeleteSettingsKey(); }
};

TEST_F(PatternStoreTest, ValuesThatAreNotPatternsAreSkippedAndNeverRewrittenOrDeleted) {
  StorePatternText("Evening", "5.0;40;60;1.0;2.0");
  StorePattern(HKEY_LOCAL_MACHINE, "binary", REG_BINARY, std::string("\x01\x02", 2));
  StorePatternText("text", "six a minute");
  StorePatternText("long", std::string(300, '5'));
  // Bytes that would read as a pattern, in values of other types than text.
  StorePattern(HKEY_LOCAL_MACHINE, "bytes", REG_BINARY, "6.0;50;50;0.0;0.0");
  StorePattern(HKEY_LOCAL_MACHINE, "texts", REG_MULTI_SZ, std::string("6.0;50;50;0.0;0.0\0\0", 19));
  CPatternStore store;
  SavedPatterns saved = store.Saved();
  ASSERT_EQ(saved.patterns.size(), 1u);
  EXPECT_EQ(saved.patterns[0].name, "Evening");
  EXPECT_EQ(saved.patterns[0].pattern, (BreathingPattern{500, {400, 600, 1000, 2000}}));
  EXPECT_EQ(saved.otherNames.size(), 5u);
  EXPECT_TRUE(saved.NameIsTakenByOther("bytes"));
  EXPECT_EQ(store.Offered().patterns.size(), 1u);

  EXPECT_TRUE(store.Save("Noon", {750, {500, 500, 4000, 4000}}));
  EXPECT_TRUE(store.Delete("Evening"));
  EXPECT_FALSE(store.Delete("Evening")) << "gone already";
  EXPECT_EQ(StoredPattern(HKEY_LOCAL_MACHINE, "Noon"), Text("7.5;50;50;4.0;4.0"));
  EXPECT_EQ(StoredPattern(HKEY_LOCAL_MACHINE, "Evening"), std::nullopt);
  EXPECT_EQ(StoredPattern(HKEY_LOCAL_MACHINE, "binary"),
            (StoredValue{REG_BINARY, std::string("\x01\x02", 2)}));
  EXPECT_EQ(StoredPattern(HKEY_LOCAL_MACHINE, "text"), Text("six a minute"));
  EXPECT_EQ(StoredPattern(HKEY_LOCAL_MACHINE, "long"), Text(std::string(300, '5')));
}

TEST_F(PatternStoreTest, TheOfferedPatternsAreTheFirst30TheKeyListsAndTheirReadingStopsThere) {
  for (int i = 0; i < 40; ++i) StorePatternText(("p" + std::to_string(100 + i)).c_str(), "6.0;50;50;0.0;0.0");
  StorePatternText("zz not a pattern", "six a minute");
  const CPatternStore store;
  const SavedPatterns offered = store.Offered();
  const SavedPatterns saved = store.Saved();
  ASSERT_EQ(offered.patterns.size(), kMostSavedPatterns);
  ASSERT_EQ(saved.patterns.size(), kMostSavedPatterns);
  for (std::size_t i = 0; i < kMostSavedPatterns; ++i)
    EXPECT_EQ(offered.patterns[i].name, saved.patterns[i].name) << "the menu offers what the dialog lists";
  EXPECT_TRUE(offered.otherNames.empty()) << "nothing read past the 30th";
  EXPECT_EQ(saved.otherNames.size(), 11u) << "the dialog reads every value";
  EXPECT_TRUE(saved.NameIsTakenByOther("zz not a pattern"));
}

TEST_F(PatternStoreTest, APatternIsSavedWithoutAPatternsKeyAndNothingIsWithoutASettingsKey) {
  CPatternStore store;
  EXPECT_TRUE(store.Saved().patterns.empty());
  EXPECT_TRUE(store.Save("First", {600, {500, 500, 0, 0}}));
  EXPECT_EQ(StoredPattern(HKEY_LOCAL_MACHINE, "First"), Text("6.0;50;50;0.0;0.0"));
  // The registry compares value names without regard to case, so this replaces the first value
  // instead of adding a second.
  EXPECT_TRUE(store.Save("FIRST", {750, {500, 500, 0, 0}}));
  const SavedPatterns saved = store.Saved();
  ASSERT_EQ(saved.patterns.size(), 1u);
  EXPECT_EQ(saved.patterns[0].name, "First") << "a value keeps the name it was made with";
  EXPECT_EQ(saved.patterns[0].pattern.rate, 750);

  DeleteSettingsKey();
  EXPECT_FALSE(store.Save("First", {600, {500, 500, 0, 0}})) << "only a first run makes the settings key";
  EXPECT_FALSE(SettingsKeyExists(HKEY_LOCAL_MACHINE));
  EXPECT_TRUE(store.Saved().patterns.empty());
}

TEST_F(PatternStoreTest, AStandardUsersPatternsGoWithTheSettingsIntoTheirOwnCopy) {
  StorePatternText("Evening", "5.0;40;60;1.0;2.0");
  const WriteRefusingHive machine;
  const CSettingsHive user(HKEY_CURRENT_USER);
  CPatternStore store{CSettingsStore(machine, user)};
  ASSERT_EQ(store.Saved().patterns.size(), 1u) << "read from the machine-wide key";

  // The machine-wide hive refuses the write, so the store copies the settings, patterns included,
  // into the user's key and saves there. That gives the user Evening and Noon, while the
  // machine-wide key keeps Evening alone.
  EXPECT_TRUE(store.Save("Noon", {750, {500, 500, 4000, 4000}}));
  EXPECT_EQ(StoredPattern(HKEY_LOCAL_MACHINE, "Noon"), std::nullopt);
  EXPECT_EQ(StoredPattern(HKEY_CURRENT_USER, "Noon"), Text("7.5;50;50;4.0;4.0"));
  EXPECT_EQ(StoredPattern(HKEY_CURRENT_USER, "Evening"), Text("5.0;40;60;1.0;2.0")) << "copied with the rest";
  EXPECT_EQ(StoredSetting(HKEY_CURRENT_USER, "Bpm"), Text("7.5"));
  EXPECT_EQ(store.Saved().patterns.size(), 2u) << "the user's copy is the one read from now on";
  // Deletes from the user's copy; the machine-wide original has to survive for other users.
  EXPECT_TRUE(store.Delete("Evening"));
  EXPECT_EQ(StoredPattern(HKEY_LOCAL_MACHINE, "Evening"), Text("5.0;40;60;1.0;2.0"));
}

}  // namespace
