// The ways in which screens come and go. The table of screens gives each screen one, with its sorting order.
#pragma once

#include "framework/screens/gui_handler.h"

namespace ui {

// Fades in and out; a popup's panel also zooms by itself.
GFramework::GUI::GUISettings FadeStyle(int sortingOrder);
// The same, but it leaves the back key to the screen beneath.
GFramework::GUI::GUISettings OverlayStyle(int sortingOrder);
// There at once, and fades out.
GFramework::GUI::GUISettings CoverStyle(int sortingOrder);

}  // namespace ui
