#pragma once

#include <string>

// The per-user Run entry that starts Halcyra at log-on: the same value the
// installer's box writes (the value "Halcyra" of kRunKey under
// HKEY_CURRENT_USER, the program's path in quotes), so that the installer
// and Preferences never disagree.
namespace run_at_logon {

inline constexpr char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr char kRunValue[] = "Halcyra";

[[nodiscard]] bool IsOn();
// Writes the entry for the program at exePath; false when it could not.
bool TurnOn(const std::string& exePath);
// Removes the entry; false when there was one that could not be removed.
bool TurnOff();

}  // namespace run_at_logon
