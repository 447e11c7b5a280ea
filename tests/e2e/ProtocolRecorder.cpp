// Stands in for the mail program and the web browser of the test prefix: the
// shell's "open" action on a mailto: or web address runs
//   protocol_recorder.exe RECORD-FILE ADDRESS
// and the address is written to the record file exactly as it arrived.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "Scoped.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  if (__argc != 3) return 2;
  const std::string record = __argv[1];
  const std::string partial = record + ".part";
  fw::ScopedHandle file(
      CreateFileA(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.Get() == INVALID_HANDLE_VALUE) return 1;
  const char* address = __argv[2];
  DWORD written = 0;
  const BOOL wrote =
      WriteFile(file.Get(), address, static_cast<DWORD>(std::strlen(address)), &written, nullptr);
  // Closed before the rename, which a file still open would refuse.
  file.Reset();
  // Renamed when complete, so a reader never sees half an address.
  if (!wrote || !MoveFileExA(partial.c_str(), record.c_str(), MOVEFILE_REPLACE_EXISTING)) return 1;
  return 0;
}
