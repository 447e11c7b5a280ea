#pragma once

// Ids of the Breathing Session dialog, shared by its code and its template.
// Plain #defines so that windres reads them too.
#define IDD_BREATHING_SESSION 172
#define IDC_SESSION_MINUTES 1201
#define IDC_SESSION_MINUTES_SPIN 1202
#define IDC_SESSION_END_PAUSE 1203
#define IDC_SESSION_END_KEEP 1204
#define IDC_SESSION_CHART 1205
#define IDC_SESSION_TODAY 1206
#define IDC_SESSION_STREAK 1207
#define IDC_SESSION_LOG_NOTE 1208
#define IDC_SESSION_PACER_NOTE 1209
