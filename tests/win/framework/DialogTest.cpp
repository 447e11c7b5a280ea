#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dialog.h"
#include "TestDialogIds.h"

namespace {

// Records what reaches the typed handlers while a script of actions runs
// from inside the dialog's own modal loop.
class RecordingDialog : public fw::CDialog {
 public:
  RecordingDialog() : CDialog(IDD_FRAMEWORK_TEST) {}

  std::vector<std::string> events;

 protected:
  bool OnInitDialog() override {
    events.push_back("init");
    SetWindowTextA(Item(IDC_TEST_EDIT), "typed");
    PostMessageA(Item(IDC_TEST_BUTTON), BM_CLICK, 0, 0);
    return true;
  }

  bool OnCommand(UINT id, UINT code, HWND control) override {
    if (id == IDC_TEST_EDIT && code == EN_UPDATE) {
      char text[32] = {};
      GetWindowTextA(control, text, sizeof text);
      events.push_back(std::string("update:") + text);
      return true;
    }
    if (id == IDC_TEST_BUTTON && code == BN_CLICKED) {
      events.push_back("button");
      PostMessageA(GetSafeHwnd(), WM_COMMAND, IDOK, 0);
      return true;
    }
    return CDialog::OnCommand(id, code, control);
  }

  void OnOK() override {
    events.push_back("ok");
    EndDialog(IDOK);
  }

  void OnDestroy() override { events.push_back("destroy"); }
};

TEST(DialogTest, ModalDialogFromTemplateDispatchesInitCommandsNotificationsAndOk) {
  RecordingDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  const std::vector<std::string> expected{"init", "update:typed", "button", "ok", "destroy"};
  EXPECT_EQ(dialog.events, expected);
  EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

TEST(DialogTest, AMissingTemplateAnswersMinusOne) {
  class MissingDialog : public fw::CDialog {
   public:
    MissingDialog() : CDialog(12345) {}
  } dialog;
  EXPECT_EQ(dialog.DoModal(), -1);
}

}  // namespace
