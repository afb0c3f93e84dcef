// The version that update checks and analytics report.
#pragma once

#include <string>

std::string AppVersion();
