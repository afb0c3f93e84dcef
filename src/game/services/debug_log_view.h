// The on-screen log of a debug build: a strip of small text across the top, over everything and taking no touch.
#pragma once

namespace GFramework::Services {
class DebugLogService;
}
using GFramework::Services::DebugLogService;

// Makes the log's object; in a debug build it collects and shows lines while switched on.
DebugLogService& BuildDebugLog(bool isDebugBuild);
