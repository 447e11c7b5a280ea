#include "RunAtLogon.h"

#include <windows.h>

#include "RegistryKey.h"

namespace run_at_logon {

bool IsOn() { return CRegistryKey::Open(HKEY_CURRENT_USER, kRunKey, KEY_READ).HasValue(kRunValue); }

bool TurnOn(const std::string& exePath) {
  const CRegistryKey key = CRegistryKey::Create(HKEY_CURRENT_USER, kRunKey);
  if (!key) return false;
  // Quoted, as the installer writes it, so that a path with blanks starts
  // the program and not a file named after its first word. Ended by a zero,
  // as the shell's reader of the key expects.
  const std::string command = "\"" + exePath + "\"";
  return RegSetValueExA(key.Get(), kRunValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                        static_cast<DWORD>(command.size() + 1)) == ERROR_SUCCESS;
}

bool TurnOff() {
  const CRegistryKey key = CRegistryKey::Open(HKEY_CURRENT_USER, kRunKey, KEY_READ | KEY_WRITE);
  return !key.HasValue(kRunValue) || key.DeleteValue(kRunValue);
}

}  // namespace run_at_logon
