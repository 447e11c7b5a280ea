// Feeds arbitrary bytes to the reading of the user's own sounds, as a WAV
// file of any making reaches it.
#include <cstddef>
#include <cstdint>

#include "WavReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static_cast<void>(ReadPcmWav(data, size));
  return 0;
}
