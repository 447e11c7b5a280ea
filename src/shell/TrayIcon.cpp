#include "TrayIcon.h"

#include "TrayResourceIds.h"

CTrayIcon::CTrayIcon()
    : image_(static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_HALCYRA),
                                           IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                           GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR))) {}

void CTrayIcon::Add(HWND owner) {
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
  // The tip stays empty: hovering over the icon shows no text.
  record.szTip[0] = '\0';
  return record;
}

NOTIFYICONDATAA CTrayIcon::IdentityRecord(HWND owner) {
  NOTIFYICONDATAA record{};
  record.cbSize = NOTIFYICONDATAA_V1_SIZE;
  record.hWnd = owner;
  record.uID = IDI_HALCYRA;
  return record;
}
