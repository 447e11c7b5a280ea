#pragma once

// Ids of the colour-depth warning, shared by its code and its template.
// Plain #defines so that windres reads them too.
#define IDD_COLOR_SETTING 168
#define IDC_COLOR_SUPPORT_LINK 1048
