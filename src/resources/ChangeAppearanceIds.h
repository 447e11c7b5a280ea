#pragma once

// Ids of the Change Appearance dialog, shared by its code and its template.
// Plain #defines so that windres reads them too.
#define IDD_CHANGE_APPEARANCE 145
#define IDC_APPEARANCE_TRANSPARENCY_HEADING 1027
#define IDC_APPEARANCE_SCALE_HEADING 1028
#define IDC_APPEARANCE_OPACITY_BOX 1023
#define IDC_APPEARANCE_SLIDER 1014
#define IDC_APPEARANCE_HEIGHT_BOX 1039
#define IDC_APPEARANCE_WIDTH_BOX 1040
#define IDC_APPEARANCE_ASPECT 1041
#define IDC_APPEARANCE_PREVIEW 1016
