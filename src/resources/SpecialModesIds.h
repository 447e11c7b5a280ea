#pragma once

// Ids of the Special Modes dialog, shared by its code and its template. Plain
// #defines so that windres reads them too.
#define IDD_SPECIAL_MODES 167
#define IDC_MODES_HEADING 1028
#define IDC_MODES_TIP 1027
#define IDC_MODES_CREATE_HEADING 1042
#define IDC_MODES_MORE_CALMING 1016
#define IDC_MODES_EXTRA_CALMING 1038
#define IDC_MODES_YOUR_SPECIAL_MODE 1018
#define IDC_MODES_REMOVE_MODE 1017
#define IDC_MODES_CLICK_HERE 1019
