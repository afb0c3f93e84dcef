// Everything that a screen's template needs. docs/interface.md is the guide.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/look_switcher.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/art/kit/basics.h"
#include "game/art/kit/buttons.h"
#include "game/art/kit/containers.h"
#include "game/art/kit/effects.h"
#include "game/art/kit/indicators.h"
#include "game/art/kit/popup.h"
#include "game/art/kit/reward_cell.h"
