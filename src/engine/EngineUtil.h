#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "EngineResult.h"

// Engine-wide memory. While the engine runs, freed blocks are kept in a
// size-ordered recycle list and handed back on the next request of exactly
// the same size; otherwise blocks come zero-filled from the process heap.
[[nodiscard]] void* EngineAlloc(size_t size);
void EngineFree(void* block);

// Switches recycling on and starts the platform's symbol handler for the
// process. Answers 1, or 1000 when the symbol handler did not start (then
// recycling is off again).
[[nodiscard]] int EngineStartup();
void EngineShutdown();
// Begins the symbol handler's start on a thread of its own, so that it runs
// while the program makes its other things; the next EngineStartup waits for
// that start and answers by its result, as if it had started the handler
// itself. EngineShutdown stops a handler started ahead and never taken.
void EngineStartupAhead();

// Number of blocks waiting in the recycle list (for tests and diagnostics).
size_t EngineRecycledBlockCount();

// A growable array of pointers that does not own what they point to.
class CPtrVector {
 public:
  explicit CPtrVector(uint32_t initialCapacity = 0);
  virtual ~CPtrVector();
  CPtrVector(const CPtrVector&) = delete;
  CPtrVector& operator=(const CPtrVector&) = delete;

  // 1 done, 5 out of memory, 8 when n is not above the current count.
  [[nodiscard]] virtual int Reserve(uint32_t n);
  virtual void Clear(bool freeStorage);

  // The new element's index, or -1 when the array could not grow.
  int Add(void* element);
  // The last element, removed; none when empty.
  void* Pop();
  void* At(uint32_t index) const { return data_[index]; }
  uint32_t Count() const { return count_; }
  uint32_t Capacity() const { return capacity_; }

 private:
  static constexpr uint32_t kGrowthStep = 32;
  void** data_ = nullptr;
  uint32_t count_ = 0;
  uint32_t capacity_ = 0;
};

// An abstract byte stream with the big-endian helpers the pacer reader needs.
class CStream {
 public:
  enum SeekOrigin : int { kFromStart = 0, kFromCurrent = 1, kFromEnd = 2 };

  CStream() = default;
  virtual ~CStream() = default;
  CStream(const CStream&) = delete;
  CStream& operator=(const CStream&) = delete;

  // Bytes actually read.
  virtual uint32_t Read(void* buffer, uint32_t n) = 0;
  // 1 when all n bytes were written, 2 with no file open, 6 when short.
  virtual int Write(const void* buffer, uint32_t n) = 0;
  virtual uint32_t Size() = 0;
  virtual uint32_t Tell() = 0;
  virtual void Seek(int32_t distance, int origin) = 0;

  // The next 4 bytes as a big-endian number; 0 when fewer could be read.
  uint32_t ReadBE32();
  // -1 (position moved back by 4) when the next big-endian word is not tag;
  // otherwise the ReadBE32() that follows the tag.
  int64_t ExpectTag(uint32_t tag);
  // A block of n rounded up to a multiple of 4 bytes from EngineAlloc with up
  // to n bytes read into it; none for n = 0, when memory runs out, or when the
  // rounded size would not fit 32 bits.
  [[nodiscard]] void* ReadBlock(uint32_t n);
  // The next n bytes where the stream holds them, valid while it stays open,
  // and the position moved past them; none, and nothing moved, for n = 0,
  // when fewer are left, or when the stream holds no bytes of its own.
  [[nodiscard]] virtual const unsigned char* ReadInPlace(uint32_t n);
};

// A file on disk. Every mode opens without sharing the file.
class CDiskFile : public CStream {
 public:
  enum Mode : int { kRead = 0, kAppend = 1, kWriteNew = 2, kReadWrite = 3 };

  CDiskFile();
  ~CDiskFile() override;

  // 1 when a file is open afterwards, else 6.
  [[nodiscard]] int Open(const char* path, int mode);
  void Close();
  bool IsOpen() const;

  uint32_t Read(void* buffer, uint32_t n) override;
  int Write(const void* buffer, uint32_t n) override;
  uint32_t Size() override;
  uint32_t Tell() override;
  void Seek(int32_t distance, int origin) override;

 private:
  // The platform's open file, defined by each platform's source so that this
  // header stays portable; none while closed.
  struct OpenFile;
  std::unique_ptr<OpenFile> file_;
};

// A file read in place through a read-only mapping: its pages are the file's
// own, shared with every other reader and paged in as they are read. Others
// may read the file while it is open; none may write it.
class CMappedFile : public CStream {
 public:
  CMappedFile();
  ~CMappedFile() override;

  // 1 when the file is mapped afterwards, else 6: it did not open, or it is
  // no disk file, or empty, or larger than 32 bits can count.
  [[nodiscard]] int Open(const char* path);
  void Close();
  bool IsOpen() const { return bytes_ != nullptr; }

  uint32_t Read(void* buffer, uint32_t n) override;
  // Read only: 2 with no file open, else 6.
  int Write(const void* buffer, uint32_t n) override;
  uint32_t Size() override { return size_; }
  uint32_t Tell() override { return position_; }
  // As a file's pointer: past the end it may go, before the start it stays.
  void Seek(int32_t distance, int origin) override;
  const unsigned char* ReadInPlace(uint32_t n) override;

 private:
  // The platform's mapping and the file under it, each platform's own.
  struct Mapping;
  std::unique_ptr<Mapping> mapping_;
  const unsigned char* bytes_ = nullptr;
  uint32_t size_ = 0;
  uint32_t position_ = 0;
};
