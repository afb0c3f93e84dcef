// The engine's everyday headers, for all code above the engine.
#pragma once

#include "engine/log.h"
#include "engine/scene/world.h"
#include "engine/type_name.h"
