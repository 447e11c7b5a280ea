#pragma once

// Ids of the Preferences dialog, shared by its code and its template. Plain
// #defines so that windres reads them too.
#define IDD_PREFERENCES 190
#define IDC_PREF_STYLE 1101
#define IDC_PREF_VOLUME 1102
#define IDC_PREF_INHALE_FILE 1103
#define IDC_PREF_INHALE_BROWSE 1104
#define IDC_PREF_EXHALE_FILE 1105
#define IDC_PREF_EXHALE_BROWSE 1106
#define IDC_PREF_FILE_NOTE 1107
#define IDC_PREF_TEST 1108
#define IDC_PREF_DEVICE_NOTE 1109
#define IDC_PREF_RUN_AT_LOGON 1110
#define IDC_PREF_HIDE_FROM_CAPTURE 1111
#define IDC_PREF_CAPTURE_NOTE 1112
