#include "ChangeRateDlg.h"
#include "HalcyraApp.h"

void CHalcyraApp::ChangeRate() {
  // One Change Rate dialog at a time: a second one would clear the record of
  // the first when it closed, so that the first one's Preview played the
  // stored rate. The open one comes forward instead.
  if (openRateDlg != nullptr) {
    openRateDlg->BringToFront();
    return;
  }
  const int keptBpm = bpm;
  {
    const command_line::CBlockingDialog blocking(blockingDialogs_);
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
