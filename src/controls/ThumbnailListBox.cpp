#include "ThumbnailListBox.h"

#include <algorithm>
#include <cstdint>

#include "Dpi.h"

namespace {

// The picture at path, or none when the file is no bitmap the loader should
// be handed: the header is checked first, so that a damaged file claiming
// huge sides never reaches it.
HBITMAP LoadThumbnail(const std::string& path) {
  const fw::ScopedHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return nullptr;
  LARGE_INTEGER size{};
  unsigned char header[thumbnail::kHeaderBytes] = {};
  DWORD read = 0;
  if (!GetFileSizeEx(file.Get(), &size) || !ReadFile(file.Get(), header, sizeof header, &read, nullptr))
    return nullptr;
  if (!thumbnail::FileLooksLoadable(header, read, static_cast<std::uint64_t>(size.QuadPart))) return nullptr;
  return static_cast<HBITMAP>(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
}

}  // namespace

void CThumbnailListBox::SetItemFont(HFONT font) {
  font_ = font;
  layout_ = thumbnail::LayoutAt(static_cast<int>(fw::WindowDpi(GetSafeHwnd())));
  SendMessageA(GetSafeHwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void CThumbnailListBox::AddThumbnail(const std::string& path) {
  auto row = std::make_unique<ThumbnailItem>();
  row->name = thumbnail::RowName(path);
  row->nameLength = static_cast<int>(row->name.size());
  row->thumbnailPath = path;
  row->picture.Reset(LoadThumbnail(path));
  BITMAP picture{};
  if (row->picture && GetObjectA(row->picture.Get(), sizeof picture, &picture) != 0) {
    row->pictureWidth = picture.bmWidth;
    row->pictureHeight = picture.bmHeight;
  } else {
    row->picture.Reset();
  }
  // The list keeps no strings: what it is given is the row's data.
  const auto data = reinterpret_cast<LPARAM>(row.get());
  const LRESULT index = SendMessageA(GetSafeHwnd(), LB_ADDSTRING, 0, data);
  if (index < 0) return;
  SendMessageA(GetSafeHwnd(), LB_SETITEMDATA, static_cast<WPARAM>(index), data);
  rows_.push_back(std::move(row));
}

int CThumbnailListBox::GetCount() const {
  return static_cast<int>(SendMessageA(GetSafeHwnd(), LB_GETCOUNT, 0, 0));
}

int CThumbnailListBox::GetCurSel() const {
  return static_cast<int>(SendMessageA(GetSafeHwnd(), LB_GETCURSEL, 0, 0));
}

const ThumbnailItem* CThumbnailListBox::Row(int index) const {
  const LRESULT data = SendMessageA(GetSafeHwnd(), LB_GETITEMDATA, static_cast<WPARAM>(index), 0);
  if (data == LB_ERR || data == 0) return nullptr;
  return reinterpret_cast<const ThumbnailItem*>(data);
}

void CThumbnailListBox::MeasureItem(MEASUREITEMSTRUCT& item) {
  item.itemHeight = static_cast<UINT>(layout_.rowHeight);
}

void CThumbnailListBox::DrawItem(const DRAWITEMSTRUCT& item) {
  const auto* row = reinterpret_cast<const ThumbnailItem*>(item.itemData);
  if (row == nullptr || static_cast<int>(item.itemID) < 0) return;
  // The whole row and a change of selection are the same steps; asked for
  // both, they run twice.
  if ((item.itemAction & ODA_DRAWENTIRE) != 0) DrawRow(item, *row);
  if ((item.itemAction & ODA_SELECT) != 0) DrawRow(item, *row);
  if ((item.itemAction & ODA_FOCUS) != 0) DrawFocusChange(item, *row);
}

void CThumbnailListBox::DrawRow(const DRAWITEMSTRUCT& item, const ThumbnailItem& row) const {
  const HDC dc = item.hDC;
  const RECT& rect = item.rcItem;
  if ((item.itemState & ODS_SELECTED) != 0) {
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    // Only right of the picture: it keeps the window colour behind it.
    const RECT highlighted{layout_.highlightLeft, rect.top, rect.right, rect.bottom};
    FillRect(dc, &highlighted, GetSysColorBrush(COLOR_HIGHLIGHT));
  } else {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    FillRect(dc, &rect, GetSysColorBrush(COLOR_WINDOW));
  }
  SetBkMode(dc, TRANSPARENT);
  if (row.picture) DrawPicture(dc, rect, row);
  const fw::ScopedSelectObject selected(dc, font_ != nullptr ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  TextOutA(dc, layout_.nameLeft, rect.top + layout_.nameTop, row.name.c_str(), row.nameLength);
}

void CThumbnailListBox::DrawPicture(HDC dc, const RECT& rect, const ThumbnailItem& row) const {
  const fw::ScopedMemoryDC memory(CreateCompatibleDC(dc));
  if (!memory) return;
  const fw::ScopedSelectObject selected(memory.Get(), row.picture.Get());
  const thumbnail::Point origin =
      thumbnail::PictureOrigin(layout_, rect.left, rect.top, row.pictureWidth, row.pictureHeight);
  BitBlt(dc, origin.x, origin.y, std::min(row.pictureWidth, layout_.pictureCellWidth),
         std::min(row.pictureHeight, layout_.rowHeight), memory.Get(), 0, 0, SRCCOPY);
}

void CThumbnailListBox::DrawFocusChange(const DRAWITEMSTRUCT& item, const ThumbnailItem& row) const {
  const RECT& rect = item.rcItem;
  if ((item.itemState & ODS_FOCUS) != 0) {
    DrawFocusRect(item.hDC, &rect);
  } else if ((item.itemState & ODS_SELECTED) != 0) {
    FrameRect(item.hDC, &rect, GetSysColorBrush(COLOR_HIGHLIGHT));
  } else {
    // The dotted frame went round the whole row, picture and all: the row is
    // drawn again, which leaves only the window colour round it.
    DrawRow(item, row);
  }
}

void CThumbnailListBox::OnDestroy() {
  // From the last row to the first, as they were made.
  while (!rows_.empty()) rows_.pop_back();
}
