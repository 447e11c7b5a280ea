/*
 * Fills in the About box as it opens and colours its title text when the statics ask for their
 * colours. OnInitDialog derives the title font from the one the control already has, so
 * MakeTitleFont runs before WM_SETFONT is sent. The font stays in a member because the control
 * keeps using the handle without owning it.
 */
#include "AboutDlg.h"

#include "AboutIds.h"
#include "ProductAddresses.h"
#include "ProductVersion.h"
#include "Scoped.h"

namespace {

constexpr COLORREF kTitleColour = RGB(55, 128, 204);
constexpr char kVersionText[] = HALCYRA_VERSION_LINE;
constexpr LONG kTitleLargerBy = 10;
constexpr LONG kTitleWeight = 600;
constexpr char kTitleFace[] = "Times New Roman";

}  // namespace

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUT), webLink_(kWebsiteTrackingAddress) {}

bool CAboutDlg::OnInitDialog() {
  titleColour_ = kTitleColour;
  CenterWindow(GetDesktopWindow());
  MakeTitleFont();
  SetDlgItemTextA(GetSafeHwnd(), IDC_ABOUT_VERSION, kVersionText);
  if (titleFont_)
    SendMessageA(Item(IDC_ABOUT_TITLE), WM_SETFONT, reinterpret_cast<WPARAM>(titleFont_.Get()), FALSE);
  webLink_.Attach(Item(IDC_ABOUT_WEB_LINK));
  // It shows the maker's address and opens the tracking address.
  webLink_.SetLink(kMakerAddress);
  return true;
}

void CAboutDlg::MakeTitleFont() {
  if (titleFont_) return;
  const HWND title = Item(IDC_ABOUT_TITLE);
  const auto font = reinterpret_cast<HFONT>(SendMessageA(title, WM_GETFONT, 0, 0));
  LOGFONTA source{};
  TEXTMETRICA metrics{};
  // WM_GETFONT gives null for a control drawn in the system font; the title then keeps that font.
  if (font == nullptr || GetObjectA(font, sizeof source, &source) == 0) return;
  {
    const fw::ScopedGetDC dc(title);
    if (dc.Get() == nullptr) return;
    // GetTextMetricsA measures whichever font is selected into the device context, so the title's
    // own goes in first.
    const fw::ScopedSelectObject selected(dc.Get(), font);
    if (!GetTextMetricsA(dc.Get(), &metrics)) return;
  }
  // A positive height asks for a cell height, which is what tmHeight holds: 16 gives a font of 26.
  titleFont_.Reset(CreateFontA(metrics.tmHeight + kTitleLargerBy, 0, 0, 0, kTitleWeight, TRUE, FALSE, FALSE,
                               source.lfCharSet, 0, 0, 0, FF_ROMAN | DEFAULT_PITCH, kTitleFace));
}

bool CAboutDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  if (message != WM_CTLCOLORSTATIC) return false;
  // The platform's own answer, with the title's colour for the two title statics.
  result = DefWindowProcA(GetSafeHwnd(), message, wParam, lParam);
  const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
  if (id == IDC_ABOUT_TITLE || id == IDC_ABOUT_TRADEMARK) {
    const auto dc = reinterpret_cast<HDC>(wParam);
    // Otherwise the text would be drawn on a filled box of the background colour.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, titleColour_);
  }
  return true;
}
