#pragma once

// Ids of the Change Shape dialog, shared by its code and its template. Plain
// #defines so that windres reads them too.
#define IDD_CHANGE_SHAPE 130
#define IDC_SHAPE_INSTRUCTION 1025
#define IDC_SHAPE_LIST 1008
#define IDC_SHAPE_HINT 1026
#define IDC_SHAPE_DOWNLOAD 1005
