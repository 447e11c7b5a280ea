#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

// A library that the tests' build puts beside them, as a file planted in a
// portable copy's folder would be: its name is no system library's, so only
// a search of the program's folder finds it.
constexpr wchar_t kPlantedLibraryFile[] = L"planted_symbols.dll";

struct LibraryRelease {
  void operator()(HMODULE module) const { FreeLibrary(module); }
};
using LoadedLibrary = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryRelease>;

// The library of that name as the process's search order finds it.
inline LoadedLibrary LoadBySearchOrder(const wchar_t* fileName) {
  return LoadedLibrary(LoadLibraryW(fileName));
}
