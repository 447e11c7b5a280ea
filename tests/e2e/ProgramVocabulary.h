#pragma once

#include <windows.h>

#include "FirstRunSettings.h"

// What the end-to-end tests know the program by from outside: its windows,
// its settings key, its tray callback, and how long it is given for each
// step. The numbers its resource headers define are taken from there; the
// settings key is the one the Wine tests read.

// The hidden main frame's title, trailing blanks included.
inline constexpr char kMainFrameTitle[] = "Halcyra  ";
inline constexpr char kPacerWindowClass[] = "HalcyraAnimWndCls";
// The id under which the pacer window holds Ctrl+Alt+Shift+S.
inline constexpr WPARAM kMoveHotKeyId = 0x4040;
// The class of every popup menu, the tray menu among them.
inline constexpr char kPopupMenuClass[] = "#32768";
// The tray icon's callback message: the mouse message arrives in lParam.
inline constexpr UINT kTrayCallback = WM_USER + 20;

// The exit statuses of a copy started with a request.
inline constexpr DWORD kApplied = 0;
inline constexpr DWORD kNoAnswer = 1;
inline constexpr DWORD kBadArguments = 2;
inline constexpr DWORD kDialogOpen = 3;

inline constexpr DWORD kStartTimeoutMs = 20000;
inline constexpr DWORD kWindowTimeoutMs = 10000;
inline constexpr DWORD kExitTimeoutMs = 10000;
inline constexpr UINT kSendTimeoutMs = 10000;
