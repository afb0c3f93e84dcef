// The engine's everyday names, for all code above the engine.
#pragma once

#include "engine/log.h"
#include "engine/scene/world.h"
#include "engine/type_name.h"

using namespace engine;
