#pragma once

// Ids of the About box, shared by its code and its template. Plain #defines
// so that windres reads them too.
#define IDD_ABOUT 100
#define IDC_ABOUT_TITLE 1021
#define IDC_ABOUT_TRADEMARK 1043
#define IDC_ABOUT_VERSION 1049
#define IDC_ABOUT_WEB_LINK 1017
