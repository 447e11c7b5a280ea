#pragma once

// Ids of the Options panel, shared by its code and its template. Plain
// #defines so that windres reads them too.
#define IDD_OPTIONS 153
#define IDC_OPTIONS_PICTURE 1034
#define IDC_OPTIONS_SEND_TO_FRIEND 1035
#define IDC_OPTIONS_CHANGE_SHAPE 1036
#define IDC_OPTIONS_CHANGE_RATE 1037
#define IDC_OPTIONS_CHANGE_APPEARANCE 1020
#define IDC_OPTIONS_SPECIAL_MODES 1025
#define IDC_OPTIONS_HOW_TO_BREATHE 1024
#define IDC_OPTIONS_ABOUT 1023
#define IDC_OPTIONS_WEBSITE 1022
#define IDC_OPTIONS_EXIT 1026
