#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "AnimWndListener.h"
#include "Animation.h"
#include "BreathTiming.h"
#include "Displays.h"
#include "Fade.h"
#include "PhaseMachine.h"
#include "PlaybackHold.h"
#include "Surface.h"
#include "TickDeadline.h"
#include "WindowBase.h"

// The pacer window's one timer; its interval follows the breathing phase.
constexpr UINT_PTR kPhaseTimerId = 0x8080;
// The timer of a fade before a pause and after it; it runs only meanwhile.
constexpr UINT_PTR kFadeTimerId = 0x8081;
// Ctrl+Alt+Shift+S, which makes the pacer window grabbable.
constexpr int kMoveHotKeyId = 0x4040;

// Microseconds on a clock that only runs forward.
using MonotonicClock = int64_t (*)();

// The pacer window: a borderless, topmost tool window drawn with per-pixel
// alpha times a constant opacity, which lets mouse clicks pass through it. Its
// centre is held in percent of the work area of the display it is on, and it
// plays an animation forward while breathing in and back while breathing out.
// Its surface is the back buffer each tick draws into.
class CAnimWnd : public CWindowBase, public CSurface {
 public:
  CAnimWnd();

  // Makes the window, hidden and 0 x 0, with the hot key registered. An
  // existing window stays and serves again. 1, or 0 when the window class or
  // the window could not be made.
  int Create(HINSTANCE instance);

  // The constant alpha of the whole window, from the next tick.
  void SetOpacity(BYTE alpha) { opacity_ = alpha; }
  // Each factor clamped to 0.1 .. 5.0. The window takes the new size from the
  // next tick, the back buffer only from the next Play.
  void SetScale(float scaleX, float scaleY);
  // As SetScale, then resizes and moves the window at once and makes the back
  // buffer anew at the new size.
  void ApplyScale(float scaleX, float scaleY);
  // Where the window's centre sits, in percent of the work area; not clamped.
  void SetPositionPercent(float xPercent, float yPercent);
  // The display whose work area the percentages are of, by device name; the
  // primary display while none of that name is attached (or the name is
  // empty), and that display again once it is back. A drag onto another
  // display makes that one the window's display.
  void SetDisplay(const std::string& deviceName);
  // Who hears of the phases a tick enters, of the window's drags and of its
  // end; none when null.
  void SetListener(CAnimWndListener* listener) { listener_ = listener; }

  // Breaths per minute, above 0.
  void SetRate(float breathsPerMinute);
  // Clamped to 20 .. 80.
  void SetInhalePercent(float percent);
  // The hold after the exhale first; CBreathTiming::kKeepPause keeps a hold.
  void SetPauses(int afterExhaleMs, int afterInhaleMs);
  // The timer intervals between frames for the attached animation.
  void ComputeFrameIntervals();

  // Stops, then plays animation from its current frame position, breathing
  // in: 1, or 11 when there is no animation (the window then stays stopped).
  int Play(CAnimation* animation);
  // Hides the window, stops its timer, lets go of the animation and the back
  // buffer. The breathing phase is kept.
  void Stop();
  // While nobody can see the desktop the timer stops, and Play does not start
  // it. Resume starts it again, from the frame shown and in the phase it was
  // in, with its deadlines counted afresh: no burst of ticks catches up.
  // Neither plays nor stops the pacer.
  void Pause();
  void Resume();
  bool IsPaused() const { return hold_.Holds(HoldReason::kDesktopUnseen); }
  // The user's pause, apart from the one above: the pacer fades out, hides
  // and stops ticking, and stays so through every Play and every Resume
  // until ResumeByUser, which shows the frame it stopped at, fades in and
  // goes on in the phase it was in, on a fresh deadline.
  void PauseByUser();
  void ResumeByUser();
  bool IsPausedByUser() const { return hold_.Holds(HoldReason::kUser); }
  // Places the window at once at its percentages in the current work area of
  // its display, showing the frame it shows, when the work area or the
  // display changed. The percentages, the frame position and the timer stay
  // as they are.
  void FollowWorkArea();
  // One tick's drawing: the window placed from its percentages, showing the
  // animation's next frame. While the window stays where and as it is, with
  // the same opacity and no drag border, only the pixels the frame changes
  // are drawn and presented, and an unchanged frame presents nothing.
  void Present();

  // The window's left edge and, through width, its width, for workArea (the
  // current one of the window's display when none is given).
  int PlaceX(const RECT* workArea, int* width) const;
  // The same for the top edge and the height.
  int PlaceY(const RECT* workArea, int* height) const;

  const CBreathTiming& Timing() const { return timing_; }
  PhaseState Phase() const { return phase_.State(); }
  // How long the inhale or exhale shown lasts from its start at the pace the
  // frames run at now (an exhale run back after a restart at the inhale's);
  // 0 in a hold.
  double ShownPhaseMs() const;
  // The interval last handed to the timer: the phase's own, less how late the
  // tick that set it came.
  uint32_t TimerIntervalMs() const { return timerIntervalMs_; }
  // The clock the ticks are kept on time against; the performance counter
  // unless a test sets another.
  void SetClock(MonotonicClock clock) { clock_ = clock; }

 protected:
  LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  struct Placement {
    POINT position;
    SIZE size;
  };
  // Where the window goes and how large it is in the current work area.
  Placement PlaceInWorkArea() const;
  RECT WorkArea() const;

  // Set, the window lets clicks through; clear, it can be grabbed and dragged.
  bool IsClickThrough() const;
  void SetClickThrough(bool clickThrough);

  void TakeProposedPosition(WINDOWPOS& proposal);
  // After a move the user made, tells the listener where the window is now.
  void EndDrag();
  // True when the window shows the last frame presented whole or in part at
  // this place, size and opacity, without the drag border, and is to keep it.
  bool ShowsLastPresent(POINT position, SIZE size, bool dragBorder) const;
  void PresentWhole(POINT position, SIZE size, bool dragBorder);
  // The back buffer to the window at this place and size, with the drag
  // border when asked for.
  void PresentBackBuffer(POINT position, SIZE size, bool dragBorder);
  void PresentChanges(POINT position, SIZE size);
  void StepPhase();
  void ReportPhase() const;
  // The phase's interval from now, the deadlines counted from here.
  void StartPhaseTimer();
  void SetPhaseTimer(uint32_t intervalMs);
  void DrawDragBorder(int width, int height);
  // One step of a running fade; at its end the window hides, or ticks again.
  void StepFade();
  // The back buffer as it stands, at the placement, with alpha in place of
  // the opacity.
  void PresentFaded(BYTE alpha);

  CAnimation* animation_ = nullptr;
  float xPercent_ = 50.0f;
  float yPercent_ = 100.0f;
  // The display the percentages are of, and the one the window is on now:
  // the same, or the primary one while that display is away.
  std::string display_;
  AttachedDisplay shownOn_;
  CAnimWndListener* listener_ = nullptr;
  // Between the platform's WM_ENTERSIZEMOVE and WM_EXITSIZEMOVE: the user
  // drags the window.
  bool inMoveLoop_ = false;
  // The user moved the window, and the listener has not heard of it yet.
  bool draggedSinceTold_ = false;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  BYTE opacity_ = 128;
  CBreathTiming timing_;
  CPhaseMachine phase_;
  CTickDeadline deadline_;
  MonotonicClock clock_;
  // The phase's interval, which each tick's deadline moves on by.
  int64_t phaseIntervalUs_ = 0;
  uint32_t timerIntervalMs_ = 0;
  CPlaybackHold hold_;
  CFade fade_;
  // What the last present left on screen: whether it is the back buffer
  // presented whole and then in its changes, where and at which opacity.
  bool showsBackBuffer_ = false;
  POINT presentedPosition_ = {};
  SIZE presentedSize_ = {};
  BYTE presentedOpacity_ = 0;
};
