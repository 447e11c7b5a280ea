#include "AnimWnd.h"

#include "EngineResult.h"
#include "PacerPlacement.h"

namespace {

constexpr char kClassName[] = "HalcyraAnimWndCls";
// Layered: the whole content comes from UpdateLayeredWindow. Tool window: no
// taskbar button. Transparent with layered: clicks pass through.
constexpr DWORD kExtendedStyle = WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT | WS_EX_TOPMOST;
// A pop-up has no caption or frame. An overlapped window (style 0) would get
// a caption from the platform, and with it a minimum size of about 112 x 27
// that every move forces on a smaller pacer.
constexpr DWORD kStyle = WS_POPUP;
constexpr UINT kMoveHotKeyModifiers = MOD_ALT | MOD_CONTROL | MOD_SHIFT;
constexpr UINT kMoveHotKeyVirtualKey = 'S';

int64_t PerformanceCounterMicroseconds() {
  static const int64_t frequency = [] {
    LARGE_INTEGER perSecond = {};
    QueryPerformanceFrequency(&perSecond);
    return perSecond.QuadPart;
  }();
  LARGE_INTEGER now = {};
  QueryPerformanceCounter(&now);
  // In two parts, so that the product cannot overflow however long the
  // machine has run.
  return now.QuadPart / frequency * 1000000 + now.QuadPart % frequency * 1000000 / frequency;
}

bool RegisterWindowClass(HINSTANCE instance, WNDPROC windowProc) {
  WNDCLASSEXA windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_DBLCLKS;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kClassName;
  WNDCLASSEXA registered = windowClass;
  if (GetClassInfoExA(instance, kClassName, &registered)) return true;
  windowClass.lpfnWndProc = windowProc;
  return RegisterClassExA(&windowClass) != 0;
}

}  // namespace

CAnimWnd::CAnimWnd() : clock_(&PerformanceCounterMicroseconds) {}

int CAnimWnd::Create(HINSTANCE instance) {
  // The application creates the pacer afresh on every restart. Keeping the
  // window it has leaves exactly one, and spares destroying it, which would
  // end the program.
  if (Handle() != nullptr) return 1;
  if (!RegisterWindowClass(instance, &StaticWindowProc)) return 0;
  const CCreation creation(*this);
  if (CreateWindowExA(kExtendedStyle, kClassName, "", kStyle, 0, 0, 0, 0, nullptr, nullptr, instance,
                      nullptr) == nullptr)
    return 0;
  // Another program may hold the key; the window then just cannot be grabbed.
  RegisterHotKey(Handle(), kMoveHotKeyId, kMoveHotKeyModifiers, kMoveHotKeyVirtualKey);
  return 1;
}

void CAnimWnd::SetScale(float scaleX, float scaleY) {
  scaleX_ = pacer_placement::ClampScale(scaleX);
  scaleY_ = pacer_placement::ClampScale(scaleY);
}

void CAnimWnd::ApplyScale(float scaleX, float scaleY) {
  SetScale(scaleX, scaleY);
  if (animation_ == nullptr) return;
  const Placement place = PlaceInWorkArea();
  // Not activated, as when shown: the appearance dialog keeps the focus.
  SetWindowPos(Handle(), nullptr, place.position.x, place.position.y, place.size.cx, place.size.cy,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOCOPYBITS | SWP_NOSENDCHANGING);
  showsBackBuffer_ = false;
  // Without a back buffer the window shows nothing new, and playback goes on.
  static_cast<void>(CSurface::Create(place.size.cx, place.size.cy));
}

void CAnimWnd::SetPositionPercent(float xPercent, float yPercent) {
  xPercent_ = xPercent;
  yPercent_ = yPercent;
}

void CAnimWnd::SetDisplay(const std::string& deviceName) {
  display_ = deviceName;
  shownOn_ = DisplayNamed(display_);
}

void CAnimWnd::SetRate(float breathsPerMinute) {
  timing_.SetRate(breathsPerMinute);
  ComputeFrameIntervals();
}

void CAnimWnd::SetInhalePercent(float percent) {
  timing_.SetInhalePercent(percent);
  ComputeFrameIntervals();
}

void CAnimWnd::SetPauses(int afterExhaleMs, int afterInhaleMs) {
  timing_.SetPauses(afterExhaleMs, afterInhaleMs);
}

void CAnimWnd::ComputeFrameIntervals() {
  if (animation_ != nullptr) timing_.ComputeFrameIntervals(animation_->FrameCount());
}

int CAnimWnd::Play(CAnimation* animation) {
  Stop();
  if (animation == nullptr) return engine_result::kNoAnimation;
  animation_ = animation;
  // Read before the present below steps it: the frames go on from here.
  const int32_t framePosition = animation->FramePosition();
  ComputeFrameIntervals();
  // Without a back buffer the window shows nothing new, and playback goes on.
  static_cast<void>(CSurface::Create(pacer_placement::BackBufferExtent(animation->Width(), scaleX_),
                                     pacer_placement::BackBufferExtent(animation->Height(), scaleY_)));
  Present();
  // Shown without activation: a pacer that lets clicks through must not take
  // the focus from the dialog whose Preview restarted it. The user's pause
  // keeps it hidden.
  if (!IsPausedByUser()) ShowWindow(Handle(), SW_SHOWNA);
  // What a hidden window was given need not reach the screen when it is
  // shown (Wine drops it), so the first tick presents the whole window again.
  showsBackBuffer_ = false;
  phaseIntervalUs_ = phase_.Start(timing_, framePosition, animation->FrameCount());
  // A restart or a preview while paused waits for Resume.
  if (hold_.Plays()) StartPhaseTimer();
  ReportPhase();
  return engine_result::kDone;
}

void CAnimWnd::Stop() {
  ShowWindow(Handle(), SW_HIDE);
  KillTimer(Handle(), kPhaseTimerId);
  KillTimer(Handle(), kFadeTimerId);
  fade_.Rest(IsPausedByUser());
  animation_ = nullptr;
  Release();
  showsBackBuffer_ = false;
  timing_.ClearFrameIntervals();
}

void CAnimWnd::Pause() {
  hold_.Hold(HoldReason::kDesktopUnseen);
  // Without a window the id would name a timer of the thread.
  if (Handle() != nullptr) KillTimer(Handle(), kPhaseTimerId);
}

void CAnimWnd::Resume() {
  if (!IsPaused()) return;
  hold_.Release(HoldReason::kDesktopUnseen);
  // A fade in starts the ticks itself when it ends.
  if (animation_ != nullptr && hold_.Plays() && !fade_.Running()) StartPhaseTimer();
}

void CAnimWnd::PauseByUser() {
  if (IsPausedByUser()) return;
  hold_.Hold(HoldReason::kUser);
  if (Handle() == nullptr) return;
  KillTimer(Handle(), kPhaseTimerId);
  // Nobody would see a fade of a pacer that is not on screen.
  if (animation_ == nullptr || IsPaused() || !IsWindowVisible(Handle())) {
    KillTimer(Handle(), kFadeTimerId);
    fade_.Rest(true);
    ShowWindow(Handle(), SW_HIDE);
    return;
  }
  fade_.Out();
  SetTimer(Handle(), kFadeTimerId, CFade::kStepMs, nullptr);
}

void CAnimWnd::ResumeByUser() {
  if (!IsPausedByUser()) return;
  hold_.Release(HoldReason::kUser);
  // Without a pacer the next Play shows it.
  if (Handle() == nullptr || animation_ == nullptr) return;
  // A change of scale while paused left the back buffer empty at its new size.
  animation_->DrawFrameAgain(MemoryDC(), PlaceInWorkArea().size);
  if (IsPaused()) {
    // Out of sight: shown at once, to wait for the desktop as a playing pacer does.
    KillTimer(Handle(), kFadeTimerId);
    fade_.Rest(false);
    PresentFaded(opacity_);
    ShowWindow(Handle(), SW_SHOWNA);
    return;
  }
  if (!fade_.Running()) {
    PresentFaded(0);
    ShowWindow(Handle(), SW_SHOWNA);
  }
  fade_.In();
  SetTimer(Handle(), kFadeTimerId, CFade::kStepMs, nullptr);
}

void CAnimWnd::FollowWorkArea() {
  if (animation_ == nullptr) return;
  const Placement place = PlaceInWorkArea();
  // Moved without WM_WINDOWPOSCHANGING, so that this move does not become
  // the percentages: a place held against the edge keeps its own.
  SetWindowPos(Handle(), nullptr, place.position.x, place.position.y, place.size.cx, place.size.cy,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOCOPYBITS | SWP_NOSENDCHANGING);
  animation_->DrawFrameAgain(MemoryDC(), place.size);
  PresentBackBuffer(place.position, place.size, !IsClickThrough());
}

void CAnimWnd::Present() {
  if (animation_ == nullptr) return;
  const auto [position, size] = PlaceInWorkArea();
  const bool dragBorder = !IsClickThrough();
  if (ShowsLastPresent(position, size, dragBorder))
    PresentChanges(position, size);
  else
    PresentWhole(position, size, dragBorder);
}

CAnimWnd::Placement CAnimWnd::PlaceInWorkArea() const {
  const RECT area = WorkArea();
  int width = 0;
  int height = 0;
  const POINT position = {PlaceX(&area, &width), PlaceY(&area, &height)};
  return {position, {width, height}};
}

RECT CAnimWnd::WorkArea() const { return WorkAreaOf(shownOn_); }

int CAnimWnd::PlaceX(const RECT* workArea, int* width) const {
  const RECT area = workArea != nullptr ? *workArea : WorkArea();
  const uint32_t frameWidth = animation_ != nullptr ? animation_->Width() : 0;
  const pacer_placement::Placement placement =
      pacer_placement::Place({area.left, area.right}, frameWidth, scaleX_, xPercent_);
  *width = placement.extent;
  return placement.origin;
}

int CAnimWnd::PlaceY(const RECT* workArea, int* height) const {
  const RECT area = workArea != nullptr ? *workArea : WorkArea();
  const uint32_t frameHeight = animation_ != nullptr ? animation_->Height() : 0;
  const pacer_placement::Placement placement =
      pacer_placement::Place({area.top, area.bottom}, frameHeight, scaleY_, yPercent_);
  *height = placement.extent;
  return placement.origin;
}

LRESULT CAnimWnd::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DESTROY:
      Stop();
      // Destroying the pacer window ends the program.
      if (listener_ != nullptr) listener_->OnDestroyed();
      PostQuitMessage(0);
      break;
    case WM_WINDOWPOSCHANGING:
      TakeProposedPosition(*reinterpret_cast<WINDOWPOS*>(lParam));
      break;
    case WM_WINDOWPOSCHANGED:
      // Once moved, by a drag or otherwise, the window lets clicks through again.
      SetClickThrough(true);
      // The platform's move loop goes on moving it until the button is let go.
      if (!inMoveLoop_) EndDrag();
      return 0;
    case WM_ENTERSIZEMOVE:
      inMoveLoop_ = true;
      break;
    case WM_EXITSIZEMOVE:
      inMoveLoop_ = false;
      EndDrag();
      break;
    case WM_NCHITTEST:
      // Everywhere is the caption, so pressing on a grabbable window drags it.
      return HTCAPTION;
    case WM_TIMER:
      // A tick queued before the pause finds the pacer waiting.
      if (wParam == kPhaseTimerId && hold_.Plays()) {
        const PhaseState before = phase_.Shown();
        Present();
        StepPhase();
        // Told last, so that what the listener does (a pause) has the last
        // word over the timer.
        if (phase_.Shown() != before) ReportPhase();
      }
      if (wParam == kFadeTimerId) StepFade();
      break;
    case WM_SETTINGCHANGE:
      if (wParam == SPI_SETWORKAREA) FollowWorkArea();
      break;
    case WM_DISPLAYCHANGE:
      // A display came or went: the window's own may be back, or gone.
      shownOn_ = DisplayNamed(display_);
      FollowWorkArea();
      break;
    case WM_DPICHANGED:
      // The window keeps its own size in pixels; the suggested rectangle of
      // a change of DPI is not taken.
      FollowWorkArea();
      break;
    case WM_HOTKEY:
      if (IsClickThrough())
        SetClickThrough(false);
      else
        Destroy();
      break;
    default:
      break;
  }
  return CWindowBase::WindowProc(window, message, wParam, lParam);
}

bool CAnimWnd::IsClickThrough() const {
  return (GetWindowLongA(Handle(), GWL_EXSTYLE) & WS_EX_TRANSPARENT) != 0;
}

void CAnimWnd::SetClickThrough(bool clickThrough) {
  const LONG style = GetWindowLongA(Handle(), GWL_EXSTYLE);
  const LONG wanted = clickThrough ? style | WS_EX_TRANSPARENT : style & ~WS_EX_TRANSPARENT;
  if (wanted != style) SetWindowLongA(Handle(), GWL_EXSTYLE, wanted);
}

void CAnimWnd::TakeProposedPosition(WINDOWPOS& proposal) {
  if ((proposal.flags & SWP_NOMOVE) != 0 || animation_ == nullptr) return;
  // With SWP_NOSIZE the proposed size means nothing (it is often 0): the
  // window keeps the size it has.
  SIZE size = {proposal.cx, proposal.cy};
  if ((proposal.flags & SWP_NOSIZE) != 0) {
    RECT current = {};
    GetWindowRect(Handle(), &current);
    size = {current.right - current.left, current.bottom - current.top};
  }
  // A move to where the window is placed already is the program's own (a
  // present moves the window with it): the percentages and the display stay.
  const Placement placed = PlaceInWorkArea();
  if (proposal.x == placed.position.x && proposal.y == placed.position.y && size.cx == placed.size.cx &&
      size.cy == placed.size.cy)
    return;
  const RECT proposed = {proposal.x, proposal.y, proposal.x + size.cx, proposal.y + size.cy};
  shownOn_ = DisplayAt(proposed);
  display_ = shownOn_.name;
  const RECT area = WorkArea();
  xPercent_ = pacer_placement::PercentAt({area.left, area.right}, proposal.x, size.cx);
  yPercent_ = pacer_placement::PercentAt({area.top, area.bottom}, proposal.y, size.cy);
  // Only a grabbable window can be dragged; once the first step of the drag
  // has made it click-through again, the move loop still carries it.
  if (inMoveLoop_ || !IsClickThrough()) draggedSinceTold_ = true;
  // Every move keeps the scaled frame size and stays inside the work area of
  // the display it went to.
  proposal.x = PlaceX(&area, &proposal.cx);
  proposal.y = PlaceY(&area, &proposal.cy);
}

void CAnimWnd::EndDrag() {
  if (!draggedSinceTold_) return;
  draggedSinceTold_ = false;
  if (listener_ != nullptr) listener_->OnDragEnded({xPercent_, yPercent_, display_});
}

void CAnimWnd::ReportPhase() const {
  if (listener_ != nullptr) listener_->OnPhaseChanged(phase_.Shown());
}

double CAnimWnd::ShownPhaseMs() const {
  switch (phase_.State()) {
    case PhaseState::kInhale:
      return timing_.InhaleMs();
    case PhaseState::kExhale:
      return timing_.ExhaleMs();
    case PhaseState::kIdle:
    case PhaseState::kHoldAfterExhale:
    case PhaseState::kHoldAfterInhale:
      break;
  }
  return 0.0;
}

void CAnimWnd::StepPhase() {
  if (animation_ == nullptr) return;
  if (const std::optional<int64_t> interval =
          phase_.Step(animation_->FramePosition(), animation_->FrameCount(), timing_))
    phaseIntervalUs_ = *interval;
  // Taken after the drawing, so its time counts toward the next deadline too.
  SetPhaseTimer(deadline_.Next(clock_(), phaseIntervalUs_));
}

void CAnimWnd::StartPhaseTimer() { SetPhaseTimer(deadline_.Start(clock_(), phaseIntervalUs_)); }

void CAnimWnd::SetPhaseTimer(uint32_t intervalMs) {
  timerIntervalMs_ = intervalMs;
  SetTimer(Handle(), kPhaseTimerId, intervalMs, nullptr);
}

bool CAnimWnd::ShowsLastPresent(POINT position, SIZE size, bool dragBorder) const {
  // A border drawn last time has to go again, and one drawn now covers pixels
  // of every frame.
  if (!showsBackBuffer_ || dragBorder || opacity_ != presentedOpacity_) return false;
  if (position.x != presentedPosition_.x || position.y != presentedPosition_.y ||
      size.cx != presentedSize_.cx || size.cy != presentedSize_.cy)
    return false;
  // Nor may anything else have moved or resized the window since.
  RECT shown = {};
  GetWindowRect(Handle(), &shown);
  return shown.left == position.x && shown.top == position.y && shown.right - shown.left == size.cx &&
         shown.bottom - shown.top == size.cy;
}

void CAnimWnd::PresentWhole(POINT position, SIZE size, bool dragBorder) {
  animation_->DrawNextFrame(MemoryDC(), size);
  PresentBackBuffer(position, size, dragBorder);
}

void CAnimWnd::PresentBackBuffer(POINT position, SIZE size, bool dragBorder) {
  if (dragBorder) DrawDragBorder(size.cx, size.cy);
  POINT source = {0, 0};
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, opacity_, AC_SRC_ALPHA};
  // The back buffer holds premultiplied colour with its own alpha; the window
  // moves and resizes to the placement in the same call.
  showsBackBuffer_ = UpdateLayeredWindow(Handle(), nullptr, &position, &size, MemoryDC(), &source, 0, &blend,
                                         ULW_ALPHA) != FALSE &&
                     !dragBorder;
  presentedPosition_ = position;
  presentedSize_ = size;
  presentedOpacity_ = opacity_;
}

void CAnimWnd::PresentChanges(POINT position, SIZE size) {
  RECT changed = animation_->DrawNextFrameChanges(MemoryDC(), size);
  if (IsRectEmpty(&changed)) return;
  POINT source = {0, 0};
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, opacity_, AC_SRC_ALPHA};
  const UPDATELAYEREDWINDOWINFO update = {sizeof update, nullptr, &position, &size,     MemoryDC(),
                                          &source,       0,       &blend,    ULW_ALPHA, &changed};
  showsBackBuffer_ = UpdateLayeredWindowIndirect(Handle(), &update) != FALSE;
}

void CAnimWnd::DrawDragBorder(int width, int height) {
  // The rectangle this tick gives the window: the client rectangle still has
  // the size of the last tick until UpdateLayeredWindow resizes the window.
  RECT rect = {0, 0, width, height};
  const auto white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  FrameRect(MemoryDC(), &rect, white);
  InvertRect(MemoryDC(), &rect);
  InflateRect(&rect, -1, -1);
  InvertRect(MemoryDC(), &rect);
  FrameRect(MemoryDC(), &rect, white);
}

void CAnimWnd::StepFade() {
  const std::optional<CFade::Step> step = fade_.Next(opacity_);
  if (!step || animation_ == nullptr) {
    KillTimer(Handle(), kFadeTimerId);
    return;
  }
  PresentFaded(step->alpha);
  if (!step->last) return;
  KillTimer(Handle(), kFadeTimerId);
  if (IsPausedByUser())
    ShowWindow(Handle(), SW_HIDE);
  else if (hold_.Plays())
    StartPhaseTimer();
}

void CAnimWnd::PresentFaded(BYTE alpha) {
  const Placement place = PlaceInWorkArea();
  POINT position = place.position;
  SIZE size = place.size;
  POINT source = {0, 0};
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, alpha, AC_SRC_ALPHA};
  UpdateLayeredWindow(Handle(), nullptr, &position, &size, MemoryDC(), &source, 0, &blend, ULW_ALPHA);
  // The next tick presents the whole frame at the opacity again.
  showsBackBuffer_ = false;
}
