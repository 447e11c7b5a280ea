#include <optional>

#include "EnginePlatform.h"
#include "SymbolHandler.h"

// In a file of its own, so that a test can link a symbol handler of its own in
// its place.
namespace engine_platform {
namespace {
// Between the engine's start-up and its shutdown; the library is loaded only
// for that time.
std::optional<CSymbolHandler> running;
}  // namespace

bool StartSymbolHandler() {
  running.emplace();
  if (running->Start()) return true;
  running.reset();
  return false;
}

void StopSymbolHandler() { running.reset(); }

}  // namespace engine_platform
