/*
 * Runs hand-built payloads through ExpandFrame and compares the whole buffer afterwards. A payload
 * is a series of 32-bit counts: a positive one is followed by that many literal pixels, a negative
 * one stands for that many transparent pixels, and zero ends the frame. Expansion also ends at the
 * buffer's end or at the claimed payload size, and pixels it does not reach keep their old value.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FrameExpansion.h"
#include "PacerBytes.h"

namespace {

// Must differ from zero, or an untouched pixel could not be told from a transparent one.
constexpr uint32_t kOld = 0xDEADBEEF;  // what the buffer held before
constexpr uint32_t kA = 0x80402010;
constexpr uint32_t kB = 0xFF00FF00;

struct Expansion {
  std::vector<uint32_t> buffer;
  size_t written;
};

// The payload and the buffer sit in blocks of exactly their size, so the
// sanitizer reports any read or write past either. A claimed size above the
// block's stands for a payload the file cut short.
Expansion Expand(std::vector<unsigned char> payload, size_t bufferPixels,
                 std::optional<uint32_t> claimedSize = std::nullopt) {
  const auto blockSize = static_cast<uint32_t>(payload.size());
  // An empty payload is passed as a null pointer with both sizes zero, since data() of an empty
  // vector need not be null. Without a claimed size the payload counts as whole.
  const AnimFrame frame{payload.empty() ? nullptr : payload.data(), claimedSize.value_or(blockSize),
                        blockSize};
  Expansion out{std::vector<uint32_t>(bufferPixels, kOld), 0};
  out.written = ExpandFrame(frame, out.buffer.data(), out.buffer.size());
  return out;
}

// The whole buffer is compared, so expected needs exactly bufferPixels entries, untouched ones
// included.
struct ExpansionCase {
  std::string name;
  std::vector<unsigned char> payload;
  size_t bufferPixels;
  std::vector<uint32_t> expected;
};

TEST(FrameExpansionTest, RunsFillTheBufferInOrderAndStopAtEveryLimit) {
  // The extreme counts test the arithmetic: 0x80000000 has no positive counterpart in 32 bits, yet
  // it must fill all 4 pixels and leave no room for the literal behind it. 0x7FFFFFFF draws the
  // one pixel present and then stops.
  const std::vector<ExpansionCase> cases = {
      {"literal and transparent runs",
       PacerBytes().Literal({kA, kB}).Transparent(2).Literal({kB}).End().bytes,
       5,
       {kA, kB, 0, 0, kB}},
      {"zero count ends the frame",
       PacerBytes().Literal({kA}).End().Literal({kB}).bytes,
       3,
       {kA, kOld, kOld}},
      {"fewer pixels than the buffer keep the old ones",
       PacerBytes().Transparent(1).End().bytes,
       3,
       {0, kOld, kOld}},
      {"no payload", {}, 2, {kOld, kOld}},
      {"no zero count: ends with the payload",
       PacerBytes().Literal({kA}).Transparent(1).bytes,
       3,
       {kA, 0, kOld}},
      {"literal run cut short by the payload",
       PacerBytes().LE32(5).LE32(kA).LE32(kB).bytes,
       4,
       {kA, kB, kOld, kOld}},
      {"partial pixel at the payload's end",
       PacerBytes().LE32(2).LE32(kA).Raw({1, 2, 3}).bytes,
       2,
       {kA, kOld}},
      {"partial count at the payload's end", PacerBytes().Raw({0xFF, 0xFF}).bytes, 1, {kOld}},
      {"literal run beyond the buffer", PacerBytes().Literal({kA, kB, kA}).End().bytes, 2, {kA, kB}},
      {"transparent run beyond the buffer",
       PacerBytes().Literal({kA}).Transparent(9).End().bytes,
       3,
       {kA, 0, 0}},
      {"most negative count", PacerBytes().LE32(0x80000000u).Literal({kA}).bytes, 4, {0, 0, 0, 0}},
      {"largest positive count", PacerBytes().LE32(0x7FFFFFFFu).LE32(kB).bytes, 2, {kB, kOld}},
  };
  for (const ExpansionCase& c : cases)
    EXPECT_EQ(Expand(c.payload, c.bufferPixels).buffer, c.expected) << c.name;
}

TEST(FrameExpansionTest, APayloadCutShortReadsAsZerosUpToItsClaimedSize) {
  // The file ended two bytes into the second literal pixel; the block holds
  // them and the zeros that round it up to whole pixels.
  const std::vector<unsigned char> held = PacerBytes().LE32(4).LE32(kA).Raw({0x11, 0x22, 0, 0}).bytes;
  struct CutCase {
    uint32_t claimed;
    std::vector<uint32_t> expected;
  };
  // The block holds 12 bytes. A claim of 16 covers the count and three pixels, so the third reads
  // as zero and the fourth is not reached. A claim of 24 covers all four pixels and a zero count,
  // which ends the frame before the fifth; the largest claim ends at that same count.
  const CutCase cases[] = {
      {16, {kA, 0x2211, 0, kOld, kOld}},
      {24, {kA, 0x2211, 0, 0, kOld}},
      {0xFFFFFFFF, {kA, 0x2211, 0, 0, kOld}},
  };
  for (const CutCase& c : cases) {
    const Expansion out = Expand(held, 5, c.claimed);
    EXPECT_EQ(out.buffer, c.expected) << c.claimed;
  }
  EXPECT_EQ(Expand(PacerBytes().Literal({kA}).bytes, 3, 100).buffer, (std::vector<uint32_t>{kA, kOld, kOld}))
      << "a count past the block reads as zero and ends the frame";
}

TEST(FrameExpansionTest, AnswersThePixelsWritten) {
  const std::vector<unsigned char> payload = PacerBytes().Literal({kA}).Transparent(3).End().bytes;
  EXPECT_EQ(Expand(payload, 10).written, 4u);
  // Transparent pixels count as written, and the answer stops at the buffer's size: one literal
  // and one of the three transparent pixels.
  EXPECT_EQ(Expand(payload, 2).written, 2u);
  EXPECT_EQ(Expand({}, 2).written, 0u);
}

}  // namespace
