#pragma once

// The panels' pictures, drawn at build time by src/resources/art. Plain
// #defines so that windres reads them too.
#define IDB_OPTIONS_BANNER 162
#define IDB_GREETING_MARK 174
// The Close picture button's control id on the Options panel and the
// Greeting; its four pictures are named after its caption "Close".
#define IDC_PICTURE_CLOSE 1041
