/*
 * Feeds IsPlainFileName tables of names it must accept and names it must refuse, as a name joined
 * to a folder may only ever lead to one file directly inside it. The accepted table holds near
 * misses, such as COM10 and CONSOLE, that keep the refusals from growing too broad. Device names
 * get a test of their own, which builds the variants of each one in loops.
 */
#include "PlainFileName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each name as it could stand in the store, a folder's listing or a command
// line, put after "Pacers\".
struct Name {
  // A std::string can hold a zero byte. As a plain C string the case "nul\0byte.aad" would end
  // after "nul" and test the device name instead.
  std::string text;
  const char* why;
};

TEST(PlainFileNameTest, NamesOfOneFileInTheFolderAreTaken) {
  const Name names[] = {
      {"long blue bar.aad", "a shipped pacer"},
      {"x", "one character"},
      {".aad", "nothing before the extension, as thumb_.bmp gives"},
      {"a.b.c.aad", "dots inside"},
      {" leading blank.aad", "a blank in front is kept by the system"},
      {"CONSOLE.aad", "longer than a device name"},
      {"ICON.aad", "a device name inside"},
      {"COM10.aad", "no device has two digits"},
      {"COM.aad", "no digit"},
      {"LPT.aad", "no digit"},
      {"COMA.aad", "a letter for the digit"},
      {"NUL_x.aad", "more after the device name"},
      {"x.CON", "a device name as the extension"},
      {"aux-teal.aad", "a device name with more before the dot"},
      {"$CON.aad", "more in front"},
      {"caf\xC3\xA9.aad", "UTF-8"},
      {"caf\xE9.aad", "a single-byte code page"},
      {"~1.aad", "a short name's mark"},
      {"[brackets] {braces} (round) #%&'+,;=@^`!.aad", "punctuation the system allows"},
      {std::string(200, 'a') + ".aad", "long, the folder's length is checked elsewhere"},
  };
  // EXPECT and not ASSERT, so one wrong verdict does not hide those on the names after it.
  for (const Name& name : names) EXPECT_TRUE(IsPlainFileName(name.text)) << name.text << ": " << name.why;
}

TEST(PlainFileNameTest, NamesThatReachOutsideTheFolderOrNoFileAtAllAreRefused) {
  const Name names[] = {
      {"", "empty: the folder itself"},
      {".", "the folder itself"},
      {"..", "the folder above"},
      {"...", "dots only, stripped to nothing"},
      {" ", "a blank, stripped to nothing"},
      {"..\\Halcyra.exe", "the program beside the folder"},
      {"..\\..\\..\\windows\\win", "a path that climbs out"},
      {"sub\\x.aad", "a folder below"},
      {"sub/x.aad", "the other separator"},
      {"\\\\server\\share\\x.aad", "another machine"},
      {"\\\\.\\COM1", "the device namespace"},
      {"\\\\?\\C:\\x.aad", "the long-path prefix"},
      {"C:x.aad", "a drive's current folder"},
      {"C:\\x.aad", "a whole path"},
      {"x.aad:stream", "a stream of the file"},
      {"x.aad::$DATA", "the file's data stream by name"},
      {"*", "every file"},
      {"teal*", "a wildcard"},
      {"*.aad", "every pacer"},
      {"teal ?ircle.aad", "a character the code page could not hold"},
      {"teal<", "the system's own wildcard"},
      {"teal>.aad", "the system's own wildcard"},
      {"\"teal\".aad", "the system's own wildcard"},
      {"a|b.aad", "a pipe"},
      {"tab\t.aad", "a control character"},
      {std::string("nul\0byte.aad", 12), "a zero byte"},
      {"\x1F.aad", "the last control character"},
      {"x.aad.", "a trailing dot the system strips"},
      {"x.aad ", "a trailing blank the system strips"},
      {"x.aad. . ", "trailing dots and blanks"},
  };
  for (const Name& name : names) EXPECT_FALSE(IsPlainFileName(name.text)) << name.text << ": " << name.why;
}

TEST(PlainFileNameTest, DeviceNamesAreRefusedInAnyCaseWithOrWithoutAnExtension) {
  // The last two end in a superscript digit, one in a single-byte code page and one in UTF-8;
  // Windows reserves those spellings as well.
  const char* const devices[] = {"CON",  "PRN",  "AUX",  "NUL",  "CONIN$", "CONOUT$", "COM0",       "COM1",
                                 "COM5", "COM9", "LPT0", "LPT1", "LPT9",   "COM\xB9", "LPT\xC2\xB3"};
  // Copied into a std::string so that the suffixes below can be joined with +.
  for (const std::string device : devices) {
    std::string lower = device;
    // Lowers A to Z alone, which leaves the bytes of the superscript digits as they are.
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    // Only the first letter is lowered: CON becomes cON.
    const std::string mixed = lower.substr(0, 1) + device.substr(1);
    // Twelve spellings for each of the fifteen devices. Blanks and dots before the extension or at
    // the end do not make it a different name: "NUL .aad" and "NUL. ." still mean the device.
    for (const std::string& name :
         {device, lower, mixed, device + ".aad", lower + ".AAD", device + ".txt.aad", device + " .aad",
          device + "  .aad", device + "..aad", device + ".", device + " ", device + ". ."})
      EXPECT_FALSE(IsPlainFileName(name)) << '"' << name << '"';
  }
}

}  // namespace
