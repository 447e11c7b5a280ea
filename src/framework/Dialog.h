#pragma once

#include <windows.h>

#include <string>

namespace fw {

// A modal dialog built from a resource template. The object travels as the
// creation parameter, lives in DWLP_USER, and receives typed handlers.
class CDialog {
 public:
  explicit CDialog(UINT templateId) : templateId_(templateId) {}
  virtual ~CDialog() = default;
  CDialog(const CDialog&) = delete;
  CDialog& operator=(const CDialog&) = delete;

  // Runs the dialog's own message loop; answers the EndDialog result, or -1
  // when the dialog could not be made. The owner defaults to the program's
  // active dialog, else the main frame; the owner is disabled meanwhile.
  INT_PTR DoModal(HWND owner = nullptr);

  HWND GetSafeHwnd() const { return hwnd_; }
  HWND Item(int id) const { return GetDlgItem(hwnd_, id); }
  // The whole text of one of the dialog's controls, an edit box for instance.
  std::string ItemText(int id) const;
  // An edit control sends its change notification from inside this, so the
  // box's change rule runs again before it returns.
  void SetItemText(int id, const std::string& text) const;

  // The object of one of the program's open dialogs, or none for any other
  // window (a message box among them).
  static CDialog* FromHandle(HWND window);

  // The dialog of the template that this thread has open, or none: the one
  // that a second request for that dialog brings forward instead of opening
  // another.
  static CDialog* OpenFromTemplate(UINT templateId);

  // Brings the open dialog in front of the others and gives it the keyboard
  // focus: what a second request for a dialog that is already open does
  // instead of opening another.
  void BringToFront() const;

 protected:
  // Answers whether the system should set the focus.
  virtual bool OnInitDialog() { return true; }
  // A WM_COMMAND from a control, menu or accelerator: answers true when
  // handled. OK and Cancel reach OnOK and OnCancel when not handled here.
  virtual bool OnCommand(UINT id, UINT code, HWND control);
  virtual void OnOK() { EndDialog(IDOK); }
  virtual void OnCancel() { EndDialog(IDCANCEL); }
  // A horizontal slider or scroll bar moved.
  virtual void OnHScroll(UINT /*code*/, HWND /*control*/) {}
  // Messages without a typed handler; answers true when handled, with the
  // message's answer in result (the framework hands it on as the platform
  // expects it).
  virtual bool OnMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/, INT_PTR& /*result*/) {
    return false;
  }
  virtual void OnDestroy() {}

  void EndDialog(INT_PTR result);
  // Sends a command to the application's main window and returns once it
  // has been handled: the dialog stays open meanwhile.
  static void SendToMainWnd(UINT command);
  // Sends a command as SendToMainWnd does, then gives the keyboard focus back
  // to the control that had it if handling the command moved it: a preview
  // leaves the user where they were.
  void SendToMainWndKeepingFocus(UINT command) const;
  // Posts a command to the application's main window: the next message loop
  // to run handles it.
  static void PostToMainWnd(UINT command);
  // Moves the dialog so that its centre is the centre of reference, keeping
  // its size, z-order and activation.
  void CenterWindow(HWND reference);
  // Gives the dialog icon as its big and small icon and centres it on the
  // desktop, as the program's own dialogs open.
  void ShowIconCentred(HICON icon);

 private:
  static HWND DefaultOwner();
  static bool AnswersThroughReturn(UINT message);
  static INT_PTR CALLBACK StaticDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Hands an owner-draw or measure request to the control object it is for;
  // false when no object has taken over that control.
  bool ForwardToControl(UINT message, WPARAM wParam, LPARAM lParam) const;

  UINT templateId_;
  HWND hwnd_ = nullptr;
  // The dialog that was the innermost open one when this one opened: modal
  // dialogs close in the reverse order of their opening.
  CDialog* openUnder_ = nullptr;
};

}  // namespace fw
