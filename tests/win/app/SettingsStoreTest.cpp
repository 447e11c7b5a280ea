#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <optional>
#include <string>

#include "FirstRunSettings.h"
#include "HalcyraApp.h"
#include "SettingsRegistry.h"
#include "SettingsStore.h"

namespace {

// A failed ASSERT returns from this helper alone: the test is marked as failed but runs on.
void Delete(const char* name) {
  ASSERT_EQ(RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kSettingsKeyPath, name), ERROR_SUCCESS);
}

StoredValue Text(const std::string& text) { return StoredValue{REG_SZ, text}; }

// Loads the settings as the program installed in C:\Apps\Halcyra does at its
// start; without a settings key, that is a first run.
void LoadAsInstalled(CHalcyraApp& app) {
  // A first run stores the folder of this path as AppPath, so two first runs through here write
  // the same values and their snapshots can be compared.
  app.exePath = "C:\\Apps\\Halcyra\\Halcyra.exe";
  app.LoadSettings();
}

// As the machine-wide hive is for a standard user: readable, but it can be
// neither created nor opened for writing.
class WriteRefusingHive : public CSettingsHive {
 public:
  explicit WriteRefusingHive(HKEY root = HKEY_LOCAL_MACHINE) : CSettingsHive(root) {}
  CSettingsKey Open(REGSAM access) const override {
    // A request with either write right gets an empty key, as a failed open would give. KEY_READ
    // contains neither right and passes through.
    if ((access & (KEY_SET_VALUE | KEY_CREATE_SUB_KEY)) != 0) return {};
    return CSettingsHive::Open(access);
  }
  bool Create() const override { return false; }
};

// A hive whose key can be made but, whatever is asked, opens only for
// reading: copying into it fails half-way.
class ReadOnlyOpeningHive : public CSettingsHive {
 public:
  ReadOnlyOpeningHive() : CSettingsHive(HKEY_CURRENT_USER) {}
  // Create is inherited and works, so a copy gets as far as making the key and then fails to write
  // into it.
  CSettingsKey Open(REGSAM /*access*/) const override { return CSettingsHive::Open(KEY_READ); }
};

// Each test starts with no settings key in either hive.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DeleteSettingsKey();
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) ASSERT_FALSE(SettingsKeyExists(root));
  }
  // Clearing through SetUp also checks that both keys are really gone, so a test that leaves one
  // behind fails itself and not the next one.
  void TearDown() override { SetUp(); }

  // A first run, as at a start on a new machine.
  static void RunFirstStart() {
    // The application object is dropped on return; what remains is the registry as a first run
    // leaves it.
    CHalcyraApp app;
    LoadAsInstalled(app);
  }
};

TEST_F(SettingsTest, AFirstStartWritesEveryValueWithItsFirstRunTextAndReadsThemBack) {
  CHalcyraApp app;
  LoadAsInstalled(app);

  // AppPath depends on where the program is installed, so it is added by hand to the fixed
  // first-run texts.
  std::map<std::string, StoredValue> expected = {{"AppPath", Text("C:\\Apps\\Halcyra")}};
  for (const auto& [name, text] : kFirstRunTexts) expected[name] = Text(text);
  // The stored bytes are the text alone, without a terminating zero.
  EXPECT_EQ(AllValues(HKEY_LOCAL_MACHINE), expected);
  EXPECT_FALSE(SettingsKeyExists(HKEY_CURRENT_USER));

  EXPECT_EQ(app.pacerName, "long blue bar.aad");
  EXPECT_EQ(app.opacity, 500);
  EXPECT_EQ(app.posX, 50);
  EXPECT_EQ(app.posY, 100);
  EXPECT_EQ(app.scaleX, 100);
  EXPECT_EQ(app.scaleY, 100);
  EXPECT_TRUE(app.maintainAspect);
  EXPECT_EQ(app.bpm, 750);
  EXPECT_EQ(app.inhale, 500);
  EXPECT_EQ(app.exhale, 500);
  EXPECT_EQ(app.pauseIn, 0);
  EXPECT_EQ(app.pauseEx, 0);
}

TEST_F(SettingsTest, AMissingOpacityRewritesEveryValueButOtherMissingValuesAreOnlyDefaulted) {
  RunFirstStart();
  const std::map<std::string, StoredValue> firstRun = AllValues(HKEY_LOCAL_MACHINE);
  // Values that differ from the first run's, so that the comparison below can tell a full rewrite
  // from one that restores Opacity alone.
  StoreSettingText("YSM_Inhale", "70");
  StoreSettingText("Bpm", "10.0");
  StoreSettingText("LastPacerRun", "green ring.aad");
  // A missing Opacity is what marks a first run, even when the key and its other values are there.
  Delete("Opacity");
  {
    CHalcyraApp app;
    LoadAsInstalled(app);
    EXPECT_EQ(app.bpm, 750);
    EXPECT_EQ(app.pacerName, "long blue bar.aad");
  }
  EXPECT_EQ(AllValues(HKEY_LOCAL_MACHINE), firstRun);

  StoreSettingText("ScaleY", "150");
  Delete("ScaleY");
  CHalcyraApp app;
  // A value that is neither stored nor the default, so the 100 below has to come from the load.
  app.scaleY = 42;
  app.LoadSettings();
  EXPECT_EQ(app.scaleY, 100);
  EXPECT_EQ(StoredSetting(HKEY_LOCAL_MACHINE, "ScaleY"), std::nullopt)
      << "a missing value is not written back";
}

TEST_F(SettingsTest, AnOpacityThatIsThereButUnreadableTakesItsDefaultAloneAndNothingIsRewritten) {
  RunFirstStart();
  StoreSettingText("YSM_Inhale", "70");
  StoreSettingText("Bpm", "10.0");
  StoreSettingText("LastPacerRun", "green ring.aad");
  StoreSettingText("DisplayGreeting", "0");
  const struct {
    const char* what;
    DWORD type;
    std::string bytes;
  } cases[] = {{"empty", REG_SZ, ""},
               {"a number of zero", REG_DWORD, std::string(4, '\0')},
               {"too long to hold", REG_SZ, std::string(kLongestValue + 1, '7')},
               {"bytes too many to hold", REG_BINARY, std::string(kLongestValue + 1, '8')}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StoreSetting(HKEY_LOCAL_MACHINE, "Opacity", c.type, c.bytes);
    const std::map<std::string, StoredValue> before = AllValues(HKEY_LOCAL_MACHINE);
    CHalcyraApp app;
    app.opacity = 123;
    LoadAsInstalled(app);
    EXPECT_EQ(app.opacity, 500);
    EXPECT_EQ(app.bpm, 1000);
    EXPECT_EQ(app.pacerName, "green ring.aad");
    EXPECT_EQ(AllValues(HKEY_LOCAL_MACHINE), before) << "no first run";
  }
}

TEST_F(SettingsTest, EachValueIsReadByItsRuleWhateverItsRegistryType) {
  RunFirstStart();
  StoreSettingText("Opacity", "55.5");
  StoreSettingText("PosnX", "-20");
  StoreSetting(HKEY_LOCAL_MACHINE, "PosnY", REG_DWORD, std::string("57\0\0", 4));  // the DWORD 0x3735
  StoreSetting(HKEY_LOCAL_MACHINE, "ScaleX", REG_BINARY, std::string("120\0junk", 8));
  StoreSetting(HKEY_LOCAL_MACHINE, "PauseEx", REG_BINARY, "-1.5" + std::string(300, ' '));
  StoreSettingText("ScaleY", std::string(kLongestValue + 1, '9'));  // too long to hold: missing
  StoreSettingText("MaintainAspect", "-1");
  StoreSettingText("Bpm", "10.2");
  StoreSetting(HKEY_LOCAL_MACHINE, "Inhale", REG_MULTI_SZ,
               std::string("45.7\0"
                           "99\0",
                           9));
  StoreSettingText("Exhale", "");
  StoreSettingText("PauseIn", "2.5");

  CHalcyraApp app;
  app.LoadSettings();
  EXPECT_EQ(app.opacity, 555);
  EXPECT_EQ(app.posX, -20);
  EXPECT_EQ(app.posY, 57);
  EXPECT_EQ(app.scaleX, 120);
  EXPECT_EQ(app.scaleY, 100);
  EXPECT_FALSE(app.maintainAspect);
  EXPECT_EQ(app.bpm, 1019);
  EXPECT_EQ(app.inhale, 450);
  EXPECT_EQ(app.exhale, 500);
  EXPECT_EQ(app.pauseIn, 2500);
  EXPECT_EQ(app.pauseEx, 0) << "read as -1500, held at no hold";
}

TEST_F(SettingsTest, ValuesBeyondTheDialogsRangesAreHeldWithinThemAndStayStoredAsTheyAre) {
  RunFirstStart();
  StoreSettingText("Bpm", "0.01");
  StoreSettingText("Inhale", "95");
  StoreSettingText("Exhale", "5");
  StoreSettingText("PauseIn", "100");
  StoreSettingText("PauseEx", "-3");
  StoreSettingText("Opacity", "250");
  StoreSettingText("ScaleX", "1000");
  StoreSettingText("ScaleY", "3");
  StoreSettingText("EC_Inhale", "1");
  StoreSettingText("EC_PauseIn", "100000");
  const std::map<std::string, StoredValue> stored = AllValues(HKEY_LOCAL_MACHINE);

  CHalcyraApp app;
  app.LoadSettings();
  // 0.01 a minute is above zero, so it is raised to the lowest rate, 5.0, instead of being
  // replaced by the default.
  EXPECT_EQ(app.bpm, 500);
  // The order is inhale, exhale, hold after inhale, hold after exhale. 95 and 5 percent are held
  // at 80 and 20, and 100 s at 10 s.
  EXPECT_EQ(app.Pattern(), (ModeSet{800, 200, 10000, 0}));
  EXPECT_EQ(app.opacity, 1000);
  EXPECT_EQ(app.scaleX, 200);
  EXPECT_EQ(app.scaleY, 25);

  StoreSettingText("Bpm", "99");
  app.ReloadPositionAndPattern();
  EXPECT_EQ(app.bpm, 1200);
  EXPECT_EQ(app.Pattern(), (ModeSet{800, 200, 10000, 0}));
  // Puts the earlier text back, so that the snapshot comparison at the end sees what the program
  // wrote and not this test's own change.
  StoreSettingText("Bpm", "0.01");

  app.LoadModeSet("EC_");
  // Each part is held on its own: the inhale rises from 1 to 20 percent while the exhale stays at
  // 70, so the two need not add up to 100.
  EXPECT_EQ(app.Pattern(), (ModeSet{200, 700, 10000, 0}));
  EXPECT_EQ(AllValues(HKEY_LOCAL_MACHINE), stored) << "nothing is written back";
}

TEST_F(SettingsTest, AStoredRateOfZeroOrLessIsTakenAsTheDefault) {
  RunFirstStart();
  // "fast" holds no number and is read as zero, which puts it with the other two.
  for (const char* rate : {"0", "-7.5", "fast"}) {
    StoreSettingText("Bpm", rate);
    CHalcyraApp app;
    app.bpm = 1000;
    app.LoadSettings();
    EXPECT_EQ(app.bpm, 750) << rate;
  }
}

TEST_F(SettingsTest, TheLastPacerIsReadAtItsLengthAndIsEmptyWhenItCannotBeHeld) {
  CHalcyraApp app;
  app.ReadLastPacerRun();
  EXPECT_EQ(app.pacerName, "") << "no key";

  RunFirstStart();
  // A name of 100 CJK characters is 300 bytes in UTF-8.
  std::string cjkName;
  for (int i = 0; i < 100; ++i) cjkName += "\xE5\x91\xBC";
  cjkName += ".aad";
  const struct {
    DWORD type;
    std::string stored;
    std::string read;
  } cases[] = {{REG_SZ, "green ring.aad", "green ring.aad"},
               {REG_SZ, std::string(256, 'a'), std::string(256, 'a')},
               {REG_SZ, cjkName, cjkName},
               {REG_SZ, std::string(kLongestValue, 'a'), std::string(kLongestValue, 'a')},
               {REG_SZ, std::string(kLongestValue + 1, 'a'), ""},
               {REG_BINARY, std::string(256, 'a'), std::string(256, 'a')},
               {REG_BINARY, std::string("early") + '\0' + std::string(250, 'a'), "early"},
               {REG_SZ, "", ""}};
  for (const auto& c : cases) {
    StoreSetting(HKEY_LOCAL_MACHINE, "LastPacerRun", c.type, c.stored);
    app.pacerName = "before";
    app.ReadLastPacerRun();
    EXPECT_EQ(app.pacerName, c.read) << c.stored.size() << " bytes of type " << c.type;
  }
  Delete("LastPacerRun");
  app.ReadLastPacerRun();
  EXPECT_EQ(app.pacerName, "");
}

TEST_F(SettingsTest, LongTextsAreReadWholeAndOneTooLongToHoldIsKeptThroughTheNextSave) {
  RunFirstStart();
  // Browse takes paths of up to 259 bytes: 258 ASCII characters, or 105 CJK
  // characters in UTF-8 with their folder.
  const std::string asciiPath = "C:\\" + std::string(251, 's') + ".wav";
  std::string cjkPath = "C:\\";
  for (int i = 0; i < 105; ++i) cjkPath += "\xE9\x9F\xB3";
  cjkPath += ".wav";
  const std::string display = "\\\\.\\" + std::string(300, 'D');
  StoreSettingText("InhaleSoundFile", asciiPath);
  StoreSettingText("ExhaleSoundFile", cjkPath);
  StoreSettingText("PosnDisplay", display);

  CHalcyraApp app;
  app.LoadSettings();
  app.PreferencesPart().LoadPreferences();
  EXPECT_EQ(app.PreferencesPart().preferences.sound.inhaleFile, asciiPath);
  EXPECT_EQ(app.PreferencesPart().preferences.sound.exhaleFile, cjkPath);
  EXPECT_EQ(app.posDisplay, display);
  const std::map<std::string, StoredValue> read = AllValues(HKEY_LOCAL_MACHINE);
  app.PreferencesPart().SavePreferences();
  app.SavePosition();
  EXPECT_EQ(AllValues(HKEY_LOCAL_MACHINE)["InhaleSoundFile"], read.at("InhaleSoundFile"));
  EXPECT_EQ(AllValues(HKEY_LOCAL_MACHINE)["ExhaleSoundFile"], read.at("ExhaleSoundFile"));
  EXPECT_EQ(AllValues(HKEY_LOCAL_MACHINE)["PosnDisplay"], read.at("PosnDisplay"));

  // A value the program cannot hold reads as none, and the OK that follows
  // does not write the empty box over it.
  const std::string tooLong(kLongestValue + 1, 'x');
  StoreSettingText("InhaleSoundFile", tooLong);
  CHalcyraApp next;
  next.PreferencesPart().LoadPreferences();
  EXPECT_EQ(next.PreferencesPart().preferences.sound.inhaleFile, "");
  EXPECT_EQ(next.PreferencesPart().preferences.sound.exhaleFile, cjkPath);
  next.PreferencesPart().SavePreferences();
  EXPECT_EQ(StoredSetting(HKEY_LOCAL_MACHINE, "InhaleSoundFile"), Text(tooLong));

  // Nor does the store write what it could not read back.
  EXPECT_FALSE(CSettingsStore().OpenForWriting().WriteText("ExhaleSoundFile", tooLong));
  EXPECT_EQ(StoredSetting(HKEY_LOCAL_MACHINE, "ExhaleSoundFile"), read.at("ExhaleSoundFile"));
  next.PreferencesPart().preferences.sound.inhaleFile = asciiPath;
  next.PreferencesPart().SavePreferences();
  EXPECT_EQ(StoredSetting(HKEY_LOCAL_MACHINE, "InhaleSoundFile"), Text(asciiPath))
      << "a file chosen is written";
}

TEST_F(SettingsTest, AFirstRunRewritePutsThePacerAtItsFirstRunPlaceOnTheMainDisplay) {
  RunFirstStart();
  StoreSettingText("PosnX", "20");
  StoreSettingText("PosnY", "30");
  StoreSettingText("PosnDisplay", "\\\\.\\DISPLAY2");
  Delete("Opacity");
  CHalcyraApp app;
  app.posDisplay = "before";
  app.LoadSettings();
  EXPECT_EQ(app.posX, 50);
  EXPECT_EQ(app.posY, 100);
  EXPECT_EQ(app.posDisplay, "");
  EXPECT_EQ(StoredSetting(HKEY_LOCAL_MACHINE, "PosnDisplay"), std::nullopt) << "as after a first start";
}

TEST_F(SettingsTest, ReloadingReadsOnlyThePositionAndThePattern) {
  CHalcyraApp app;
  // Without a key, reloading leaves the members alone, unlike ReadLastPacerRun, which empties the
  // name.
  app.posX = 10;
  app.bpm = 1000;
  app.ReloadPositionAndPattern();
  EXPECT_EQ(app.posX, 10) << "no key: the members stay as they are";
  EXPECT_EQ(app.bpm, 1000);

  RunFirstStart();
  StoreSettingText("PosnX", "30");
  StoreSettingText("PosnY", "70");
  StoreSettingText("Bpm", "8.7");
  StoreSettingText("Inhale", "40");
  StoreSettingText("Exhale", "60");
  StoreSettingText("PauseIn", "1.0");
  StoreSettingText("PauseEx", "0.5");
  StoreSettingText("Opacity", "80");
  StoreSettingText("ScaleX", "150");
  app.ReloadPositionAndPattern();
  EXPECT_EQ(app.posX, 30);
  EXPECT_EQ(app.posY, 70);
  // 8.7 times 100 falls just below 870 in binary and is cut off to 869.
  EXPECT_EQ(app.bpm, 869);
  EXPECT_EQ(app.inhale, 400);
  EXPECT_EQ(app.exhale, 600);
  EXPECT_EQ(app.pauseIn, 1000);
  EXPECT_EQ(app.pauseEx, 500);
  // Opacity and ScaleX were stored as 80 and 150 but are not part of a reload, so the object keeps
  // the values it was made with.
  EXPECT_EQ(app.opacity, 500);
  EXPECT_EQ(app.scaleX, 100);
}

TEST_F(SettingsTest, EachSaveWritesItsOwnValuesAndNothingElse) {
  RunFirstStart();
  CHalcyraApp app;
  // 625 is 6.25 a minute, and the text has one decimal, so "6.2" is stored and the last digit is
  // lost.
  app.bpm = 625;
  app.inhale = 300;
  app.exhale = 700;
  app.pauseIn = 5000;
  app.pauseEx = 2500;
  app.pacerName = "green ring.aad";
  const struct {
    void (CHalcyraApp::*save)();
    std::map<std::string, StoredValue> written;
  } cases[] = {
      {&CHalcyraApp::SaveRate, {{"Bpm", Text("6.2")}}},
      {&CHalcyraApp::SavePattern,
       {{"Inhale", Text("30")}, {"Exhale", Text("70")}, {"PauseIn", Text("5.0")}, {"PauseEx", Text("2.5")}}},
      {&CHalcyraApp::SaveYourSpecialMode,
       {{"YSM_Inhale", Text("30")},
        {"YSM_Exhale", Text("70")},
        {"YSM_PauseIn", Text("5.0")},
        {"YSM_PauseEx", Text("2.5")}}},
      {&CHalcyraApp::SaveLastPacerRun, {{"LastPacerRun", Text("green ring.aad")}}},
      {&CHalcyraApp::TurnGreetingOff, {{"DisplayGreeting", Text("0")}}},
  };
  for (const auto& c : cases) {
    // Taken afresh for each case, so it includes what the earlier saves wrote and a stray write by
    // this one shows as a difference.
    std::map<std::string, StoredValue> expected = AllValues(HKEY_LOCAL_MACHINE);
    for (const auto& [name, value] : c.written) expected[name] = value;
    (app.*c.save)();
    EXPECT_EQ(AllValues(HKEY_LOCAL_MACHINE), expected) << c.written.begin()->first;
  }

  // Removes the keys in mid-test, so that the saves below find nothing to write into.
  SetUp();
  app.SaveRate();
  app.TurnGreetingOff();
  EXPECT_FALSE(SettingsKeyExists(HKEY_LOCAL_MACHINE)) << "only a first run creates the key";
  EXPECT_FALSE(SettingsKeyExists(HKEY_CURRENT_USER));
}

TEST_F(SettingsTest, AModeSetIsReadWithADefaultForEachMissingValue) {
  // Numbers no default would give, so that the first check shows the set untouched and the later
  // ones show every part being filled in.
  ModeSet set{1, 2, 3, 4};
  EXPECT_FALSE(CSettingsStore().ReadModeSet("MC_", set));
  EXPECT_EQ(set, (ModeSet{1, 2, 3, 4})) << "no key: the set stays as it was";

  RunFirstStart();
  // With Exhale gone, MC_ gives its stored 400 beside the default of 500: a missing value is
  // defaulted by itself.
  Delete("MC_Exhale");
  const struct {
    const char* prefix;
    ModeSet expected;
  } cases[] = {{"MC_", {400, 500, 0, 0}},
               {"EC_", {300, 700, 5000, 0}},
               {"RM_", {500, 500, 0, 0}},
               {"YSM_", {500, 500, 0, 0}},
               {"XX_", {500, 500, 0, 0}}};
  for (const auto& c : cases) {
    // True means that the key was there, not that the values were: XX_ has none stored and still
    // succeeds with the defaults.
    EXPECT_TRUE(CSettingsStore().ReadModeSet(c.prefix, set));
    EXPECT_EQ(set, c.expected) << c.prefix;
  }
}

TEST_F(SettingsTest, TheGreetingIsWantedUnlessTheValueHoldsANumberOfZeroOrLess) {
  EXPECT_TRUE(CSettingsStore().GreetingIsWanted()) << "no key";
  RunFirstStart();
  EXPECT_TRUE(CSettingsStore().GreetingIsWanted());
  const struct {
    const char* text;
    bool wanted;
  } cases[] = {{"0", false}, {"", false}, {"-1", false}, {"2", true}};
  for (const auto& c : cases) {
    StoreSettingText("DisplayGreeting", c.text);
    EXPECT_EQ(CSettingsStore().GreetingIsWanted(), c.wanted) << '"' << c.text << '"';
  }
  Delete("DisplayGreeting");
  EXPECT_TRUE(CSettingsStore().GreetingIsWanted());
}

TEST_F(SettingsTest, WhereTheMachineWideKeyCannotBeMadeAFirstRunMakesTheUsersOwn) {
  const WriteRefusingHive machine;
  const CSettingsHive user(HKEY_CURRENT_USER);
  const CSettingsStore store(machine, user);
  EXPECT_FALSE(store.OpenForWriting()) << "no key anywhere: a save writes nothing";

  // Opening for writing does not make a key, so this step is needed before the first write. The
  // machine-wide hive refuses, and the key is made in the user's hive.
  store.CreateKey();
  ASSERT_TRUE(store.OpenForWriting().WriteText("Opacity", "50"));
  EXPECT_FALSE(SettingsKeyExists(HKEY_LOCAL_MACHINE));
  EXPECT_EQ(StoredSetting(HKEY_CURRENT_USER, "Opacity"), Text("50"));
  EXPECT_EQ(store.OpenForReading().ReadText("Opacity"), "50");
}

TEST_F(SettingsTest, AMachineWideKeyThatRefusesWritesIsTakenOverByACopyPerUser) {
  RunFirstStart();
  StoreSettingText("Bpm", "10.0");
  const std::map<std::string, StoredValue> machineValues = AllValues(HKEY_LOCAL_MACHINE);
  const WriteRefusingHive machine;
  const CSettingsHive user(HKEY_CURRENT_USER);
  const CSettingsStore store(machine, user);
  EXPECT_EQ(store.OpenForReading().ReadText("Bpm"), "10.0");

  // Opening for writing copies the whole machine-wide key to the user before anything is written.
  // Had Bpm alone been stored there, later reads from the user's key would miss the rest.
  ASSERT_TRUE(store.OpenForWriting().WriteText("Bpm", "6.2"));
  EXPECT_EQ(AllValues(HKEY_LOCAL_MACHINE), machineValues);
  std::map<std::string, StoredValue> userValues = machineValues;
  userValues["Bpm"] = Text("6.2");
  EXPECT_EQ(AllValues(HKEY_CURRENT_USER), userValues) << "nothing of the machine-wide key is lost";

  // From now on every start reads the user's key, and no first run follows.
  CHalcyraApp app;
  app.LoadSettings();
  EXPECT_EQ(app.bpm, 620);
  app.bpm = 1200;
  // The user's key, once it exists, takes the saves too, so the machine-wide rate stays at 10.0.
  app.SaveRate();
  EXPECT_EQ(StoredSetting(HKEY_CURRENT_USER, "Bpm"), Text("12.0"));
  EXPECT_EQ(StoredSetting(HKEY_LOCAL_MACHINE, "Bpm"), Text("10.0"));
}

TEST_F(SettingsTest, ATakeOverThatCannotCopyLeavesNoUsersKeyToHideTheMachineWideOne) {
  RunFirstStart();
  StoreSettingText("Bpm", "10.0");
  const std::map<std::string, StoredValue> machineValues = AllValues(HKEY_LOCAL_MACHINE);
  const WriteRefusingHive machine;
  const ReadOnlyOpeningHive user;
  const CSettingsStore store(machine, user);

  // The user's key is made, the copy into it fails, and the key is removed again. An empty one
  // left behind would be read in place of the machine-wide settings.
  EXPECT_FALSE(store.OpenForWriting());
  EXPECT_FALSE(SettingsKeyExists(HKEY_CURRENT_USER));
  EXPECT_EQ(store.OpenForReading().ReadText("Bpm"), "10.0");
  EXPECT_EQ(AllValues(HKEY_LOCAL_MACHINE), machineValues);
}

TEST_F(SettingsTest, AUsersKeyThatRefusesWritesTakesNoSavesAndTheMachineWideKeyNoneEither) {
  RunFirstStart();
  const std::map<std::string, StoredValue> machineValues = AllValues(HKEY_LOCAL_MACHINE);
  StoreSetting(HKEY_CURRENT_USER, "Bpm", REG_SZ, "10.0");
  const CSettingsHive machine(HKEY_LOCAL_MACHINE);
  // The roles are turned round: the machine-wide hive can be written and the user's cannot. Since
  // reads come from the user's key, the store must not fall back to the other one for a save.
  const WriteRefusingHive user(HKEY_CURRENT_USER);
  const CSettingsStore store(machine, user);

  EXPECT_FALSE(store.OpenForWriting().WriteText("Bpm", "6.2"));
  EXPECT_EQ(store.OpenForReading().ReadText("Bpm"), "10.0");
  EXPECT_EQ(AllValues(HKEY_LOCAL_MACHINE), machineValues) << "a save read back from elsewhere is lost";
}

}  // namespace
