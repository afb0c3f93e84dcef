/*
 * Formats a line only when a world exists and something listens to its log.
 */
#include "engine/log.h"

#include "engine/scene/world.h"

namespace engine {

void LogFormatted(fmt::string_view format, fmt::format_args args) {
  if (World::Exists() && !World::Current().OnLog.Empty()) World::Current().OnLog(fmt::vformat(format, args));
}

}  // namespace engine
