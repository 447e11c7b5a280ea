/*
 * Ties a system library's load and release to one object's lifetime.
 */
#include "SystemLibrary.h"

CSystemLibrary::CSystemLibrary(const wchar_t* fileName)
    : module_(LoadLibraryExW(fileName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {}

CSystemLibrary::~CSystemLibrary() {
  if (module_ != nullptr) FreeLibrary(module_);
}
