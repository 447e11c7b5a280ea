#include "ChangeRateDlg.h"
#include "HalcyraApp.h"

void CHalcyraApp::ChangeRate() {
  const int keptBpm = bpm;
  {
    const command_line::CBlockingDialog blocking(blockingDialogs_, command_line::Dialog::kChangeRate);
    CChangeRateDlg dialog;
    dialog.SetRateHundredths(bpm);
    // Preview's command reads the rate being tried through this while the
    // dialog runs.
    openRateDlg = &dialog;
    if (dialog.DoModal() == IDOK) {
      AcceptRate(dialog.GetRateHundredths());
    } else {
      bpm = keptBpm;
    }
    openRateDlg = nullptr;
  }
  // After OK this applies a rate that was not previewed; after any other end
  // it undoes a preview.
  ApplyRate(bpm);
}
