#include "CrashNotice.h"

#include <windows.h>

#include <fstream>
#include <vector>

#include "CrashDumpNames.h"
#include "Scoped.h"

namespace {
// Holds the name of the report told of last, beside the reports.
constexpr char kToldFileName[] = "last-told.txt";

std::vector<std::string> FileNames(const std::string& folder) {
  std::vector<std::string> names;
  fw::ScopedFileSearch search((folder + "\\*.dmp").c_str());
  if (!search.FoundAny()) return names;
  do {
    if ((search.Found().dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
      names.emplace_back(search.Found().cFileName);
  } while (search.Next());
  return names;
}

std::string ReadToldLast(const std::string& path) {
  std::ifstream file(path);
  std::string name;
  std::getline(file, name);
  return name;
}
}  // namespace

std::optional<std::string> TakeCrashNotice(const std::string& folder) {
  if (folder.empty()) return std::nullopt;
  const std::vector<std::string> names = FileNames(folder);
  for (const std::string& old : crash_dump_names::DumpsToRemove(names))
    DeleteFileA((folder + "\\" + old).c_str());
  const std::string toldPath = folder + "\\" + kToldFileName;
  const std::optional<std::string> dump = crash_dump_names::DumpToTell(names, ReadToldLast(toldPath));
  if (!dump) return std::nullopt;
  std::ofstream(toldPath, std::ios::trunc) << *dump << '\n';
  return "Halcyra stopped unexpectedly last time. A crash report was kept on this computer, and nothing was "
         "sent: " +
         folder + "\\" + *dump;
}
