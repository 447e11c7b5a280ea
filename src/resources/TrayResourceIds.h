#pragma once

// Resource ids of the tray icon and its menu, shared by the code and
// TrayResources.rc. Plain #defines so that windres can read them too.

// The application icon: the tray icon, and the picture of the About box.
#define IDI_HALCYRA 128
// The tray menu: one pop-up holding every item.
#define IDR_TRAY_MENU 150
