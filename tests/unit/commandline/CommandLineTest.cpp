#include "CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "BlockingDialogs.h"
#include "CommandLineRecord.h"
#include "OtherCopy.h"
#include "SavedPatterns.h"

namespace {

using command_line::Mode;
using command_line::Parse;
using command_line::Request;
using Arguments = std::vector<std::string>;

// This builder and those like it set only what their parameters name and leave the other fields at
// their defaults. The comparison with the parsed request can then also catch an option that sets a
// field it was not asked to set.
Request RateOf(int hundredths) {
  Request request;
  request.rateHundredths = hundredths;
  return request;
}

Request ModeOf(Mode mode) {
  Request request;
  request.mode = mode;
  return request;
}

// The brackets keep empty arguments and stray blanks visible in a failure: {"--rate", " 7"} prints
// as [--rate][ 7], and an empty value as [].
void PrintArguments(const Arguments& arguments, std::ostream* out) {
  for (const std::string& argument : arguments) *out << '[' << argument << ']';
}

struct GoodCase {
  Arguments arguments;
  Request expected;
};

void PrintTo(const GoodCase& c, std::ostream* out) { PrintArguments(c.arguments, out); }

// Belongs to the last row of the first table, which combines six options in one call. That row
// shows that --exit may accompany changes, although it is refused beside --options or --about.
Request Everything() {
  Request request;
  request.rateHundredths = 600;
  request.mode = Mode::kExtraCalming;
  request.shapeName = "Teal Circle";
  request.opacityTenths = 400;
  request.scalePercent = 150;
  request.exitProgram = true;
  return request;
}

// Five bools in a row compile in any order, so a swapped pair would go unnoticed until a case
// fails: the order is options, about, exit, help, version.
Request Flags(bool options, bool about, bool exitProgram, bool help, bool version) {
  Request request;
  request.openOptions = options;
  request.openAbout = about;
  request.exitProgram = exitProgram;
  request.showHelp = help;
  request.showVersion = version;
  return request;
}

// The name is expected letter for letter, including the blanks around " My evening ". Parse
// refuses only an empty one; it does not check that such a pattern exists.
Request PatternOf(const char* name) {
  Request request;
  request.patternName = name;
  return request;
}

Request PatternAndRate(const char* name, int hundredths) {
  Request request = RateOf(hundredths);
  request.patternName = name;
  return request;
}

// The two parameters differ in unit. An opacity is stored in tenths of a percent, so "--opacity
// 100" is expected as 1000, while a scale stays a whole percent, so "--scale 200" is expected as
// 200.
Request OpacityAndScale(int opacityTenths, int scale) {
  Request request;
  request.opacityTenths = opacityTenths;
  request.scalePercent = scale;
  return request;
}

// An empty optional means that the option was not given. This keeps "--volume 0", a real request
// for volume 0, apart from a command line that says nothing about the volume, and likewise kOff
// apart from no style at all.
Request SoundOf(std::optional<SoundStyle> style, std::optional<int> volume) {
  Request request;
  request.soundStyle = style;
  request.soundVolume = volume;
  return request;
}

class GoodArgumentsTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodArgumentsTest, GiveTheRequestInTheApplicationsUnits) {
  const command_line::Parsed parsed = Parse(GetParam().arguments);
  // Stops the test here when there is no request, because the next line dereferences the optional.
  // The parser's own error is printed as the reason.
  ASSERT_TRUE(parsed.request.has_value()) << parsed.error;
  EXPECT_EQ(*parsed.request, GetParam().expected);
}

// Both ends of a range are accepted, as 5 and 12.0 show for the rate. The value 8.7 has no exact
// binary form, and a hundred times it falls just short of 870, so truncation gives 869; rounding
// would give 870 and break the agreement with the dialog. Mode and sound names ignore case, as
// "REMOVE" and "Bells" show, and options may come in either order.
INSTANTIATE_TEST_SUITE_P(Table, GoodArgumentsTest,
                         ::testing::Values(
                             // The rate is read as Change Rate's box reads it: hundredths, truncated.
                             GoodCase{{"--rate", "5"}, RateOf(500)}, GoodCase{{"--rate", "5.0"}, RateOf(500)},
                             GoodCase{{"--rate", "12.0"}, RateOf(1200)},
                             GoodCase{{"--rate", "7.25"}, RateOf(725)},
                             GoodCase{{"--rate", "8.7"}, RateOf(869)},
                             GoodCase{{"--rate", "10."}, RateOf(1000)},
                             GoodCase{{"--mode", "more-calming"}, ModeOf(Mode::kMoreCalming)},
                             GoodCase{{"--mode", "Extra-Calming"}, ModeOf(Mode::kExtraCalming)},
                             GoodCase{{"--mode", "your-special-mode"}, ModeOf(Mode::kYourSpecialMode)},
                             GoodCase{{"--mode", "REMOVE"}, ModeOf(Mode::kRemove)},
                             // Which pattern a name stands for is the running copy's to say.
                             GoodCase{{"--pattern", "box"}, PatternOf("box")},
                             GoodCase{{"--pattern", " My evening "}, PatternOf(" My evening ")},
                             GoodCase{{"--pattern", "4-7-8", "--rate", "6"}, PatternAndRate("4-7-8", 600)},
                             GoodCase{{"--opacity", "0", "--scale", "25"}, OpacityAndScale(0, 25)},
                             GoodCase{{"--scale", "200", "--opacity", "100"}, OpacityAndScale(1000, 200)},
                             GoodCase{{"--options"}, Flags(true, false, false, false, false)},
                             GoodCase{{"--about"}, Flags(false, true, false, false, false)},
                             GoodCase{{"--exit"}, Flags(false, false, true, false, false)},
                             GoodCase{{"--help"}, Flags(false, false, false, true, false)},
                             // The ways Windows programs are asked for help.
                             GoodCase{{"-h"}, Flags(false, false, false, true, false)},
                             GoodCase{{"/?"}, Flags(false, false, false, true, false)},
                             GoodCase{{"--version"}, Flags(false, false, false, false, true)},
                             GoodCase{{"--sound", "off"}, SoundOf(SoundStyle::kOff, std::nullopt)},
                             GoodCase{{"--sound", "Bells"}, SoundOf(SoundStyle::kBells, std::nullopt)},
                             GoodCase{{"--sound", "tone", "--volume", "0"}, SoundOf(SoundStyle::kTone, 0)},
                             GoodCase{{"--volume", "100", "--sound", "own"}, SoundOf(SoundStyle::kOwn, 100)},
                             GoodCase{{"--volume", "40"}, SoundOf(std::nullopt, 40)},
                             GoodCase{{"--shape", "Teal Circle", "--rate", "6", "--mode", "extra-calming",
                                       "--opacity", "40", "--scale", "150", "--exit"},
                                      Everything()}));

struct BadCase {
  Arguments arguments;
  std::string error;
};

void PrintTo(const BadCase& c, std::ostream* out) { PrintArguments(c.arguments, out); }

class BadArgumentsTest : public ::testing::TestWithParam<BadCase> {};

// The error is compared as a whole, so its wording is part of the contract. It carries neither the
// program's name nor a full stop, since RefusalText adds both when the text is shown.
TEST_P(BadArgumentsTest, GiveNoRequestAndSayWhatIsWrong) {
  const command_line::Parsed parsed = Parse(GetParam().arguments);
  EXPECT_FALSE(parsed.request.has_value());
  EXPECT_EQ(parsed.error, GetParam().error);
}

// These beginnings end in a blank, and each row appends the refused argument in quotation marks
// exactly as it was typed. The rows wrap them in std::string because two character arrays cannot
// be joined with +.
constexpr char kRateError[] = "--rate takes 5.0 to 12.0 breaths a minute, not ";
constexpr char kOpacityError[] = "--opacity takes a whole percent from 0 to 100, not ";
constexpr char kScaleError[] = "--scale takes a whole percent from 25 to 200, not ";
constexpr char kVolumeError[] = "--volume takes a whole number from 0 to 100, not ";

INSTANTIATE_TEST_SUITE_P(
    Table, BadArgumentsTest,
    ::testing::Values(
        BadCase{{"--speed", "6"}, "unknown option \"--speed\""},
        BadCase{{"-rate", "6"}, "unknown option \"-rate\""}, BadCase{{"6"}, "unknown option \"6\""},
        BadCase{{"--rate"}, "--rate needs a value, BPM"},
        BadCase{{"--rate", "4.99"}, std::string(kRateError) + "\"4.99\""},
        BadCase{{"--rate", "12.01"}, std::string(kRateError) + "\"12.01\""},
        BadCase{{"--rate", "fast"}, std::string(kRateError) + "\"fast\""},
        BadCase{{"--rate", "7,5"}, std::string(kRateError) + "\"7,5\""},
        BadCase{{"--rate", "7.5x"}, std::string(kRateError) + "\"7.5x\""},
        BadCase{{"--rate", "+7"}, std::string(kRateError) + "\"+7\""},
        BadCase{{"--rate", " 7"}, std::string(kRateError) + "\" 7\""},
        BadCase{{"--rate", "7e0"}, std::string(kRateError) + "\"7e0\""},
        BadCase{{"--rate", "1.2.3"}, std::string(kRateError) + "\"1.2.3\""},
        BadCase{{"--rate", "."}, std::string(kRateError) + "\".\""},
        BadCase{{"--rate", ""}, std::string(kRateError) + "\"\""},
        BadCase{{"--rate", "99999999999999999999"}, std::string(kRateError) + "\"99999999999999999999\""},
        BadCase{{"--mode", "calming"},
                "--mode takes more-calming, extra-calming, your-special-mode or remove, not \"calming\""},
        BadCase{{"--shape", ""}, "--shape needs the name of a pacer"},
        BadCase{{"--pattern", ""}, "--pattern needs the id or name of a pattern"},
        BadCase{{"--pattern"}, "--pattern needs a value, PATTERN"},
        BadCase{{"--mode", "remove", "--pattern", "box"}, "--mode and --pattern cannot be given together"},
        BadCase{{"--shape"}, "--shape needs a value, NAME"},
        BadCase{{"--opacity", "101"}, std::string(kOpacityError) + "\"101\""},
        BadCase{{"--opacity", "-1"}, std::string(kOpacityError) + "\"-1\""},
        BadCase{{"--opacity", "50.5"}, std::string(kOpacityError) + "\"50.5\""},
        BadCase{{"--opacity", "4294967346"}, std::string(kOpacityError) + "\"4294967346\""},
        BadCase{{"--scale", "24"}, std::string(kScaleError) + "\"24\""},
        BadCase{{"--scale", "201"}, std::string(kScaleError) + "\"201\""},
        BadCase{{"--scale", "big"}, std::string(kScaleError) + "\"big\""},
        BadCase{{"--rate", "6", "--rate", "7"}, "--rate is given twice"},
        BadCase{{"--exit", "--exit"}, "--exit is given twice"},
        BadCase{{"--help", "-h"}, "-h is given twice"}, BadCase{{"-H"}, "unknown option \"-H\""},
        // A bad value after a good one: nothing of the request is kept.
        BadCase{{"--rate", "6", "--scale", "300"}, std::string(kScaleError) + "\"300\""},
        BadCase{{"--help", "--rate", "6"}, "--help stands alone"},
        BadCase{{"--rate", "6", "--version"}, "--version stands alone"},
        BadCase{{"--options", "--about"}, "--options and --about cannot be given together"},
        BadCase{{"--about", "--exit"}, "--exit cannot be given with --options or --about"},
        BadCase{{"--sound", "chimes"}, "--sound takes off, bells, tone or own, not \"chimes\""},
        BadCase{{"--sound"}, "--sound needs a value, STYLE"},
        BadCase{{"--volume", "101"}, std::string(kVolumeError) + "\"101\""},
        BadCase{{"--volume", "-1"}, std::string(kVolumeError) + "\"-1\""},
        BadCase{{"--volume", "40%"}, std::string(kVolumeError) + "\"40%\""},
        BadCase{{"--volume", "quiet"}, std::string(kVolumeError) + "\"quiet\""},
        BadCase{{"--sound", "bells", "--sound", "tone"}, "--sound is given twice"}));

// A request has one field for the pause, so it can carry just one of pause, resume and toggle.
// Parse therefore refuses two different ones instead of letting the later one win.
Request PauseOf(command_line::PauseChange change) {
  Request request;
  request.pause = change;
  return request;
}

// Minutes are whole numbers and both 1 and 120 are allowed; 0, 121 and 10.5 are refused in the
// table below.
Request SessionOf(int minutes) {
  Request request;
  request.sessionMinutes = minutes;
  return request;
}

// Ending a session may be combined with a change of the pause, whereas starting one with --session
// may not. That is why this builder adds to PauseOf and SessionOf has no such partner.
Request EndSessionAndPause(command_line::PauseChange change) {
  Request request = PauseOf(change);
  request.endSession = true;
  return request;
}

// The pause and the timed session.
INSTANTIATE_TEST_SUITE_P(
    Everyday, GoodArgumentsTest,
    ::testing::Values(GoodCase{{"--pause"}, PauseOf(command_line::PauseChange::kPause)},
                      GoodCase{{"--resume"}, PauseOf(command_line::PauseChange::kResume)},
                      GoodCase{{"--toggle"}, PauseOf(command_line::PauseChange::kToggle)},
                      GoodCase{{"--session", "1"}, SessionOf(1)},
                      GoodCase{{"--session", "120"}, SessionOf(120)},
                      GoodCase{{"--end-session", "--pause"},
                               EndSessionAndPause(command_line::PauseChange::kPause)}));

constexpr char kSessionError[] = "--session takes 1 to 120 minutes, not ";

// A second instantiation of the same suite needs a prefix of its own, hence "Everyday" beside
// "Table". The same option repeated is reported as given twice, while two different pause options
// get the message about excluding one another, whichever comes first. The value of --session is
// checked as strictly as the other whole numbers.
INSTANTIATE_TEST_SUITE_P(
    Everyday, BadArgumentsTest,
    ::testing::Values(BadCase{{"--session"}, "--session needs a value, MINUTES"},
                      BadCase{{"--session", "0"}, std::string(kSessionError) + "\"0\""},
                      BadCase{{"--session", "121"}, std::string(kSessionError) + "\"121\""},
                      BadCase{{"--session", "10.5"}, std::string(kSessionError) + "\"10.5\""},
                      BadCase{{"--session", "ten"}, std::string(kSessionError) + "\"ten\""},
                      BadCase{{"--pause", "--pause"}, "--pause is given twice"},
                      BadCase{{"--pause", "--resume"}, "--pause, --resume and --toggle exclude one another"},
                      BadCase{{"--toggle", "--pause"}, "--pause, --resume and --toggle exclude one another"},
                      BadCase{{"--session", "5", "--end-session"},
                              "--session and --end-session cannot be given together"},
                      BadCase{{"--session", "5", "--pause"},
                              "--session cannot be given with --pause, --resume or --toggle"}));

TEST(CommandLineUsageTest, NamesEveryOptionWithItsLimits) {
  const std::string usage = command_line::UsageText();
  for (const char* text : {"--rate BPM",
                           "5.0 to 12.0",
                           "--mode MODE",
                           "more-calming, extra-calming, your-special-mode or remove",
                           "--shape NAME",
                           "--opacity PERCENT",
                           "--pattern PATTERN",
                           "resonance, slow-resonance, longer-exhale, box, 4-7-8",
                           "0 to 100",
                           "--scale PERCENT",
                           "25 to 200",
                           "--sound STYLE",
                           "off, bells, tone or own",
                           "--volume VOLUME",
                           "--options",
                           "--about",
                           "--exit",
                           "--help             show this text (also -h or /?)\n",
                           "--version",
                           "--pause",
                           "--resume",
                           "--toggle",
                           "--session MINUTES",
                           "1 to 120",
                           "--end-session"})
    EXPECT_NE(usage.find(text), std::string::npos) << text;
}

TEST(CommandLineUsageTest, EveryOptionsDescriptionStartsInOneColumn) {
  std::istringstream usage(command_line::UsageText());
  std::size_t column = 0;
  for (std::string line; std::getline(usage, line);) {
    if (!line.starts_with("  -")) continue;
    // The option and its value, then blanks to the column: two at least.
    const std::size_t description = line.find_first_not_of(' ', line.find("  ", 2));
    if (column == 0) column = description;
    EXPECT_EQ(description, column) << line;
  }
  EXPECT_GT(column, 0u);
}

// A request for help wins over whatever else is wrong, wherever it stands. In {"--rate", "13",
// "--help"} the bad rate comes first, so the parser must still let RefusalText know about the help
// that follows; stopping at the first error without a trace of it would fail here.
TEST(CommandLineUsageTest, HelpAmongRefusedArgumentsIsAnsweredWithTheUsageAlone) {
  for (const Arguments& arguments : {Arguments{"--help", "--rate", "6"}, Arguments{"--rate", "6", "/?"},
                                     Arguments{"-h", "--speed"}, Arguments{"--rate", "13", "--help"}}) {
    const command_line::Parsed parsed = Parse(arguments);
    ASSERT_FALSE(parsed.request.has_value());
    EXPECT_EQ(command_line::RefusalText(parsed), command_line::UsageText()) << arguments.front();
  }
  // --version gets no such treatment: its refusal is shown with the program's name in front, a
  // full stop and a hint to ask for help.
  const command_line::Parsed other = Parse({"--rate", "6", "--version"});
  EXPECT_EQ(command_line::RefusalText(other),
            "Halcyra: --version stands alone.\nRun \"Halcyra --help\" for the options.\n");
}

// The closing underscore belongs to the prefix. EXPECT_STREQ compares the characters, where
// EXPECT_EQ on C strings would compare addresses.
TEST(CommandLineModeTest, EachModeLoadsTheSetOfItsButton) {
  EXPECT_STREQ(command_line::ModePrefix(Mode::kMoreCalming), "MC_");
  EXPECT_STREQ(command_line::ModePrefix(Mode::kExtraCalming), "EC_");
  EXPECT_STREQ(command_line::ModePrefix(Mode::kYourSpecialMode), "YSM_");
  EXPECT_STREQ(command_line::ModePrefix(Mode::kRemove), "RM_");
}

TEST(CommandLinePacerTest, ChoosesTheFirstRowShowingTheNameWhateverTheCaseOfItsLetters) {
  const std::vector<std::string> thumbnails = {
      "C:\\P\\thumb_long blue bar.bmp", "C:\\P\\thumb_Teal Circle.bmp", "C:\\P\\thumbXteal circle.bmp"};
  // The second and third rows both show this name apart from case, since the character after
  // "thumb" does not count. The capitals in the expected paths prove that the earlier row was
  // taken and that the file's spelling is used, not the one typed.
  const auto chosen = command_line::PacerNamed(thumbnails, "TEAL circle");
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->pacerPath, "C:\\P\\Teal Circle.aad");
  EXPECT_EQ(chosen->iniPath, "C:\\P\\Teal Circle.ini");
  EXPECT_FALSE(command_line::PacerNamed(thumbnails, "teal").has_value()) << "the whole name, not a part";
  EXPECT_FALSE(command_line::PacerNamed(thumbnails, "long blue bar.aad").has_value());
  // With no rows at all the result is empty too, so a caller must test it before using the paths.
  EXPECT_FALSE(command_line::PacerNamed({}, "long blue bar").has_value());
}

struct AppearanceCase {
  Appearance current;
  Request request;
  Appearance expected;
};

void PrintTo(const AppearanceCase& c, std::ostream* out) {
  *out << c.current.opacityTenths << ' ' << c.current.scaleXPercent << 'x' << c.current.scaleYPercent
       << (c.current.maintainAspect ? " locked" : " free");
}

class AppearanceAfterOkTest : public ::testing::TestWithParam<AppearanceCase> {};

// The expected value is what would come back from the dialog, not merely the old appearance with
// the request laid over it. Passing through the dialog can change a field nobody asked about: 537
// tenths shows as 53 percent and returns as 530, and a locked 150 by 80 returns as 150 by 150.
TEST_P(AppearanceAfterOkTest, IsWhatChangeAppearanceHandsBack) {
  EXPECT_EQ(command_line::AppearanceAfterOk(GetParam().current, GetParam().request), GetParam().expected);
}

// Leaves the scale empty, so a height that changes from 80 to 150 in the table can only come from
// the aspect lock.
Request OpacityOnly(int tenths) {
  Request request;
  request.opacityTenths = tenths;
  return request;
}

// Leaves the opacity empty, so the step from 537 to 530 in the table can only come from the
// dialog's whole percent.
Request ScaleOnly(int percent) {
  Request request;
  request.scalePercent = percent;
  return request;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AppearanceAfterOkTest,
    ::testing::Values(AppearanceCase{{500, 100, 100, true}, OpacityOnly(400), {400, 100, 100, true}},
                      // The scale sets both sides and leaves the aspect lock as it was.
                      AppearanceCase{{500, 100, 80, false}, ScaleOnly(150), {500, 150, 150, false}},
                      // The box shows the opacity as a whole percent.
                      AppearanceCase{{537, 100, 100, false}, ScaleOnly(120), {530, 120, 120, false}},
                      // The lock gives the height the width as the dialog opens.
                      AppearanceCase{{500, 150, 80, true}, OpacityOnly(200), {200, 150, 150, true}},
                      AppearanceCase{{500, 150, 80, false}, OpacityOnly(200), {200, 150, 80, false}}));

TEST(CommandLineRecordTest, ArgumentsTravelWholeWithEmptyOnesKept) {
  const Arguments arguments = {"--shape", "", "--rate", "6"};
  const std::string record = command_line::EncodeArguments(arguments);
  // The length is given because a std::string built from a literal alone would stop at the first
  // zero byte: 7 + 1, 0 + 1, 6 + 1 and 1 + 1 make 18. The literal is split before the 6 because
  // "\06" would be read as a single octal escape.
  EXPECT_EQ(record, std::string("--shape\0\0--rate\0"
                                "6\0",
                                18));
  // DecodeArguments returns an optional. Compared with a plain vector, an empty optional is
  // unequal, so a refused record fails here as well.
  EXPECT_EQ(command_line::DecodeArguments(record), arguments);
}

TEST(CommandLineRecordTest, RefusesRecordsThatAreEmptyUnendedOrTooLong) {
  EXPECT_FALSE(command_line::DecodeArguments("").has_value());
  EXPECT_FALSE(command_line::DecodeArguments("--exit").has_value()) << "no closing zero byte";
  // The limit includes the closing zero byte: a record of exactly kLargestRecord bytes is still
  // read.
  std::string longest(command_line::kLargestRecord, 'x');
  longest.back() = '\0';
  EXPECT_TRUE(command_line::DecodeArguments(longest).has_value());
  // The extra byte goes in at the front so that the record keeps its closing zero. Its length is
  // then the only reason left to refuse it.
  longest.insert(longest.begin(), 'x');
  EXPECT_FALSE(command_line::DecodeArguments(longest).has_value());
}

TEST(CommandLineRecordTest, RepliesBecomeExitStatusesAndUnknownRepliesCountAsNoAnswer) {
  using command_line::Answer;
  using command_line::Reply;
  struct Case {
    std::intptr_t reply;
    int status;
  };
  // A refusal carries its dialog, counted from 1, in the byte above the
  // answer; any other answer carries none.
  for (const Case& c : {Case{1, 0}, Case{2, 2}, Case{3, 2}, Case{0x104, 3}, Case{0x804, 3}, Case{5, 2},
                        Case{0, 1}, Case{6, 1}, Case{-1, 1}, Case{4, 1}, Case{0x904, 1}, Case{0x101, 1}})
    EXPECT_EQ(command_line::ExitStatusFor(command_line::ReplyOf(c.reply)), c.status) << std::hex << c.reply;
  Request shape;
  shape.shapeName = "wave";
  EXPECT_EQ(command_line::AnswerText(Reply{Answer::kApplied}, shape, {}), "");
  EXPECT_EQ(command_line::AnswerText(std::nullopt, shape, {}),
            "Halcyra: the running copy did not answer in time.\n");
  EXPECT_EQ(command_line::AnswerText(Reply{Answer::kUnknownPattern}, PatternOf("calm"), {}),
            "Halcyra: no pattern is named \"calm\"; nothing was changed.\n");
}

TEST(CommandLineRecordTest, ARefusalNamesTheDialogThatRefusedItOnTheWayToTheSecondCopy) {
  using command_line::Answer;
  using command_line::Dialog;
  using command_line::Reply;
  for (int index = 0; index < command_line::kDialogCount; ++index) {
    const Reply refused{Answer::kDialogOpen, static_cast<Dialog>(index)};
    EXPECT_EQ(command_line::ReplyOf(command_line::ReplyValue(refused)), refused) << index;
  }
  EXPECT_EQ(
      command_line::AnswerText(
          command_line::ReplyOf(command_line::ReplyValue(Reply{Answer::kDialogOpen, Dialog::kChangeRate})),
          RateOf(600), {}),
      "Halcyra: Change Rate is open; close it and try again. Nothing was changed.\n");
  EXPECT_EQ(command_line::AnswerText(Reply{Answer::kDialogOpen, Dialog::kBreathingSession}, Request{}, {}),
            "Halcyra: Breathing Session is open; close it and try again. Nothing was changed.\n");
}

TEST(CommandLineRecordTest, AnUnknownShapeOrPatternIsAnsweredWithTheNamesThereAre) {
  using command_line::Answer;
  using command_line::Reply;
  Request shape;
  shape.shapeName = "wave";
  const std::vector<std::string> names = command_line::PacerNames(
      {"C:\\P\\thumb_long blue bar.bmp", "C:\\P\\thumb_Teal Circle.bmp", "C:\\P\\thumb_rising wave.bmp"});
  EXPECT_EQ(names, (std::vector<std::string>{"long blue bar", "Teal Circle", "rising wave"}));
  EXPECT_EQ(command_line::AnswerText(Reply{Answer::kUnknownShape}, shape, names),
            "Halcyra: no pacer is named \"wave\"; nothing was changed.\n"
            "The pacers are \"long blue bar\", \"Teal Circle\", \"rising wave\".\n");
  EXPECT_EQ(command_line::AnswerText(Reply{Answer::kUnknownShape}, shape, {}),
            "Halcyra: no pacer is named \"wave\"; nothing was changed.\nThere are no pacers.\n");
  EXPECT_EQ(
      command_line::AnswerText(Reply{Answer::kUnknownPattern}, PatternOf("calm"),
                               KnownPatternNames(ReadSavedPatterns({{"Late shift", "6.0;40;60;0.0;1.5"}}))),
      "Halcyra: no pattern is named \"calm\"; nothing was changed.\n"
      "The patterns are \"resonance\", \"slow-resonance\", \"longer-exhale\", \"box\", \"4-7-8\", "
      "\"Late shift\".\n");
}

// The request is optional because a start without arguments is a case of its own: it ends silently
// where a start with a request has to be forwarded or reported.
struct OtherCopyCase {
  const char* what;
  command_line::OtherCopy found;
  std::optional<Request> request;
  command_line::StartOutcome outcome;
};

void PrintTo(const OtherCopyCase& c, std::ostream* out) { *out << c.what; }

class OtherCopyTest : public ::testing::TestWithParam<OtherCopyCase> {};

TEST_P(OtherCopyTest, DecidesWhetherThisCopyRunsForwardsOrEnds) {
  EXPECT_EQ(command_line::OutcomeOf(GetParam().found, GetParam().request), GetParam().outcome);
}

using command_line::StartOutcome;
// The flags are positional: a frame was found, a copy without a frame was found, a window with
// only the title was found. Each constant sets at most one, so the table does not settle what
// happens when several are true.
constexpr command_line::OtherCopy kNoneFound{false, false, false};
constexpr command_line::OtherCopy kFrame{true, false, false};
constexpr command_line::OtherCopy kStuckCopy{false, true, false};
constexpr command_line::OtherCopy kTitleOnly{false, false, true};

// A frame is what makes forwarding possible: with one, every request is forwarded, exit included.
// Without one but with a sign of another copy, a request ends unanswered, while a plain start ends
// silently. Exit never starts the program: when no copy is found, it has nothing left to do. A
// title alone does not count as a copy for exit, though it does stop a plain start from running.
INSTANTIATE_TEST_SUITE_P(
    Table, OtherCopyTest,
    ::testing::Values(
        OtherCopyCase{"nothing runs", kNoneFound, std::nullopt, StartOutcome::kRun},
        OtherCopyCase{"nothing runs, a request", kNoneFound, RateOf(600), StartOutcome::kRun},
        OtherCopyCase{"nothing runs, exit", kNoneFound, Flags(false, false, true, false, false),
                      StartOutcome::kEndSilently},
        OtherCopyCase{"a frame", kFrame, std::nullopt, StartOutcome::kEndSilently},
        OtherCopyCase{"a frame, a request", kFrame, RateOf(600), StartOutcome::kForward},
        OtherCopyCase{"a frame, exit", kFrame, Flags(false, false, true, false, false),
                      StartOutcome::kForward},
        OtherCopyCase{"a copy without a frame", kStuckCopy, std::nullopt, StartOutcome::kEndSilently},
        OtherCopyCase{"a copy without a frame, a request", kStuckCopy, RateOf(600),
                      StartOutcome::kEndUnanswered},
        // Another program's window, or the program's own error box of old.
        OtherCopyCase{"only the title", kTitleOnly, std::nullopt, StartOutcome::kEndSilently},
        OtherCopyCase{"only the title, a request", kTitleOnly, RateOf(600), StartOutcome::kEndUnanswered},
        OtherCopyCase{"a copy without a frame, exit", kStuckCopy, Flags(false, false, true, false, false),
                      StartOutcome::kEndUnanswered},
        // No copy of the program: nothing to end.
        OtherCopyCase{"only the title, exit", kTitleOnly, Flags(false, false, true, false, false),
                      StartOutcome::kEndSilently}));

Request EndSession() {
  Request request;
  request.endSession = true;
  return request;
}

Request ShapeOf(const char* name) {
  Request request;
  request.shapeName = name;
  return request;
}

// What each dialog's OK or Cancel writes over: which requests it refuses.
struct RefusalCase {
  const char* what;
  Request request;
  std::vector<command_line::Dialog> refusedBy;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.what; }

class BlockingDialogsTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(BlockingDialogsTest, EachDialogRefusesOnlyWhatItsOkOrCancelWouldWriteOver) {
  for (int index = 0; index < command_line::kDialogCount; ++index) {
    const auto dialog = static_cast<command_line::Dialog>(index);
    const auto& refusedBy = GetParam().refusedBy;
    EXPECT_EQ(command_line::WritesOver(dialog, GetParam().request),
              std::find(refusedBy.begin(), refusedBy.end(), dialog) != refusedBy.end())
        << command_line::DialogName(dialog);
  }
}

using command_line::Dialog;
using command_line::PauseChange;

INSTANTIATE_TEST_SUITE_P(
    Table, BlockingDialogsTest,
    ::testing::Values(RefusalCase{"rate", RateOf(600), {Dialog::kChangeRate, Dialog::kSavePattern}},
                      RefusalCase{"mode",
                                  ModeOf(Mode::kExtraCalming),
                                  {Dialog::kSpecialModes, Dialog::kYourSpecialMode, Dialog::kSavePattern}},
                      RefusalCase{"pattern",
                                  PatternOf("box"),
                                  {Dialog::kChangeRate, Dialog::kSpecialModes, Dialog::kYourSpecialMode,
                                   Dialog::kSavePattern}},
                      RefusalCase{"shape",
                                  ShapeOf("teal circle"),
                                  {Dialog::kSpecialModes, Dialog::kChangeAppearance, Dialog::kChangeShape}},
                      RefusalCase{
                          "opacity and scale", OpacityAndScale(400, 150), {Dialog::kChangeAppearance}},
                      RefusalCase{"sound", SoundOf(SoundStyle::kTone, std::nullopt), {Dialog::kPreferences}},
                      RefusalCase{"volume", SoundOf(std::nullopt, 30), {Dialog::kPreferences}},
                      RefusalCase{"pause", PauseOf(PauseChange::kPause), {Dialog::kBreathingSession}},
                      RefusalCase{"resume", PauseOf(PauseChange::kResume), {Dialog::kBreathingSession}},
                      RefusalCase{"toggle", PauseOf(PauseChange::kToggle), {Dialog::kBreathingSession}},
                      RefusalCase{"session", SessionOf(15), {Dialog::kBreathingSession}},
                      RefusalCase{"end of the session", EndSession(), {Dialog::kBreathingSession}},
                      RefusalCase{"options", Flags(true, false, false, false, false), {}},
                      RefusalCase{"about", Flags(false, true, false, false, false), {}}));

TEST(BlockingDialogsRefusalTest, NamesTheLastOpenedOfTheDialogsThatRefuseAndNeverRefusesExit) {
  command_line::CBlockingDialogs dialogs;
  EXPECT_EQ(dialogs.Refusing(RateOf(600)), std::nullopt);
  {
    const command_line::CBlockingDialog rate(dialogs, Dialog::kChangeRate);
    {
      const command_line::CBlockingDialog modes(dialogs, Dialog::kSpecialModes);
      {
        const command_line::CBlockingDialog yourMode(dialogs, Dialog::kYourSpecialMode);
        EXPECT_EQ(dialogs.Refusing(PatternOf("box")), Dialog::kYourSpecialMode);
        EXPECT_EQ(dialogs.Refusing(RateOf(600)), Dialog::kChangeRate);
        EXPECT_EQ(dialogs.Refusing(PauseOf(PauseChange::kPause)), std::nullopt);
      }
      EXPECT_EQ(dialogs.Refusing(PatternOf("box")), Dialog::kSpecialModes)
          << "Special Modes is still open under the one that closed";
    }
    Request rateAndExit = RateOf(600);
    rateAndExit.exitProgram = true;
    EXPECT_EQ(dialogs.Refusing(rateAndExit), std::nullopt) << "the dialog goes with the program";
    EXPECT_EQ(dialogs.Refusing(ModeOf(Mode::kRemove)), std::nullopt);
  }
  EXPECT_EQ(dialogs.Refusing(RateOf(600)), std::nullopt);
}

}  // namespace
