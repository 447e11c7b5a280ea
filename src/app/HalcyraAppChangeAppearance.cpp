#include "ChangeAppearanceDlg.h"
#include "HalcyraApp.h"

void CHalcyraApp::ChangeAppearance() {
  const int keptOpacity = opacity;
  const int keptScaleX = scaleX;
  const int keptScaleY = scaleY;
  const bool keptMaintainAspect = maintainAspect;
  {
    const command_line::CBlockingDialog blocking(blockingDialogs_, command_line::Dialog::kChangeAppearance);
    CChangeAppearanceDlg dialog;
    dialog.SetOpacityTenths(opacity);
    dialog.SetScaleXPercent(scaleX);
    dialog.SetScaleYPercent(scaleY);
    dialog.SetMaintainAspect(maintainAspect ? 1 : 0);
    // Preview's command reads the values being tried through this.
    openAppearanceDlg = &dialog;
    if (dialog.DoModal() == IDOK) {
      AcceptAppearance({dialog.GetOpacityTenths(), dialog.GetScaleXPercent(), dialog.GetScaleYPercent(),
                        dialog.GetMaintainAspect() != 0});
    } else {
      opacity = keptOpacity;
      scaleX = keptScaleX;
      scaleY = keptScaleY;
      maintainAspect = keptMaintainAspect;
    }
    openAppearanceDlg = nullptr;
  }
  // After OK this applies what was not previewed; after any other end it
  // undoes a preview.
  ApplyAppearance(opacity, scaleX, scaleY);
}

void CHalcyraApp::AcceptAppearance(const Appearance& appearance) {
  opacity = appearance.opacityTenths;
  scaleX = appearance.scaleXPercent;
  scaleY = appearance.scaleYPercent;
  maintainAspect = appearance.maintainAspect;
  // The appearance belongs to the current pacer: only its own settings file
  // is written, never the store.
  WritePacerSettings();
}

void CHalcyraApp::PreviewAppearance() {
  if (openAppearanceDlg == nullptr) {
    ApplyAppearance(opacity, scaleX, scaleY);
    return;
  }
  ApplyAppearance(openAppearanceDlg->GetOpacityTenths(), openAppearanceDlg->GetScaleXPercent(),
                  openAppearanceDlg->GetScaleYPercent());
}
