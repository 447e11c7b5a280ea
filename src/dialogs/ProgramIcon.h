#pragma once

#include <windows.h>

// The program's icon, as its dialogs show it. Shared by the system, from
// LoadIcon: never destroyed.
HICON ProgramIcon();
