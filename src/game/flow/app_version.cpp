/*
 * Holds the version as one fixed string, which start-up's update check reads.
 */
#include "game/flow/app_version.h"

std::string AppVersion() { return "1.0.0"; }
