/*
 * Turns range and position calls into messages sent to the attached trackbar, which holds the
 * values itself; no copy is kept here.
 */
#include "SliderCtrl.h"

#include <commctrl.h>

namespace fw {

void CSliderCtrl::SetRange(int minimum, int maximum) {
  SendMessageA(slider_, TBM_SETRANGEMIN, FALSE, minimum);
  SendMessageA(slider_, TBM_SETRANGEMAX, FALSE, maximum);
}

int CSliderCtrl::Position() const { return static_cast<int>(SendMessageA(slider_, TBM_GETPOS, 0, 0)); }

void CSliderCtrl::SetPosition(int position) { SendMessageA(slider_, TBM_SETPOS, TRUE, position); }

}  // namespace fw
