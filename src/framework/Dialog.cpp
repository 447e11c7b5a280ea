#include "Dialog.h"

#include "ControlWnd.h"
#include "FrameWnd.h"
#include "Scoped.h"
#include "WinApp.h"

namespace fw {

namespace {

// The innermost dialog this thread has open; each one links to the one it
// opened over.
thread_local CDialog* innermostOpen = nullptr;

HWND MainWindow() {
  const CWinApp* app = CWinApp::Current();
  return app != nullptr && app->MainWnd() != nullptr ? app->MainWnd()->GetSafeHwnd() : nullptr;
}

}  // namespace

INT_PTR CDialog::DoModal(HWND owner) {
  if (owner == nullptr) owner = DefaultOwner();
  // Open from before the platform makes it, so that a request for it that
  // arrives meanwhile finds it.
  openUnder_ = innermostOpen;
  innermostOpen = this;
  const INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId_), owner,
                                         StaticDialogProc, reinterpret_cast<LPARAM>(this));
  innermostOpen = openUnder_;
  return result;
}

CDialog* CDialog::OpenFromTemplate(UINT templateId) {
  for (CDialog* open = innermostOpen; open != nullptr; open = open->openUnder_)
    if (open->templateId_ == templateId) return open;
  return nullptr;
}

CDialog* CDialog::FromHandle(HWND window) {
  if (window == nullptr ||
      GetWindowLongPtrA(window, DWLP_DLGPROC) != reinterpret_cast<LONG_PTR>(&CDialog::StaticDialogProc))
    return nullptr;
  return reinterpret_cast<CDialog*>(GetWindowLongPtrA(window, DWLP_USER));
}

void CDialog::EndDialog(INT_PTR result) { ::EndDialog(hwnd_, result); }

bool CDialog::AnswersThroughReturn(UINT message) {
  // The messages whose answer the dialog manager takes from the dialog
  // procedure's return rather than from DWLP_MSGRESULT.
  switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
    case WM_INITDIALOG:
      return true;
    default:
      return false;
  }
}

HWND CDialog::DefaultOwner() {
  // The dialog the user was working in waits under the new one, disabled by
  // the platform until it ends, so that none of its buttons can act
  // meanwhile. A command from the tray finds the hidden frame active.
  const HWND active = GetActiveWindow();
  return FromHandle(active) != nullptr ? active : MainWindow();
}

void CDialog::SendToMainWnd(UINT command) {
  if (const HWND main = MainWindow()) SendMessageA(main, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void CDialog::SendToMainWndKeepingFocus(UINT command) const {
  const HWND focused = GetFocus();
  SendToMainWnd(command);
  if (focused != nullptr && IsChild(hwnd_, focused) && GetFocus() != focused) SetFocus(focused);
}

void CDialog::PostToMainWnd(UINT command) {
  if (const HWND main = MainWindow()) PostMessageA(main, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

void CDialog::BringToFront() const {
  if (hwnd_ == nullptr) return;
  // A dialog disabled under a nested one of its own passes the request on to
  // the one the user can work in.
  const HWND active = GetLastActivePopup(hwnd_);
  SetForegroundWindow(active);
  SetFocus(active);
}

void CDialog::CenterWindow(HWND reference) {
  RECT area{};
  RECT own{};
  if (!GetWindowRect(reference, &area) || !GetWindowRect(hwnd_, &own)) return;
  const int x = (area.left + area.right) / 2 - (own.right - own.left) / 2;
  const int y = (area.top + area.bottom) / 2 - (own.bottom - own.top) / 2;
  SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::string CDialog::ItemText(int id) const {
  const HWND control = Item(id);
  std::string text(static_cast<size_t>(GetWindowTextLengthA(control)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

void CDialog::SetItemText(int id, const std::string& text) const { SetWindowTextA(Item(id), text.c_str()); }

void CDialog::ShowIconCentred(HICON icon) {
  SendMessageA(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageA(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  CenterWindow(GetDesktopWindow());
}

bool CDialog::OnCommand(UINT id, UINT, HWND) {
  switch (id) {
    case IDOK:
      OnOK();
      return true;
    case IDCANCEL:
      OnCancel();
      return true;
    default:
      return false;
  }
}

bool CDialog::ForwardToControl(UINT message, WPARAM wParam, LPARAM lParam) const {
  if (message == WM_DRAWITEM) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (item->CtlType == ODT_MENU) return false;
    CControlWnd* control = CControlWnd::FromHandle(item->hwndItem);
    if (control == nullptr) return false;
    control->DrawItem(*item);
    return true;
  }
  if (message == WM_MEASUREITEM) {
    // Measure requests name their control by id only.
    CControlWnd* control = CControlWnd::FromHandle(Item(static_cast<int>(wParam)));
    if (control == nullptr) return false;
    control->MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    return true;
  }
  return false;
}

INT_PTR CDialog::DialogProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (ForwardToControl(message, wParam, lParam)) return TRUE;
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog() ? TRUE : FALSE;
    case WM_COMMAND:
      return OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)) ? TRUE : FALSE;
    case WM_HSCROLL:
      OnHScroll(LOWORD(wParam), reinterpret_cast<HWND>(lParam));
      return TRUE;
    case WM_DESTROY:
      OnDestroy();
      return TRUE;
    default: {
      INT_PTR result = FALSE;
      if (!OnMessage(message, wParam, lParam, result)) return FALSE;
      if (AnswersThroughReturn(message)) return result;
      // Any other answer is read from the dialog's message result; the
      // return only says that the message was handled.
      SetWindowLongPtrA(hwnd_, DWLP_MSGRESULT, result);
      return TRUE;
    }
  }
}

INT_PTR CALLBACK CDialog::StaticDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CDialog* self = nullptr;
  if (message == WM_INITDIALOG) {
    // The object comes with the first WM_INITDIALOG, which the system sends
    // while it makes the dialog. Any program may post another later, with an
    // lParam of its own choosing: a dialog keeps its object and is not set up
    // a second time.
    if (GetWindowLongPtrA(hwnd, DWLP_USER) != 0) return FALSE;
    self = reinterpret_cast<CDialog*>(lParam);
    SetWindowLongPtrA(hwnd, DWLP_USER, lParam);
    self->hwnd_ = hwnd;
    OwnershipHook::Made(ObjectKind::kWindow);
  } else {
    self = reinterpret_cast<CDialog*>(GetWindowLongPtrA(hwnd, DWLP_USER));
  }
  if (self == nullptr) return FALSE;
  const INT_PTR result = self->DialogProc(message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(hwnd, DWLP_USER, 0);
    self->hwnd_ = nullptr;
    OwnershipHook::Freed(ObjectKind::kWindow);
  }
  return result;
}

}  // namespace fw
