/*
 * Offers the thumbnails found for a folder as list rows and turns the chosen row into a pacer path
 * and an ini path for the caller. OnInitDialog makes the fonts first, hands one to the list, sets
 * the row height and only then adds the rows. A double-click on the list goes straight to OnOK,
 * which stores the paths before it ends the dialog.
 */
#include "ChangeShapeDlg.h"

#include <utility>

#include "ChangeShapeIds.h"
#include "EmphasisedFont.h"
#include "ProductAddresses.h"
#include "ProgramIcon.h"
#include "ShellOpen.h"
#include "ThumbnailFolder.h"
#include "ThumbnailRules.h"

namespace {

// The rows and the instructions are written a little larger than the dialog.
constexpr LONG kLargerBy = 3;

LONG WeightOfFont(HWND control) {
  LOGFONTA font{};
  const auto handle = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
  // A null handle means the control uses the system font, so a normal weight is assumed.
  if (handle == nullptr || GetObjectA(handle, sizeof font, &font) == 0) return FW_NORMAL;
  return font.lfWeight;
}

HFONT LargerFont(HWND control) { return CreateEmphasisedFont(control, WeightOfFont(control), kLargerBy); }

}  // namespace

CChangeShapeDlg::CChangeShapeDlg() : CDialog(IDD_CHANGE_SHAPE) {}

bool CChangeShapeDlg::OnInitDialog() {
  ShowIconCentred(ProgramIcon());
  MakeFonts();
  list_.Attach(Item(IDC_SHAPE_LIST));
  list_.SetItemFont(listFont_.Get());
  // In a list box with fixed-height rows, index 0 sets the height of all of them.
  SendMessageA(list_.GetSafeHwnd(), LB_SETITEMHEIGHT, 0, list_.RowHeight());
  ListThumbnails();
  return true;
}

void CChangeShapeDlg::MakeFonts() {
  if (!listFont_) listFont_.Reset(LargerFont(Item(IDC_SHAPE_LIST)));
  if (!textFont_) textFont_.Reset(LargerFont(Item(IDC_SHAPE_INSTRUCTION)));
  // Without this font the two labels keep the dialog's own; the list's font does not depend on it.
  if (!textFont_) return;
  SetLabelFont(Item(IDC_SHAPE_INSTRUCTION), textFont_.Get());
  SetLabelFont(Item(IDC_SHAPE_HINT), textFont_.Get());
}

void CChangeShapeDlg::ListThumbnails() {
  for (const std::string& path : thumbnail::ThumbnailPaths(folder_)) list_.AddThumbnail(path);
}

bool CChangeShapeDlg::OnCommand(UINT id, UINT code, HWND control) {
  if (id == IDC_SHAPE_LIST && code == LBN_DBLCLK) {
    OnOK();
    return true;
  }
  if (id == IDC_SHAPE_DOWNLOAD && code == BN_CLICKED) {
    OpenWithShell(kDownloadPageAddress);
    return true;
  }
  return CDialog::OnCommand(id, code, control);
}

void CChangeShapeDlg::OnOK() {
  const int selected = list_.GetCurSel();
  if (selected != LB_ERR && list_.GetCount() > 0) {
    // A null row leaves both paths as they were, and the dialog still closes with IDOK.
    if (const ThumbnailItem* row = list_.Row(selected)) {
      thumbnail::PacerChoice choice = thumbnail::ChoiceFor(row->thumbnailPath);
      pacerPath_ = std::move(choice.pacerPath);
      iniPath_ = std::move(choice.iniPath);
    }
  }
  // Also without a selection: the caller then finds both paths empty.
  EndDialog(IDOK);
}
