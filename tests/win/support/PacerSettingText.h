#pragma once

#include <windows.h>

#include <string>

// A key of a pacer's settings file; "<missing>" when it is not there.
inline std::string PacerSetting(const std::string& iniPath, const char* key) {
  char text[256] = {};
  GetPrivateProfileStringA("PacerSettings", key, "<missing>", text, sizeof text, iniPath.c_str());
  return text;
}
