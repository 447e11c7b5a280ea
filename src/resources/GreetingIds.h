#pragma once

// Ids of the Greeting, shared by its code and its template. Plain #defines
// so that windres reads them too.
#define IDD_GREETING 156
#define IDC_GREETING_ANXIETY_HEADING 1028
#define IDC_GREETING_CONTROLS_HEADING 1027
#define IDC_GREETING_SEE_HOW_HEADING 1050
#define IDC_GREETING_TIPS_HEADING 1042
#define IDC_GREETING_CLICK_HERE 1016
#define IDC_GREETING_DONT_SHOW 1020
