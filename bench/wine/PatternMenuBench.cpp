// The tray menu's Patterns sub-menu made from a Patterns key of many values:
// fills a key of the settings under HKEY_CURRENT_USER with the given number
// of values, makes the sub-menu from it a number of times, and reports the
// median and the range, then removes the key. Two kinds of key: every value a
// pattern, and every value something else (the worst case, where every value
// has to be read).
//
//   pattern_menu_bench.exe [VALUES] [RUNS]

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchClock.h"
#include "CommandIds.h"
#include "PatternMenu.h"
#include "PatternStore.h"
#include "PatternsMenu.h"
#include "RegistryKey.h"

namespace {

constexpr char kSettingsKeyPath[] = "SOFTWARE\\Stillwave\\Halcyra 3.0.5";
constexpr char kPatternsKeyPath[] = "SOFTWARE\\Stillwave\\Halcyra 3.0.5\\Patterns";

// A popup with the Patterns sub-menu as the tray menu's resource has it.
HMENU TrayPopup() {
  const HMENU patterns = CreatePopupMenu();
  AppendMenuA(patterns, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(patterns, MF_STRING, command::kSavePattern, "Save current pattern as...");
  const HMENU popup = CreatePopupMenu();
  AppendMenuA(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(patterns), "Patterns");
  return popup;
}

bool FillKey(int values, const char* text) {
  RegDeleteTreeA(HKEY_CURRENT_USER, kPatternsKeyPath);
  const CRegistryKey patterns = CRegistryKey::Create(HKEY_CURRENT_USER, kPatternsKeyPath);
  for (int i = 0; i < values; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Pattern %05d", (i * 7919) % values);
    if (!patterns.WriteText(name, text)) return false;
  }
  return true;
}

void Measure(const char* what, int runs) {
  const CSettingsHive hive(HKEY_CURRENT_USER);
  const CSettingsStore store(hive, hive);
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const HMENU popup = TrayPopup();
    const double start = WallMilliseconds();
    // As the tray menu does when it opens.
    const SavedPatterns shown = CPatternStore(store).Offered();
    FillPatternsSubmenu(popup, PatternMenuItems(shown, {750, {500, 500, 0, 0}}), true);
    times.push_back(WallMilliseconds() - start);
    DestroyMenu(popup);
  }
  std::sort(times.begin(), times.end());
  std::printf("%-28s median %7.2f ms  range %7.2f .. %7.2f ms\n", what, times[times.size() / 2],
              times.front(), times.back());
}

}  // namespace

int main(int argc, char** argv) {
  const int values = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 21;
  if (CRegistryKey::Open(HKEY_CURRENT_USER, kSettingsKeyPath, KEY_READ)) {
    std::printf("HKEY_CURRENT_USER\\%s is there already; run this in a prefix of its own.\n",
                kSettingsKeyPath);
    return 2;
  }
  std::printf("%d values under Patterns, %d runs each\n", values, runs);
  if (FillKey(values, "6.0;40;60;0.0;1.5")) Measure("every value a pattern", runs);
  if (FillKey(values, "not a pattern")) Measure("no value a pattern", runs);
  RegDeleteTreeA(HKEY_CURRENT_USER, kSettingsKeyPath);
  return 0;
}
