/*
 * Runs the shape-choosing dialog as a real window over a test folder of thumbnails and checks its
 * rows, its drawing and the paths it hands back. A test first fills the folder and passes it on
 * with SetFolder, then calls ScriptedRun::Run with a script that receives the open dialog's
 * window. The script looks at the list through RowsOf and ListPixel, or draws a row off screen
 * with RowCanvas, and its last step posts the command that closes the dialog. Run then returns the
 * dialog's result, and only after that are the chosen paths and the count of live bitmaps
 * compared.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ChangeShapeDlg.h"
#include "ChangeShapeIds.h"
#include "DialogTestSupport.h"
#include "LiveObjectCount.h"
#include "PacerTestFolder.h"
#include "PanelPlatformStandIns.h"
#include "ProductAddresses.h"
#include "Scoped.h"
#include "ScriptedDialog.h"
#include "TestDpi.h"

namespace {

// A COLORREF keeps red in its low byte, while AddThumbnail is given 0xFF0000 for the same red, so
// the two constants must not be swapped.
constexpr COLORREF kRed = RGB(255, 0, 0);

// The rows the list holds, as the dialog made them.
std::vector<const ThumbnailItem*> RowsOf(HWND dialog) {
  // The cast relies on the dialog having attached a CThumbnailListBox to this control. A null from
  // FromHandle stays null through the cast and gives an empty result below.
  auto* list =
      static_cast<CThumbnailListBox*>(fw::CControlWnd::FromHandle(GetDlgItem(dialog, IDC_SHAPE_LIST)));
  // The pointers are borrowed from the list, whose rows end with its window, so they may be used
  // only inside the script.
  std::vector<const ThumbnailItem*> rows;
  if (list == nullptr) return rows;
  for (int i = 0; i < list->GetCount(); ++i) rows.push_back(list->Row(i));
  return rows;
}

// The names a directory search of the folder answers, in its order.
std::vector<std::string> ThumbnailsInSearchOrder(const PacerTestFolder& folder) {
  std::vector<std::string> names;
  // The pattern takes in whatever starts with thumb and ends in .bmp, which includes names the
  // dialog leaves out. A caller has to remove those itself.
  fw::ScopedFileSearch search(folder.FilePath("thumb*.bmp").c_str());
  for (bool found = search.FoundAny(); found; found = search.Next())
    names.push_back(search.Found().cFileName);
  return names;
}

// Reads what is on the screen, so a pending paint must be flushed with UpdateWindow before calling
// it. The coordinates are the list's client coordinates.
COLORREF ListPixel(HWND dialog, int x, int y) {
  const HWND list = GetDlgItem(dialog, IDC_SHAPE_LIST);
  const fw::ScopedGetDC dc(list);
  return GetPixel(dc.Get(), x, y);
}

// GoogleTest makes a new fixture for each test, so no test sees another's files or choice. The
// folder is declared before the dialog and therefore outlives it.
class ChangeShapeTest : public ::testing::Test {
 protected:
  PacerTestFolder folder;
  CChangeShapeDlg dialog;
};

// Seven files must become rows: three good pictures and four broken ones, which keep their name
// but hold no bitmap.
TEST_F(ChangeShapeTest, ListsEveryThumbnailInDirectoryOrderAndBadPicturesShowTheirNameOnly) {
  folder.AddThumbnail("thumb_zebra.bmp", 200, 32, 0xFF0000);
  folder.AddThumbnail("thumb-Wave.bmp", 204, 36, 0x00FF00);
  // Upper case in both prefix and extension must not keep a file off the list.
  folder.AddThumbnail("THUMB_upper.BMP", 10, 10, 0x0000FF);
  folder.WriteFile("thumb_not a bitmap.bmp", "this is text");
  std::string cut = PacerTestFolder::ThumbnailBytes(40, 20, 0);
  // One missing byte at the end is the smallest possible cut: the headers are whole and only the
  // pixel data falls short.
  cut.resize(cut.size() - 1);
  folder.WriteFile("thumb_cut short.bmp", cut);
  std::string huge = PacerTestFolder::ThumbnailBytes(4, 4, 0);
  // Bytes 18 to 21 of a bitmap file hold its width, lowest byte first: 14 bytes of file header and
  // 4 of the info header's size come before it. With 0x7F as the top byte the width reads
  // 0x7FFFFFFF, the largest positive 32-bit value, so a size computed from it without care would
  // overflow.
  huge[18] = huge[19] = huge[20] = static_cast<char>(0xFF);
  huge[21] = 0x7F;
  folder.WriteFile("thumb_huge.bmp", huge);
  std::string oddDepth = PacerTestFolder::ThumbnailBytes(4, 4, 0);
  // Byte 28 is the low byte of the bits per pixel, and 7 is not a depth that a bitmap can have.
  oddDepth[28] = 7;
  folder.WriteFile("thumb_odd depth.bmp", oddDepth);
  folder.AddThumbnail("Fl\xC3\xBCgel.bmp", 4, 4, 0) /* no thumb prefix: not listed */;
  // Not listed: a device's name for the pacer, and a name without an
  // extension of its own, whose pacer would be built from the folder's path.
  const std::vector<std::string> unlisted = {"thumb_COM1.bmp", "thumb_nul.bmp", "thumb.bmp"};
  for (const std::string& name : unlisted) folder.AddThumbnail(name, 4, 4, 0);
  folder.AddPacer("zebra.aad");
  dialog.SetFolder(folder.Path());

  std::vector<std::string> expectedOrder = ThumbnailsInSearchOrder(folder);
  // The search pattern also matches the unlisted names, so they are taken out here. What remains
  // keeps the search order that the rows are compared with.
  std::erase_if(expectedOrder, [&](const std::string& name) {
    return std::find(unlisted.begin(), unlisted.end(), name) != unlisted.end();
  });
  // The count is taken before the dialog opens, and later counts are compared as differences from
  // it, so bitmaps alive for other reasons do not matter.
  const long bitmaps = CLiveObjectCount::Of(fw::ObjectKind::kBitmap);
  const INT_PTR result = ScriptedRun::Run(dialog, [&](HWND window) {
    const std::vector<const ThumbnailItem*> rows = RowsOf(window);
    // Both size checks stop the script on a mismatch, because the loop below uses one index for
    // the rows and for the expected names.
    ASSERT_EQ(rows.size(), expectedOrder.size());
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(SendDlgItemMessageA(window, IDC_SHAPE_LIST, LB_GETCURSEL, 0, 0), LB_ERR)
        << "nothing preselected";
    EXPECT_EQ(SendDlgItemMessageA(window, IDC_SHAPE_LIST, LB_GETITEMHEIGHT, 0, 0), AtPrefixDpi(36));
    for (size_t i = 0; i < rows.size(); ++i) {
      const std::string& file = expectedOrder[i];
      SCOPED_TRACE(file);
      EXPECT_EQ(rows[i]->thumbnailPath, folder.FilePath(file));
      // Six characters go from the front and four from the end. For thumb_zebra.bmp, 15 characters
      // long, that is substr(6, 5), "zebra"; in thumb-Wave.bmp the sixth character is a dash and
      // is dropped just the same.
      EXPECT_EQ(rows[i]->name, file.substr(6, file.size() - 10));
      EXPECT_EQ(rows[i]->nameLength, static_cast<int>(file.size()) - 10);
      const bool loadable =
          file == "thumb_zebra.bmp" || file == "thumb-Wave.bmp" || file == "THUMB_upper.BMP";
      EXPECT_EQ(static_cast<bool>(rows[i]->picture), loadable);
      if (!loadable) {
        EXPECT_EQ(rows[i]->pictureWidth + rows[i]->pictureHeight, 0);
      }
    }
    // One bitmap for each loadable picture. A higher count would mean that a failed load had left
    // its bitmap behind.
    EXPECT_EQ(CLiveObjectCount::Of(fw::ObjectKind::kBitmap), bitmaps + 3);
    // Posted rather than sent, so the script returns before the dialog handles the command and
    // closes.
    PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(dialog.GetPacerPath().empty());
  // The dialog object is still alive here, so the bitmaps must have been freed with the window and
  // not by the object's destructor.
  EXPECT_EQ(CLiveObjectCount::Of(fw::ObjectKind::kBitmap), bitmaps) << "the rows went with the list";
}

// Samples single pixels at the borders of the picture, the name's background and the highlight,
// before and after the row is selected.
TEST_F(ChangeShapeTest, ARowIsDrawnWhereItsCellPutsItAndTheHighlightLeavesThePicture) {
  folder.AddThumbnail("thumb_red.bmp", 200, 32, 0xFF0000);
  dialog.SetFolder(folder.Path());
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  const INT_PTR result = ScriptedRun::Run(dialog, [&](HWND shown) {
    const HWND list = GetDlgItem(shown, IDC_SHAPE_LIST);
    // Carries out the waiting paint now; without it the pixels read below could be from before the
    // row was drawn.
    UpdateWindow(list);
    // A 200 x 32 picture keeps its pixels, centred in its cell of 204 x 36 at
    // (3, 2): at 96 DPI it lands at (5, 4) and ends at (204, 35).
    const int left = AtPrefixDpi(3) + (AtPrefixDpi(204) - 200) / 2;
    const int top = AtPrefixDpi(2) + (AtPrefixDpi(36) - 32) / 2;
    EXPECT_EQ(ListPixel(shown, left, top), kRed);
    EXPECT_EQ(ListPixel(shown, left + 199, top + 31), kRed);
    // One pixel left of the picture and one above it, at (4, 4) and (5, 3) at 96 DPI, must still
    // be background. Together with the two corners this pins the position exactly.
    EXPECT_EQ(ListPixel(shown, left - 1, top), window);
    EXPECT_EQ(ListPixel(shown, left, top - 1), window);
    // A spot on the name's side of the row but under its letters, so it shows the row's background
    // and turns to the highlight when the row is selected.
    const int rightOfName = AtPrefixDpi(215);
    const int belowName = AtPrefixDpi(30);
    EXPECT_EQ(ListPixel(shown, rightOfName, belowName), window);

    SendMessageA(list, LB_SETCURSEL, 0, 0);
    UpdateWindow(list);
    EXPECT_EQ(ListPixel(shown, rightOfName, belowName), highlight);
    EXPECT_EQ(ListPixel(shown, left + 95, top + 16), kRed);
    // At 96 DPI this is x = 207, past the picture's last column at 204 and still left of the
    // highlight.
    EXPECT_EQ(ListPixel(shown, AtPrefixDpi(209) - 2, top + 16), window) << "only from x = 209 is highlighted";
    PostMessageA(shown, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(result, IDCANCEL);
}

// Whether any pixel down the row's left edge, where only the dotted focus
// frame reaches, differs from the window colour.
bool LeftEdgeIsMarked(HWND dialog, int rowTop, int rowHeight) {
  // The whole height is scanned because a dotted frame leaves gaps, and one sampled pixel could
  // fall into one of them.
  for (int y = rowTop; y < rowTop + rowHeight; ++y)
    if (ListPixel(dialog, 0, y) != GetSysColor(COLOR_WINDOW)) return true;
  return false;
}

TEST_F(ChangeShapeTest, ARowThatLosesTheFocusLosesItsWholeFocusFrame) {
  // A picture 10 wide starts at 3 + (204 - 10) / 2 = 100 at 96 DPI, far from column 0, so a mark
  // on the left edge can only come from the frame.
  folder.AddThumbnail("thumb_small.bmp", 10, 10, 0xFF0000);
  folder.AddThumbnail("thumb_other.bmp", 10, 10, 0xFF0000);
  dialog.SetFolder(folder.Path());
  const INT_PTR result = ScriptedRun::Run(dialog, [&](HWND shown) {
    const HWND list = GetDlgItem(shown, IDC_SHAPE_LIST);
    const int rowHeight = AtPrefixDpi(36);
    SetFocus(list);
    UpdateWindow(list);
    // The script stops here if no frame was drawn, since the check after the focus has moved would
    // then pass without proving anything.
    ASSERT_TRUE(LeftEdgeIsMarked(shown, 0, rowHeight)) << "the focused row is framed";
    SetFocus(GetDlgItem(shown, IDOK));
    UpdateWindow(list);
    EXPECT_FALSE(LeftEdgeIsMarked(shown, 0, rowHeight)) << "no dots stay round the picture";
    PostMessageA(shown, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ChangeShapeTest, OpensCentredWithTheListAndTheTwoLinesInFontsThreeUnitsTaller) {
  dialog.SetFolder(folder.Path());
  const INT_PTR result = ScriptedRun::Run(dialog, [&](HWND shown) {
    ExpectCentredOnTheDesktop(shown);
    LOGFONTA dialogFont{};
    // Only the weight is used from this description. It is handed on as the expected weight, so
    // the three controls must differ from the dialog's font in height and not in boldness.
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(shown, WM_GETFONT, 0, 0)), sizeof dialogFont,
               &dialogFont);
    for (const int control : {IDC_SHAPE_LIST, IDC_SHAPE_INSTRUCTION, IDC_SHAPE_HINT})
      ExpectEmphasised(shown, control, dialogFont.lfWeight, 3);
    PostMessageA(shown, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(result, IDCANCEL);
}

// One row drawn by the list into a canvas of the list's width, for each of
// the requests a list makes.
class RowCanvas {
 public:
  // The height is the caller's choice and can exceed one row, which leaves space above and below
  // where drawing outside the row shows up.
  RowCanvas(HWND list, int height) : list_(list) {
    GetClientRect(list, &area_);
    area_.bottom = height;
    const fw::ScopedGetDC screen(list);
    // Made to match the screen's device context and not memory_: a new memory context holds a
    // monochrome bitmap, and a bitmap made to match that would lose the colours.
    bitmap_.Reset(CreateCompatibleBitmap(screen.Get(), area_.right, area_.bottom));
    selected_.emplace(memory_.Get(), bitmap_.Get());
    // A new bitmap has no defined content, and Marked tells drawn pixels by their difference from
    // the window colour, so the canvas must start filled with it.
    FillRect(memory_.Get(), &area_, GetSysColorBrush(COLOR_WINDOW));
  }
  // Fills in the structure that a list box passes on for an owner-drawn row and calls DrawItem
  // directly, so a test can pick the action and state itself. The index must be that of an
  // existing row. Nothing is cleared between calls, so each request draws over the result of the
  // one before.
  void Draw(int index, UINT action, UINT state, int top) {
    auto* box = static_cast<CThumbnailListBox*>(fw::CControlWnd::FromHandle(list_));
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTBOX;
    item.itemID = static_cast<UINT>(index);
    item.itemAction = action;
    item.itemState = state;
    item.hwndItem = list_;
    item.hDC = memory_.Get();
    item.rcItem = {0, top, area_.right, top + box->RowHeight()};
    item.itemData = reinterpret_cast<ULONG_PTR>(box->Row(index));
    box->DrawItem(item);
  }
  COLORREF At(int x, int y) const { return GetPixel(memory_.Get(), x, y); }
  // The smallest box around the pixels that are not the window colour, from
  // column left on; empty when there are none.
  RECT Marked(int left) const {
    // The box starts inside out, with left and top at the canvas size and right and bottom at -1,
    // so the first marked pixel sets all four sides. Right and bottom are the last marked pixels
    // themselves, not one past them as is usual for a RECT.
    RECT marked{area_.right, area_.bottom, -1, -1};
    for (int y = 0; y < area_.bottom; ++y)
      for (int x = left; x < area_.right; ++x)
        if (At(x, y) != GetSysColor(COLOR_WINDOW)) {
          marked.left = std::min<LONG>(marked.left, x);
          marked.top = std::min<LONG>(marked.top, y);
          marked.right = std::max<LONG>(marked.right, x);
          marked.bottom = std::max<LONG>(marked.bottom, y);
        }
    return marked;
  }

 private:
  HWND list_;
  RECT area_{};
  fw::ScopedMemoryDC memory_{CreateCompatibleDC(nullptr)};
  fw::ScopedBitmap bitmap_;
  // Declared last so that it is destroyed first: a bitmap cannot be deleted while it is still
  // selected into a device context. It is optional because the selection has to wait until the
  // constructor has made the bitmap.
  std::optional<fw::ScopedSelectObject> selected_;
};

TEST_F(ChangeShapeTest, ARowDrawsItsNameAtTheNameCornerAtMostItsCellOfPictureAndEachOfTheThreeFocusFrames) {
  // Larger than its cell both ways: centred, it starts left of and above it.
  folder.AddThumbnail("thumb_wide.bmp", 400, 60, 0xFF0000);
  dialog.SetFolder(folder.Path());
  const INT_PTR result = ScriptedRun::Run(dialog, [&](HWND shown) {
    const HWND list = GetDlgItem(shown, IDC_SHAPE_LIST);
    const int rowHeight = AtPrefixDpi(36);
    const int top = rowHeight;
    // Three rows tall with the row in the middle one, so that parts reaching above or below the
    // row still land on the canvas.
    RowCanvas canvas(list, 3 * rowHeight);
    canvas.Draw(0, ODA_DRAWENTIRE, 0, top);

    const int nameLeft = AtPrefixDpi(210);
    // The search begins one pixel left of the name's corner, so a name drawn too far left gives
    // 209 at 96 DPI and fails the check against 210.
    const RECT name = canvas.Marked(nameLeft - 1);
    EXPECT_GE(name.left, nameLeft);
    EXPECT_LE(name.left, nameLeft + 2) << "the name starts at its corner";
    // The few pixels of slack allow for the space a font keeps above its letters.
    EXPECT_GE(name.top, top + AtPrefixDpi(12));
    EXPECT_LE(name.top, top + AtPrefixDpi(12) + 4);

    const int cellWidth = AtPrefixDpi(204);
    // At 96 DPI left is 3 + (204 - 400) / 2 = -95, so a piece 204 wide ends at x = 108 and 109 is
    // background. The top is 36 + 2 + (36 - 60) / 2 = 26, so a piece 36 high ends at y = 61 and 62
    // is background.
    const int left = AtPrefixDpi(3) + (cellWidth - 400) / 2;
    const int pictureTop = top + AtPrefixDpi(2) + (rowHeight - 60) / 2;
    EXPECT_EQ(canvas.At(0, pictureTop), kRed);
    EXPECT_EQ(canvas.At(left + cellWidth - 1, pictureTop), kRed);
    EXPECT_EQ(canvas.At(left + cellWidth, pictureTop), GetSysColor(COLOR_WINDOW))
        << "at most the cell's width";
    EXPECT_EQ(canvas.At(5, pictureTop + rowHeight - 1), kRed);
    EXPECT_EQ(canvas.At(5, pictureTop + rowHeight), GetSysColor(COLOR_WINDOW)) << "at most the row's height";

    // Focused: the dotted frame inverts the row's edge, right of the picture too.
    const int edge = top + rowHeight / 2;
    const int right = AtPrefixDpi(250);
    canvas.Draw(0, ODA_FOCUS, ODS_FOCUS, top);
    // A dotted frame changes only every other pixel, so one of two neighbours has to differ,
    // whichever it is.
    EXPECT_TRUE(canvas.At(right, top) != GetSysColor(COLOR_WINDOW) ||
                canvas.At(right + 1, top) != GetSysColor(COLOR_WINDOW));
    // Selected, the focus gone: a frame of the highlight round the whole row.
    canvas.Draw(0, ODA_SELECT, ODS_SELECTED, top);
    // The selection is drawn first and the loss of focus after it, because the frame checked here
    // is what the second request leaves on top of the first.
    canvas.Draw(0, ODA_FOCUS, ODS_SELECTED, top);
    EXPECT_EQ(canvas.At(0, edge), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(canvas.At(right, top), GetSysColor(COLOR_HIGHLIGHT));
    // Neither: the window colour again round the row.
    canvas.Draw(0, ODA_SELECT, 0, top);
    canvas.Draw(0, ODA_FOCUS, 0, top);
    EXPECT_EQ(canvas.At(right, top), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(canvas.At(AtPrefixDpi(209), edge), GetSysColor(COLOR_WINDOW));
    PostMessageA(shown, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ChangeShapeTest, ClickHereOpensTheDownloadPageAndTheDialogStaysOpen) {
  dialog.SetFolder(folder.Path());
  // The list of opened addresses is shared by the tests of this program and may still hold entries
  // from an earlier one.
  stand_in::OpenedAddresses().clear();
  const INT_PTR result = ScriptedRun::Run(dialog, [&](HWND shown) {
    // Sent, not posted, so the click has been handled in full by the time the addresses are
    // compared.
    SendDlgItemMessageA(shown, IDC_SHAPE_DOWNLOAD, BM_CLICK, 0, 0);
    EXPECT_EQ(stand_in::OpenedAddresses(), std::vector<std::string>{kDownloadPageAddress});
    EXPECT_TRUE(IsWindowVisible(shown));
    PostMessageA(shown, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(result, IDCANCEL);
}

TEST_F(ChangeShapeTest, OkAndADoubleClickChooseTheSelectedRowsFilesAndOkWithoutOneChoosesNothing) {
  folder.AddThumbnail("thumb_Wave.bmp", 20, 20, 0);
  dialog.SetFolder(folder.Path());
  struct Case {
    bool select;
    UINT how;  // OK, or the list's double-click
    bool chosen;
  };
  // The last row is the odd one: OK with nothing selected still closes the dialog with IDOK but
  // leaves both paths empty.
  const Case cases[] = {{true, IDOK, true}, {true, LBN_DBLCLK, true}, {false, IDOK, false}};
  for (const Case& c : cases) {
    // A new dialog for every case, so a path chosen in one case cannot show up in the next.
    CChangeShapeDlg shape;
    shape.SetFolder(folder.Path());
    const INT_PTR result = ScriptedRun::Run(shape, [&](HWND window) {
      const HWND list = GetDlgItem(window, IDC_SHAPE_LIST);
      if (c.select) SendMessageA(list, LB_SETCURSEL, 0, 0);
      // The double-click is posted in the form a list box reports it: the control's id in the low
      // word, the notification code in the high word and the list's handle in lParam.
      if (c.how == IDOK)
        PostMessageA(window, WM_COMMAND, IDOK, 0);
      else
        PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_SHAPE_LIST, LBN_DBLCLK),
                     reinterpret_cast<LPARAM>(list));
    });
    EXPECT_EQ(result, IDOK);
    // The row thumb_Wave.bmp leads to Wave.aad and Wave.ini in the same folder: prefix and
    // extension are dropped and the new extension is added.
    EXPECT_EQ(shape.GetPacerPath(), c.chosen ? folder.FilePath("Wave.aad") : "");
    EXPECT_EQ(shape.GetIniPath(), c.chosen ? folder.FilePath("Wave.ini") : "");
  }
}

TEST_F(ChangeShapeTest, AnEmptyOrMissingFolderGivesAnEmptyListAndOkChoosesNothing) {
  // A folder that does not exist must behave like an empty one, with no rows and a normal OK.
  for (const std::string& path : {folder.Path(), folder.FilePath("no such folder")}) {
    CChangeShapeDlg shape;
    shape.SetFolder(path);
    const INT_PTR result = ScriptedRun::Run(shape, [&](HWND window) {
      EXPECT_TRUE(RowsOf(window).empty());
      PostMessageA(window, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(shape.GetPacerPath().empty());
  }
}

// Uses no fixture because this folder has to be built with a padding that is known only after a
// first folder has been measured.
TEST(ChangeShapeNamesTest, NonAsciiNamesAndTheLongestPathAreShownAndChosenWhole) {
  // The folder's name grows until a thumbnail's path has the most characters
  // a path may hold.
  const std::string name = "thumb_Fl\xC3\xBCgel.bmp";
  const PacerTestFolder probe;
  // MAX_PATH counts the terminating null, so 259 characters are left for the path. If the name's
  // path in the probe folder takes 100, the padding is 159. The sizes are in bytes, and the letter
  // ü takes two of them.
  const size_t padding = MAX_PATH - 1 - probe.FilePath(name).size();
  const PacerTestFolder folder(padding);
  folder.AddThumbnail(name, 8, 8, 0);
  // The sum holds only if both folders have equally long paths apart from the padding, so the
  // length is confirmed before the dialog is tried with it.
  ASSERT_EQ(folder.FilePath(name).size(), static_cast<size_t>(MAX_PATH - 1));
  CChangeShapeDlg shape;
  shape.SetFolder(folder.Path());
  const INT_PTR result = ScriptedRun::Run(shape, [&](HWND window) {
    const std::vector<const ThumbnailItem*> rows = RowsOf(window);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->name, "Fl\xC3\xBCgel");
    EXPECT_TRUE(static_cast<bool>(rows[0]->picture));
    SendDlgItemMessageA(window, IDC_SHAPE_LIST, LB_SETCURSEL, 0, 0);
    PostMessageA(window, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(result, IDOK);
  // Dropping the six characters of thumb_ makes this path 253 long, and the two-byte letter must
  // come through unchanged.
  EXPECT_EQ(shape.GetPacerPath(), folder.FilePath("Fl\xC3\xBCgel.aad"));
  EXPECT_EQ(shape.GetIniPath(), folder.FilePath("Fl\xC3\xBCgel.ini"));
}

}  // namespace
