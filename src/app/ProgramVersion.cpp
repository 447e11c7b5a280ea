/*
 * Joins the product name and version from the running program file's version resource into one
 * text. Each step that fails, from finding the file's name to reading either string, ends in an
 * empty text.
 */
#include "ProgramVersion.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "EnginePlatform.h"

namespace {

// The version resource's one string table: US English, Unicode.
constexpr char kProductNamePath[] = "\\StringFileInfo\\040904b0\\ProductName";
constexpr char kProductVersionPath[] = "\\StringFileInfo\\040904b0\\ProductVersion";

std::string StringValue(const std::vector<char>& block, const char* path) {
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(block.data(), path, &value, &length) || value == nullptr || length == 0) return {};
  const char* text = static_cast<const char*>(value);
  // The value lies inside block, so it is copied out. Its length can count the closing zero, which
  // strnlen leaves off.
  return std::string(text, strnlen(text, length));
}

}  // namespace

std::string ProgramVersionText() {
  const std::string program = engine_platform::ProgramFileName();
  if (program.empty()) return {};
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(program.c_str(), &ignored);
  if (size == 0) return {};
  std::vector<char> block(size);
  if (!GetFileVersionInfoA(program.c_str(), 0, size, block.data())) return {};
  const std::string name = StringValue(block, kProductNamePath);
  const std::string version = StringValue(block, kProductVersionPath);
  // Both or nothing: a name without a version is not shown.
  if (name.empty() || version.empty()) return {};
  return name + " " + version;
}
