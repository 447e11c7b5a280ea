#pragma once

#include "BmpFile.h"

// The Options panel's banner, 437 x 150: the product's mark on a pale sea
// with three slow waves that fade into the white panel below.
Picture DrawOptionsBanner();

// The Greeting's picture, 60 x 60: the product's mark with a soft halo on
// the Greeting's white.
Picture DrawGreetingMark();
