#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FrameExpansion.h"
#include "MemoryStream.h"
#include "PacerBytes.h"
#include "PacerFile.h"
#include "TempFilePosix.h"

namespace {

struct ReadOutcome {
  int result;
  PacerSize size;
};

ReadOutcome Read(const std::vector<unsigned char>& bytes, CFrameList& frames) {
  MemoryStream stream(bytes);
  // The odd starting size shows whether ReadPacer wrote to it: 77 and 88 are still there after a
  // refusal.
  ReadOutcome outcome{0, {77, 88}};
  outcome.result = ReadPacer(stream, outcome.size, frames);
  return outcome;
}

std::vector<unsigned char> PayloadOf(const AnimFrame& frame) {
  // The copy below runs for payloadSize bytes, and a failed EXPECT does not stop it, so frames cut
  // short must not be passed here.
  EXPECT_GE(frame.blockSize, frame.payloadSize) << "a payload the file held whole has a block for all of it";
  return {frame.payload, frame.payload + frame.payloadSize};
}

TEST(PacerFileTest, ReadsTheHeaderAndEveryFrameRecordAsStored) {
  // Header and record fields have their high byte first, so 0, 0, 1, 2 is 256 + 2 = 258. The
  // counts inside a payload have their low byte first and are kept as raw bytes here.
  const std::vector<unsigned char> file = {
      'A',  'n',  'i', 'm', 0, 0, 0, 1,                                      // tag, version
      0,    0,    1,   2,   0, 0, 0, 3,                                      // width 258, height 3
      0,    0,    0,   2,                                                    // two frames
      0,    'F',  'r', 'm', 0, 0, 0, 1, 0, 0, 0, 4, 0xFB, 0xFF, 0xFF, 0xFF,  // -5
      0,    'F',  'r', 'm', 0, 0, 0, 1, 0, 0, 0, 6, 1,    0,    0,    0,
      0xAA, 0xBB, 'x', 'y'};  // never read: after the last record
  CFrameList frames;
  const ReadOutcome outcome = Read(file, frames);
  EXPECT_EQ(outcome.result, engine_result::kDone);
  EXPECT_EQ(outcome.size.width, 258u);
  EXPECT_EQ(outcome.size.height, 3u);
  ASSERT_EQ(frames.Count(), 2u);
  EXPECT_EQ(PayloadOf(frames.At(0)), (std::vector<unsigned char>{0xFB, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(PayloadOf(frames.At(1)), (std::vector<unsigned char>{1, 0, 0, 0, 0xAA, 0xBB}));
  EXPECT_EQ(frames.At(1).payload[6], 0) << "the block is rounded up to 4 bytes and zero-filled";
  EXPECT_EQ(frames.At(1).payload[7], 0);
}

TEST(PacerFileTest, TheEightByteFileIsAnEmptyPacer) {
  CFrameList frames;
  // Unlike a refused file, this one sets the size, replacing 77 and 88 with zeros.
  const ReadOutcome outcome = Read({'A', 'n', 'i', 'm', 0, 0, 0, 1}, frames);
  EXPECT_EQ(outcome.result, engine_result::kDone);
  EXPECT_EQ(outcome.size.width, 0u);
  EXPECT_EQ(outcome.size.height, 0u);
  EXPECT_EQ(frames.Count(), 0u);
}

TEST(PacerFileTest, AnythingElseIsNotAPacerAndChangesNothing) {
  // Two cases have a complete header with one wrong field, and two are too short for a tag and
  // version.
  const std::vector<std::pair<std::string, std::vector<unsigned char>>> cases = {
      {"tag in other letter case", PacerBytes().BE32(0x616E696D).BE32(1).BE32(2).BE32(2).BE32(0).bytes},
      {"header version 2", PacerBytes().BE32(pacer_file::kFileTag).BE32(2).BE32(2).BE32(2).BE32(0).bytes},
      {"shorter than 8 bytes", {'A', 'n', 'i', 'm', 0, 0, 0}},
      {"empty", {}},
  };
  for (const auto& [name, bytes] : cases) {
    CFrameList frames;
    const ReadOutcome outcome = Read(bytes, frames);
    EXPECT_EQ(outcome.result, engine_result::kNotAPacerFile) << name;
    EXPECT_EQ(outcome.size.width, 77u) << name;
    EXPECT_EQ(frames.Count(), 0u) << name;
  }
}

TEST(PacerFileTest, FrameReadingStopsAtTheFirstBadRecordAndKeepsTheOnesBefore) {
  const std::vector<unsigned char> good = PacerBytes().Transparent(4).End().bytes;
  // In the two middle cases another good record follows the bad one. A count of 1 shows that the
  // reader does not search ahead for it.
  const std::vector<std::pair<std::string, std::vector<unsigned char>>> cases = {
      {"more frames counted than present", PacerBytes().Header(2, 2, 1000).Frame(good).bytes},
      {"wrong frame tag",
       PacerBytes().Header(2, 2, 3).Frame(good).RecordHeader(0x0046524D, 1, 0).Frame(good).bytes},
      {"wrong frame version",
       PacerBytes().Header(2, 2, 3).Frame(good).RecordHeader(pacer_file::kFrameTag, 2, 0).Frame(good).bytes},
      {"file ends inside the frame tag", PacerBytes().Header(2, 2, 2).Frame(good).Raw({0, 'F'}).bytes},
  };
  for (const auto& [name, bytes] : cases) {
    CFrameList frames;
    EXPECT_EQ(Read(bytes, frames).result, engine_result::kDone) << name;
    ASSERT_EQ(frames.Count(), 1u) << name;
    EXPECT_EQ(PayloadOf(frames.At(0)), good) << name;
  }
}

TEST(PacerFileTest, APayloadCutShortKeepsItsSizeButGetsABlockOnlyForWhatTheFileHeld) {
  // The largest claim would wrap to zero if it were rounded up to 4 bytes in 32 bits, and taken at
  // its word it would ask for 4 GiB.
  for (uint32_t claimed : {100u, 0xFFFFFFFFu}) {
    const std::vector<unsigned char> file = PacerBytes()
                                                .Header(4, 4, 1)
                                                .RecordHeader(pacer_file::kFrameTag, 1, claimed)
                                                .LE32(2)
                                                .Raw({0xC0, 0xFF})
                                                .bytes;
    CFrameList frames;
    EXPECT_EQ(Read(file, frames).result, engine_result::kDone) << claimed;
    ASSERT_EQ(frames.Count(), 1u) << claimed;
    const AnimFrame& frame = frames.At(0);
    EXPECT_EQ(frame.payloadSize, claimed);
    // The file held 6 payload bytes, rounded up to 8.
    ASSERT_EQ(frame.blockSize, 8u) << claimed;
    EXPECT_EQ(std::vector<unsigned char>(frame.payload, frame.payload + frame.blockSize),
              (std::vector<unsigned char>{2, 0, 0, 0, 0xC0, 0xFF, 0, 0}))
        << claimed;
  }
}

TEST(PacerFileTest, AnEmptyPayloadKeepsItsRecordWithoutABlock) {
  // The second record shows that reading goes on after an empty one.
  const std::vector<unsigned char> file = PacerBytes().Header(1, 1, 2).Frame({}).Frame({0, 0, 0, 0}).bytes;
  CFrameList frames;
  EXPECT_EQ(Read(file, frames).result, engine_result::kDone);
  ASSERT_EQ(frames.Count(), 2u);
  EXPECT_EQ(frames.At(0).payload, nullptr);
  EXPECT_EQ(frames.At(0).payloadSize, 0u);
  EXPECT_EQ(frames.At(0).blockSize, 0u);
}

TEST(PacerFileTest, TheFrameListIsSizedOnceForNoMoreRecordsThanTheFileCanHold) {
  // Each outgrown array would stay in the recycle list while the engine runs.
  constexpr uint32_t kRecords = 1000;
  PacerBytes file;
  // The header counts far more frames than follow. An empty record takes 12 bytes for tag, version
  // and size, so the 12000 bytes after the header bound the list at 1000 records.
  file.Header(1, 1, 0xFFFFFFFF);
  for (uint32_t i = 0; i < kRecords; ++i) file.Frame({});
  // The engine has to be running: outside startup a freed array would not be counted, and the
  // check for zero would pass whatever the list did.
  ASSERT_EQ(EngineStartup(), engine_result::kDone);
  {
    // The inner scope destroys the list before EngineShutdown, so its memory is given back while
    // the engine still runs.
    CFrameList frames;
    EXPECT_EQ(Read(file.bytes, frames).result, engine_result::kDone);
    EXPECT_EQ(frames.Count(), kRecords);
    EXPECT_EQ(EngineRecycledBlockCount(), 0u) << "no array was outgrown";
  }
  EngineShutdown();
}

TEST(PacerFileTest, ASecondReadAppendsItsFramesAndTakesItsSize) {
  CFrameList frames;
  ASSERT_EQ(Read(PacerBytes().Header(1, 1, 1).Frame({1, 2, 3, 4}).bytes, frames).result,
            engine_result::kDone);
  // The list is the same one, but Read starts with a fresh size, so the 5 comes from the second
  // file.
  const ReadOutcome second = Read(PacerBytes().Header(5, 6, 1).Frame({5, 6, 7, 8}).bytes, frames);
  EXPECT_EQ(second.size.width, 5u);
  ASSERT_EQ(frames.Count(), 2u);
  EXPECT_EQ(PayloadOf(frames.At(1)), (std::vector<unsigned char>{5, 6, 7, 8}));
  frames.Clear();
  EXPECT_EQ(frames.Count(), 0u);
}

// Each frame expanded into pixels that start as a marker, so that pixels a
// frame does not reach show as such.
std::vector<std::vector<uint32_t>> Expanded(const CFrameList& frames) {
  std::vector<std::vector<uint32_t>> pixels;
  for (uint32_t i = 0; i < frames.Count(); ++i) {
    pixels.emplace_back(8, 0x5A5A5A5Au);
    ExpandFrame(frames.At(i), pixels.back().data(), pixels.back().size());
  }
  return pixels;
}

TEST(PacerFileTest, FromAMappingPayloadsAreReadInPlaceAndExpandAsWhenReadIntoBlocks) {
  struct Case {
    const char* name;
    std::vector<unsigned char> bytes;
    // Of the last frame; every frame before it is held whole.
    bool lastInPlace;
  };
  const Case cases[] = {
      {"held whole, one payload not a multiple of 4",
       PacerBytes().Header(2, 1, 2).Frame({1, 0, 0, 0, 0xAA, 0xBB}).Frame({0xFE, 0xFF, 0xFF, 0xFF}).bytes,
       true},
      {"cut short after whole counts",
       PacerBytes()
           .Header(2, 1, 2)
           .Frame({0xFF, 0xFF, 0xFF, 0xFF})
           .RecordHeader(pacer_file::kFrameTag, 1, 100)
           .LE32(3)
           .LE32(0xC0FFEE01)
           .bytes,
       true},
      // The rounded block's zeros make the cut count 2 there.
      {"cut short inside a count",
       PacerBytes()
           .Header(2, 1, 2)
           .Frame({0xFF, 0xFF, 0xFF, 0xFF})
           .RecordHeader(pacer_file::kFrameTag, 1, 100)
           .LE32(0xFFFFFFFF)
           .Raw({2, 0})
           .bytes,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFile file;
    file.Write(c.bytes);
    CMappedFile mapped;
    ASSERT_EQ(mapped.Open(file.Path()), engine_result::kDone);
    PacerSize size;
    CFrameList inPlace;
    ASSERT_EQ(ReadPacer(mapped, size, inPlace), engine_result::kDone);
    CFrameList blocks;
    ASSERT_EQ(Read(c.bytes, blocks).result, engine_result::kDone);
    ASSERT_EQ(inPlace.Count(), 2u);
    EXPECT_FALSE(inPlace.At(0).ownsPayload);
    EXPECT_EQ(inPlace.At(1).ownsPayload, !c.lastInPlace);
    EXPECT_EQ(Expanded(inPlace), Expanded(blocks));
  }
}

TEST(PacerFileTest, AMappingIsMadeOnlyOfAFileWithBytes) {
  const TempFile empty;
  CMappedFile mapped;
  EXPECT_EQ(mapped.Open(empty.Path()), engine_result::kFileError);
  EXPECT_EQ(mapped.Open("/tmp/no-such-halcyra-pacer.aad"), engine_result::kFileError);
  EXPECT_EQ(mapped.Open("/tmp"), engine_result::kFileError) << "a folder";
  EXPECT_FALSE(mapped.IsOpen());
}

}  // namespace
