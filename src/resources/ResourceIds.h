#pragma once

// Resource ids shared by the code and Halcyra.rc. Hand-written: no editor
// blocks, and only plain #defines so that windres can read them too.
#define IDR_MANIFEST 1
