#pragma once

// Ids of the Save Pattern dialog, shared by its code and its template. Plain
// #defines so that windres reads them too.
#define IDD_SAVE_PATTERN 171
#define IDC_SAVE_PATTERN_NAME 1101
#define IDC_SAVE_PATTERN_LIST 1102
#define IDC_SAVE_PATTERN_DELETE 1103
#define IDC_SAVE_PATTERN_SUMMARY 1104
