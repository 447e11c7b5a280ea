/*
 * Checks fw::CDialog by running real modal dialogs from one small template. DoModal does not
 * return until the dialog ends, so the dialogs drive themselves: OnInitDialog posts messages that
 * the modal loop delivers later, and the chain they start ends the dialog. What happened is kept
 * in fields and compared after DoModal has returned. The owner and focus tests also need an
 * application with a main frame, which their fixture creates before and destroys after the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Dialog.h"
#include "FrameWnd.h"
#include "TestDialogIds.h"
#include "TestWindows.h"
#include "WinApp.h"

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
    // The edit box sends EN_UPDATE to its parent while its text is being set, so "update:typed" is
    // recorded before OnInitDialog returns.
    SetWindowTextA(Item(IDC_TEST_EDIT), "typed");
    // Posted and not sent, so the click is handled by the modal loop after initialisation has
    // finished.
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
      // Comes back to OnCommand as IDOK, matches neither case there and goes on to the base class,
      // which calls OnOK.
      PostMessageA(GetSafeHwnd(), WM_COMMAND, IDOK, 0);
      return true;
    }
    return CDialog::OnCommand(id, code, control);
  }

  void OnOK() override {
    events.push_back("ok");
    // The base OnOK is not called, so the dialog has to be ended here or DoModal would not return.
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

// Any program can post WM_INITDIALOG to an open dialog, with any lParam.
class ReinitialisedDialog : public fw::CDialog {
 public:
  ReinitialisedDialog() : CDialog(IDD_FRAMEWORK_TEST) {}

  int inits = 0;

 protected:
  bool OnInitDialog() override {
    ++inits;
    // An lParam that is no object's address: taking it for the dialog's pointer would send later
    // messages to invalid memory.
    PostMessageA(GetSafeHwnd(), WM_INITDIALOG, 0, 0x12345678);
    // The real object's address, so a later message must be turned away even when its lParam looks
    // right.
    PostMessageA(GetSafeHwnd(), WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(this));
    // Posted last, so both false initialisations have been handled before the dialog closes.
    PostMessageA(GetSafeHwnd(), WM_COMMAND, IDOK, 0);
    return true;
  }
};

TEST(DialogTest, ALaterInitialisationMessageNeitherReplacesTheDialogsObjectNorSetsItUpAgain) {
  ReinitialisedDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.inits, 1);
}

TEST(DialogTest, AMissingTemplateAnswersMinusOne) {
  class MissingDialog : public fw::CDialog {
   public:
    // The test resources hold no template under this number, so no window comes up and DoModal
    // reports the failure.
    MissingDialog() : CDialog(12345) {}
  } dialog;
  EXPECT_EQ(dialog.DoModal(), -1);
}

// A message of the test's own, answered with a value, and the dialog's
// control-colour query, answered with a brush; both asked from inside the
// dialog's own loop.
class AnsweringDialog : public fw::CDialog {
 public:
  static constexpr UINT kValued = WM_APP + 1;
  static constexpr INT_PTR kValue = 1234;

  AnsweringDialog() : CDialog(IDD_FRAMEWORK_TEST) {}

  LRESULT valueAnswer = 0;
  LRESULT colourAnswer = 0;
  // A stock object, which need not be deleted.
  const HBRUSH brush = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));

 protected:
  bool OnInitDialog() override {
    PostMessageA(GetSafeHwnd(), kAsk, 0, 0);
    return true;
  }
  // True means the message is handled and result is its answer; false leaves it to the default
  // handling.
  bool OnMessage(UINT message, WPARAM, LPARAM, INT_PTR& result) override {
    if (message == kValued) {
      result = kValue;
      return true;
    }
    // Windows takes the answer to this message straight from the dialog procedure's return value,
    // whereas an ordinary message's answer goes through DWLP_MSGRESULT. The two sends below
    // therefore test two different paths.
    if (message == WM_CTLCOLORDLG) {
      result = reinterpret_cast<INT_PTR>(brush);
      return true;
    }
    if (message == kAsk) {
      // A send within the same thread calls the dialog procedure directly, so OnMessage is entered
      // again before this handler is done.
      valueAnswer = SendMessageA(GetSafeHwnd(), kValued, 0, 0);
      colourAnswer = SendMessageA(GetSafeHwnd(), WM_CTLCOLORDLG, 0, reinterpret_cast<LPARAM>(GetSafeHwnd()));
      EndDialog(IDOK);
      return true;
    }
    return false;
  }

 private:
  static constexpr UINT kAsk = WM_APP + 2;
};

TEST(DialogTest, AHandledMessageAnswersItsValueAndAControlColourQueryItsBrush) {
  AnsweringDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.valueAnswer, AnsweringDialog::kValue);
  EXPECT_EQ(dialog.colourAnswer, reinterpret_cast<LRESULT>(dialog.brush));
}

class TestFrame : public fw::CFrameWnd {};

// The frame as the main window of an application whose one command moves the
// keyboard focus to the edit box of the open dialog.
class FocusMovingApp : public fw::CWinApp {
 public:
  static constexpr UINT kMoveFocus = 40001;
  HWND dialog = nullptr;
  bool OnCommand(UINT id) override {
    if (id != kMoveFocus) return false;
    SetFocus(GetDlgItem(dialog, IDC_TEST_EDIT));
    return true;
  }
};

// Opens a second dialog from a button of the first, as a panel's link does.
class OpeningDialog : public fw::CDialog {
 public:
  OpeningDialog() : CDialog(IDD_FRAMEWORK_TEST) {}

  HWND innerOwner = nullptr;
  // The two flags about the outer window's state start at the opposite of what the test expects,
  // so a check that was not reached fails.
  bool outerEnabledMeanwhile = true;
  bool outerEnabledAfter = false;
  bool focusBackOnButton = false;
  // Must be set before DoModal, as OnInitDialog writes through it.
  FocusMovingApp* app = nullptr;

 protected:
  bool OnInitDialog() override {
    app->dialog = GetSafeHwnd();
    PostMessageA(Item(IDC_TEST_BUTTON), BM_CLICK, 0, 0);
    return true;
  }
  bool OnCommand(UINT id, UINT code, HWND control) override {
    if (id != IDC_TEST_BUTTON || code != BN_CLICKED) return CDialog::OnCommand(id, code, control);
    // Gives the button the focus first, so it is known which control has to get it back.
    SetFocus(control);
    SendToMainWndKeepingFocus(FocusMovingApp::kMoveFocus);
    // The application's command has moved the focus to the edit box by now; finding it on the
    // button shows that the send restored it.
    focusBackOnButton = GetFocus() == control;
    // Runs a second modal loop inside this handler; the inner dialog writes its findings into this
    // object, which outlives it.
    Inner inner(*this);
    static_cast<void>(inner.DoModal());
    outerEnabledAfter = IsWindowEnabled(GetSafeHwnd()) != FALSE;
    EndDialog(IDOK);
    return true;
  }

 private:
  class Inner : public fw::CDialog {
   public:
    explicit Inner(OpeningDialog& outer) : CDialog(IDD_FRAMEWORK_TEST), outer_(outer) {}

   protected:
    bool OnInitDialog() override {
      outer_.innerOwner = GetWindow(GetSafeHwnd(), GW_OWNER);
      outer_.outerEnabledMeanwhile = IsWindowEnabled(outer_.GetSafeHwnd()) != FALSE;
      PostMessageA(GetSafeHwnd(), WM_COMMAND, IDOK, 0);
      return true;
    }

   private:
    OpeningDialog& outer_;
  };
};

class DialogWithFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(frame.Create("DialogTestFrameClass", "Dialog Test Frame"));
    app.SetMainWnd(&frame);
  }
  void TearDown() override {
    if (frame.GetSafeHwnd() != nullptr) DestroyWindow(frame.GetSafeHwnd());
    // Destroying the main frame posts a quit message; left in the queue it would end the next
    // test's modal loop early.
    while (TakeQuitCode() != kNoQuitCode) {
    }
  }

  FocusMovingApp app;
  TestFrame frame;
};

TEST_F(DialogWithFrameTest, ADialogOpenedFromAnotherIsOwnedByItWhichWaitsDisabledUntilItEnds) {
  OpeningDialog outer;
  outer.app = &app;
  EXPECT_EQ(outer.DoModal(), IDOK);
  // The outer dialog's own handle is null once DoModal returns, so the copy kept by the
  // application is compared.
  EXPECT_EQ(outer.innerOwner, app.dialog);
  EXPECT_FALSE(outer.outerEnabledMeanwhile);
  EXPECT_TRUE(outer.outerEnabledAfter);
}

TEST_F(DialogWithFrameTest, ADialogOpenedWithNoDialogActiveIsOwnedByTheMainFrame) {
  class OwnerReading : public fw::CDialog {
   public:
    OwnerReading() : CDialog(IDD_FRAMEWORK_TEST) {}
    HWND owner = nullptr;

   protected:
    bool OnInitDialog() override {
      // The owner is read while the dialog is open, since its window is gone when DoModal returns.
      owner = GetWindow(GetSafeHwnd(), GW_OWNER);
      PostMessageA(GetSafeHwnd(), WM_COMMAND, IDOK, 0);
      return true;
    }
  } dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.owner, frame.GetSafeHwnd());
}

TEST_F(DialogWithFrameTest, ACommandSentKeepingFocusGivesItBackToTheControlThatHadIt) {
  OpeningDialog outer;
  outer.app = &app;
  EXPECT_EQ(outer.DoModal(), IDOK);
  EXPECT_TRUE(outer.focusBackOnButton) << "the command moved it to the edit box";
}

}  // namespace
