/*
 * Checks the rules behind a list of pacer thumbnails, from file name to pixels. Paths are cut by
 * position to give the row's name and the files beside the thumbnail, and names that would lead
 * elsewhere are not listed. Layout lengths follow the DPI, and pictures are centred in their cell.
 * A bitmap is judged by its first bytes and its file size alone, so the tests build headers in
 * memory and need no files.
 */
#include "ThumbnailRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using thumbnail::ChoiceFor;
using thumbnail::FileLooksLoadable;
using thumbnail::PictureOrigin;
using thumbnail::RowName;

TEST(ThumbnailNameTest, TheRowShowsTheFileNameWithoutItsPrefixAndExtension) {
  struct Case {
    const char* path;
    const char* name;
  };
  // Six characters go from the front, "thumb" and one separator of whatever kind, and the
  // extension from the end. Names too short for that, such as "x.bmp", give an empty row name. The
  // two-byte UTF-8 letter comes through whole.
  const Case cases[] = {
      {"C:\\Halcyra\\Pacers\\thumb_Wave.bmp", "Wave"},
      {"C:\\Pacers\\thumb-long blue bar.bmp", "long blue bar"},
      {"thumbXteal circle.bmp", "teal circle"},
      {"C:\\Pacers\\thumb_.bmp", ""},
      {"C:\\Pacers\\thumb.bmp", ""},
      {"C:\\Pacers\\x.bmp", ""},
      {"C:\\Pacers\\", ""},
      {"C:\\Pacers\\thumb_Fl\xC3\xBC"
       "gel.bmp",
       "Fl\xC3\xBC"
       "gel"},
  };
  for (const Case& c : cases) EXPECT_EQ(RowName(c.path), c.name) << c.path;
}

TEST(ThumbnailChoiceTest, ChoosingARowGivesThePacerAndSettingsFilesBesideIt) {
  struct Case {
    const char* thumbnail;
    const char* pacer;
    const char* ini;
  };
  // In "thumb_wave.bitmap" the prefix goes first, then "bit" is taken out after the dot, which
  // leaves "wave.map"; "aad" is appended to that.
  const Case cases[] = {
      {"F\\thumb_Wave.bmp", "F\\Wave.aad", "F\\Wave.ini"},
      {"C:\\My.Pacers\\thumb#long blue bar.bmp", "C:\\My.Pacers\\long blue bar.aad",
       "C:\\My.Pacers\\long blue bar.ini"},
      // Nothing after the separator: a dot and the extension in the folder.
      {"C:\\Pacers\\thumb_.bmp", "C:\\Pacers\\.aad", "C:\\Pacers\\.ini"},
      // Only the three characters after the last dot are replaced.
      {"C:\\Pacers\\thumb_a.b.bmp", "C:\\Pacers\\a.b.aad", "C:\\Pacers\\a.b.ini"},
      // The extension goes at the end, after what the three left behind.
      {"C:\\Pacers\\thumb_wave.bitmap", "C:\\Pacers\\wave.mapaad", "C:\\Pacers\\wave.mapini"},
  };
  for (const Case& c : cases) {
    const thumbnail::PacerChoice choice = ChoiceFor(c.thumbnail);
    EXPECT_EQ(choice.pacerPath, c.pacer) << c.thumbnail;
    EXPECT_EQ(choice.iniPath, c.ini) << c.thumbnail;
  }
}

TEST(ThumbnailChoiceTest, OnlyThumbnailsOfAPlainPacerInTheirOwnFolderAreListed) {
  struct Case {
    const char* folder;
    const char* thumbnail;
    bool listed;
  };
  // Windows takes a reserved device name as the device even with an extension or with blanks
  // before the dot, so "con.txt.aad" and "Lpt9 .aad" are refused like "COM1.aad".
  const Case cases[] = {
      {"C:\\Pacers", "thumb_long blue bar.bmp", true},
      {"C:\\Pacers", "THUMB_teal circle.BMP", true},
      {"C:\\Pacers", "thumb_.bmp", true},
      {"C:\\My.Pacers", "thumb#a.b.bmp", true},
      // The pacer would be a device.
      {"C:\\Pacers", "thumb_COM1.bmp", false},
      {"C:\\Pacers", "thumb_nul.bmp", false},
      {"C:\\Pacers", "thumb_Lpt9 .bmp", false},
      {"C:\\Pacers", "thumb_con.txt.bmp", false},
      // A name the code page could not hold, as the search answers it.
      {"C:\\Pacers", "thumb_teal ?ircle.bmp", false},
      // No extension of its own: three characters of the folder's name, or of
      // the drive, would go instead, and the pacer would lie elsewhere.
      {"C:\\My.Pacers", "thumb.bmp", false},
      {"C:\\Pacers", "thumb.bmp", false},
      {"C:\\Pacers", "thumb_", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(thumbnail::IsListed(c.folder, c.thumbnail), c.listed) << c.folder << " " << c.thumbnail;
}

TEST(ThumbnailChoiceTest, ALongPathKeepsEveryCharacter) {
  // The thumbnail's path has 243 + 7 + 10 + 4 = 264 characters, more than the 260 of MAX_PATH, so
  // a buffer of that size would cut it.
  const std::string folder = "C:\\" + std::string(240, 'p');
  const thumbnail::PacerChoice choice = ChoiceFor(folder + "\\thumb_" + std::string(10, 'n') + ".bmp");
  EXPECT_EQ(choice.pacerPath, folder + "\\" + std::string(10, 'n') + ".aad");
}

TEST(ThumbnailLayoutTest, PicturesAreCentredInTheirCellAndLargerOnesStartOutsideIt) {
  struct Case {
    int width, height, x, y;
  };
  // The origin is the inset plus half the free space: a width of 200 in a cell of 204 gives 3 + 2
  // = 5. A width of 207 gives 3 + (-3 / 2) = 2, where rounding down would give 1.
  const Case cases[] = {
      {200, 32, 5, 4},
      {204, 36, 3, 2},
      {0, 0, 105, 20},
      {210, 40, 0, 0},
      // Integer division truncates toward zero for odd differences of both signs.
      {203, 35, 3, 2},
      {207, 39, 2, 1},
  };
  for (const Case& c : cases) {
    const thumbnail::Point origin = PictureOrigin(thumbnail::RowLayout{}, 0, 0, c.width, c.height);
    EXPECT_EQ(origin.x, c.x) << c.width << " x " << c.height;
    EXPECT_EQ(origin.y, c.y) << c.width << " x " << c.height;
  }
  const thumbnail::Point inRow = PictureOrigin(thumbnail::RowLayout{}, 2, 72, 200, 32);
  EXPECT_EQ(inRow.x, 7);
  EXPECT_EQ(inRow.y, 76);
}

TEST(ThumbnailLayoutTest, EveryLengthOfARowScalesByTheDpiOverNinetySixRoundedToTheNearestPixel) {
  struct Case {
    int dpi, rowHeight, cellWidth, inset, topInset, highlightLeft, nameLeft, nameTop;
  };
  // Each length is scaled and rounded by itself, not added up from others already rounded. At 120
  // DPI, 209 becomes 261.25 and so 261, while 210 becomes 262.5 and so 263, two pixels apart
  // instead of one.
  const Case cases[] = {
      {96, 36, 204, 3, 2, 209, 210, 12},
      // Half a pixel rounds up: 4.5, 313.5.
      {144, 54, 306, 5, 3, 314, 315, 18},
      {192, 72, 408, 6, 4, 418, 420, 24},
      {120, 45, 255, 4, 3, 261, 263, 15},
  };
  for (const Case& c : cases) {
    const thumbnail::RowLayout layout = thumbnail::LayoutAt(c.dpi);
    EXPECT_EQ(layout.rowHeight, c.rowHeight) << c.dpi;
    EXPECT_EQ(layout.pictureCellWidth, c.cellWidth) << c.dpi;
    EXPECT_EQ(layout.pictureInset, c.inset) << c.dpi;
    EXPECT_EQ(layout.pictureTopInset, c.topInset) << c.dpi;
    EXPECT_EQ(layout.highlightLeft, c.highlightLeft) << c.dpi;
    EXPECT_EQ(layout.nameLeft, c.nameLeft) << c.dpi;
    EXPECT_EQ(layout.nameTop, c.nameTop) << c.dpi;
  }
  // A picture keeps its pixels and is centred in the larger cell.
  const thumbnail::Point origin = PictureOrigin(thumbnail::LayoutAt(144), 0, 54, 200, 32);
  // Across, 5 + (306 - 200) / 2 = 58; down, 54 + 3 + (54 - 32) / 2 = 68.
  EXPECT_EQ(origin.x, 58);
  EXPECT_EQ(origin.y, 68);
}

// The first bytes of a bitmap file with an information header.
std::vector<unsigned char> BitmapHeader(std::int32_t width, std::int32_t height, std::uint16_t bits,
                                        std::uint32_t compression = 0, std::uint32_t infoSize = 40) {
  std::vector<unsigned char> bytes(thumbnail::kHeaderBytes, 0);
  // Writes the lowest byte first, as bitmap files store numbers, whatever the byte order of the
  // machine.
  const auto put32 = [&bytes](std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  // The pixels start after 14 bytes of file header and 40 of information header. The offset stays
  // 54 for other values of infoSize, so a case can vary that field alone.
  put32(10, 54);
  put32(14, infoSize);
  // The casts keep the bits of a negative number; a negative height marks a bitmap stored with its
  // top row first.
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));
  bytes[26] = 1;
  bytes[28] = static_cast<unsigned char>(bits);
  put32(30, compression);
  return bytes;
}

TEST(ThumbnailFileTest, OnlyPlausibleBitmapsThatHoldAllTheirPixelsReachTheLoader) {
  // 100 x 30 at 24 bits: rows of 300 bytes, 9000 bytes of pixels after 54.
  constexpr std::uint64_t kWhole = 54 + 9000;
  struct Case {
    const char* what;
    std::vector<unsigned char> header;
    std::uint64_t fileSize;
    bool loadable;
  };
  std::vector<unsigned char> notABitmap = BitmapHeader(100, 30, 24);
  notABitmap[0] = 'P';
  // Rows are padded to four bytes: 75 pixels at 4 bits need 37.5 bytes and take 40. Run-length
  // data has no size that follows from the sides, so 200 bytes are enough there. The huge sides
  // would overflow a 32-bit product, and INT32_MIN has no positive counterpart in 32 bits. The
  // file of 1u << 30 bytes is big enough for its pixels, which leaves the side limit as the reason
  // to refuse it.
  const Case cases[] = {
      {"a whole 24-bit bitmap", BitmapHeader(100, 30, 24), kWhole, true},
      {"stored top row first", BitmapHeader(100, -30, 24), kWhole, true},
      {"a 4-bit one, rows padded", BitmapHeader(75, 23, 4), 54 + 40 * 23, true},
      {"run-length 8-bit", BitmapHeader(100, 30, 8, 1), 200, true},
      {"cut short by a byte", BitmapHeader(100, 30, 24), kWhole - 1, false},
      {"huge claimed width", BitmapHeader(0x7FFFFFFF, 30, 24), kWhole, false},
      {"huge claimed height", BitmapHeader(100, -0x7FFFFFFF, 24), kWhole, false},
      {"most negative height", BitmapHeader(100, INT32_MIN, 24), kWhole, false},
      {"one side too many", BitmapHeader(thumbnail::kLargestSide + 1, 1, 1), 1u << 30, false},
      {"zero width", BitmapHeader(0, 30, 24), kWhole, false},
      {"an unusual depth", BitmapHeader(100, 30, 7), kWhole, false},
      {"no depth", BitmapHeader(100, 30, 0), kWhole, false},
      {"an embedded picture", BitmapHeader(100, 30, 24, 4), kWhole, false},
      {"run-length at the wrong depth", BitmapHeader(100, 30, 24, 1), kWhole, false},
      {"an unknown header", BitmapHeader(100, 30, 24, 0, 20), kWhole, false},
      {"not a bitmap", notABitmap, kWhole, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FileLooksLoadable(c.header.data(), c.header.size(), c.fileSize), c.loadable) << c.what;

  const std::vector<unsigned char> whole = BitmapHeader(100, 30, 24);
  // The second argument is the number of bytes at hand. With 20 of them, the width at offset 18
  // would already run past the end.
  EXPECT_FALSE(FileLooksLoadable(whole.data(), 20, kWhole)) << "a file shorter than its header";
  EXPECT_FALSE(FileLooksLoadable(whole.data(), 0, 0)) << "an empty file";
}

TEST(ThumbnailFileTest, TheOldCoreHeaderIsReadWithItsShortSides) {
  // This header is only 26 bytes long, fewer than kHeaderBytes, so the length needed depends on
  // the kind of header.
  std::vector<unsigned char> core(26, 0);
  core[0] = 'B';
  core[1] = 'M';
  core[10] = 26 + 6;  // a two-colour palette of three bytes each
  core[14] = 12;
  core[18] = 16;  // 16 x 2 pixels
  core[20] = 2;
  core[22] = 1;
  core[24] = 1;
  // A row of 16 one-bit pixels takes 2 bytes, padded to 4, so two rows end at 32 + 8; one byte
  // less is refused.
  EXPECT_TRUE(FileLooksLoadable(core.data(), core.size(), 32 + 8));
  EXPECT_FALSE(FileLooksLoadable(core.data(), core.size(), 32 + 7));
}

}  // namespace
