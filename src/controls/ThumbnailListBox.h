#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlWnd.h"
#include "Scoped.h"
#include "ThumbnailRules.h"

// One row of the thumbnail list: a pacer's picture and name.
struct ThumbnailItem {
  int nameLength = 0;
  std::string name;
  std::string thumbnailPath;
  int pictureHeight = 0;
  int pictureWidth = 0;
  // None when the file could not be loaded as a bitmap; both sizes are 0 then.
  fw::ScopedBitmap picture;
};

// An owner-drawn list box of fixed-height rows, one per thumbnail file, in
// the order they were added. The rows live until the control is destroyed.
class CThumbnailListBox : public fw::CControlWnd {
 public:
  // The font of the names, owned by the caller; also sets the row lengths at
  // the control's DPI.
  void SetItemFont(HFONT font);
  [[nodiscard]] int RowHeight() const { return layout_.rowHeight; }
  void AddThumbnail(const std::string& path);

  [[nodiscard]] int GetCount() const;
  // The selected row, or LB_ERR when none is.
  [[nodiscard]] int GetCurSel() const;
  // The row at index, or none.
  [[nodiscard]] const ThumbnailItem* Row(int index) const;

  void DrawItem(const DRAWITEMSTRUCT& item) override;
  void MeasureItem(MEASUREITEMSTRUCT& item) override;

 protected:
  void OnDestroy() override;

 private:
  void DrawRow(const DRAWITEMSTRUCT& item, const ThumbnailItem& row) const;
  void DrawPicture(HDC dc, const RECT& rect, const ThumbnailItem& row) const;
  void DrawFocusChange(const DRAWITEMSTRUCT& item, const ThumbnailItem& row) const;

  thumbnail::RowLayout layout_;
  HFONT font_ = nullptr;
  std::vector<std::unique_ptr<ThumbnailItem>> rows_;
};
