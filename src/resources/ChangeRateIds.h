#pragma once

// Ids of the Change Rate dialog, shared by its code and its template. Plain
// #defines so that windres reads them too.
#define IDD_CHANGE_RATE 143
#define IDC_RATE_HEADING 1027
#define IDC_RATE_BOX 1029
#define IDC_RATE_SLIDER 1014
#define IDC_RATE_PREVIEW 1016
