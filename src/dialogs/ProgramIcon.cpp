/*
 * Loads the icon from the running executable's own resources.
 */
#include "ProgramIcon.h"

#include "TrayResourceIds.h"

HICON ProgramIcon() { return LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_HALCYRA)); }
