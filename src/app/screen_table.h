// Every screen: its id, its template, how it comes and goes, and what it covers.
#pragma once

#include "framework/screens/gui_manager.h"

void AddScreens(GUIManagerBase& gui);
