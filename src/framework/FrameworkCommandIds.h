#pragma once

// The framework's own command numbers, as plain macros so that a resource
// script can name them too.
// Closes the main frame and so ends the message loop.
#define FW_ID_APP_EXIT 57665
// The frame's status-bar toggle; this frame shows none, so it does nothing.
#define FW_ID_VIEW_STATUS_BAR 59393
