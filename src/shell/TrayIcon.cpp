#include "TrayIcon.h"

#include <algorithm>

#include "TrayResourceIds.h"

namespace {
// Copies text into a record's fixed field, cut to fit with its closing zero.
template <std::size_t size>
void CopyInto(char (&field)[size], const std::string& text) {
  // One place is left for the closing zero: a field of 64 takes at most 63 characters.
  const std::size_t length = std::min(text.size(), size - 1);
  std::copy_n(text.data(), length, field);
  field[length] = '\0';
}
}  // namespace

CTrayIcon::CTrayIcon() : image_(LoadImageForDpi(GetDpiForSystem())) {}

HICON CTrayIcon::LoadImageForDpi(UINT dpi) {
  // The icon holds an image of each small-icon size the usual scalings ask
  // for, which is taken as drawn; another size is scaled from the nearest.
  return static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_HALCYRA), IMAGE_ICON,
                                       GetSystemMetricsForDpi(SM_CXSMICON, dpi),
                                       GetSystemMetricsForDpi(SM_CYSMICON, dpi), LR_DEFAULTCOLOR));
}

void CTrayIcon::Add(HWND owner) {
  // Set whatever the shell answers, so an icon refused while no taskbar exists is added once the
  // shell announces one.
  wanted_ = true;
  AddRecordToShell(owner);
}

void CTrayIcon::Remove(HWND owner) {
  wanted_ = false;
  NOTIFYICONDATAA record = IdentityRecord(owner);
  Shell_NotifyIconA(NIM_DELETE, &record);
}

void CTrayIcon::AddAgainAfterShellRestart(HWND owner) const {
  if (wanted_) AddRecordToShell(owner);
}

void CTrayIcon::AddRecordToShell(HWND owner) const {
  NOTIFYICONDATAA record = AddRecord(owner);
  Shell_NotifyIconA(NIM_ADD, &record);
}

NOTIFYICONDATAA CTrayIcon::AddRecord(HWND owner) const {
  NOTIFYICONDATAA record = IdentityRecord(owner);
  record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  record.uCallbackMessage = WM_TRAYNOTIFY;
  record.hIcon = image_.Get();
  // Without a tip set, hovering over the icon shows no text.
  CopyInto(record.szTip, tip_);
  return record;
}

void CTrayIcon::SetTip(HWND owner, const std::string& tip) {
  tip_ = tip;
  if (!wanted_) return;
  NOTIFYICONDATAA record = TipRecord(owner);
  Shell_NotifyIconA(NIM_MODIFY, &record);
}

NOTIFYICONDATAA CTrayIcon::TipRecord(HWND owner) const {
  NOTIFYICONDATAA record = IdentityRecord(owner);
  // Only the tip is marked as valid, so the shell leaves the icon's image and callback message as
  // they are.
  record.uFlags = NIF_TIP;
  CopyInto(record.szTip, tip_);
  return record;
}

void CTrayIcon::ShowBalloon(HWND owner, const std::string& title, const std::string& text) const {
  if (!wanted_) return;
  NOTIFYICONDATAA record = BalloonRecord(owner, title, text);
  Shell_NotifyIconA(NIM_MODIFY, &record);
}

NOTIFYICONDATAA CTrayIcon::BalloonRecord(HWND owner, const std::string& title, const std::string& text) {
  NOTIFYICONDATAA record = IdentityRecord(owner);
  record.cbSize = NOTIFYICONDATAA_V2_SIZE;
  record.uFlags = NIF_INFO;
  // An empty text shows no balloon and takes away one already showing.
  CopyInto(record.szInfo, text);
  CopyInto(record.szInfoTitle, title);
  record.dwInfoFlags = NIIF_INFO;
  return record;
}

NOTIFYICONDATAA CTrayIcon::IdentityRecord(HWND owner) {
  NOTIFYICONDATAA record{};
  record.cbSize = NOTIFYICONDATAA_V1_SIZE;
  record.hWnd = owner;
  record.uID = IDI_HALCYRA;
  return record;
}
