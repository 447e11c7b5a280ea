#pragma once

// Ids of the Your Special Mode dialog, shared by its code and its template.
// Plain #defines so that windres reads them too.
#define IDD_YOUR_SPECIAL_MODE 144
#define IDC_YSM_INHALE_BOX 1015
#define IDC_YSM_EXHALE_BOX 1030
#define IDC_YSM_SLIDER 1014
#define IDC_YSM_PAUSE_IN_BOX 1013
#define IDC_YSM_PAUSE_EX_BOX 1017
#define IDC_YSM_PREVIEW 1016
