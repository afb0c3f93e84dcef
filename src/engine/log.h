// The game's log. Lines go to the listeners of World::OnLog.
#pragma once

#include <fmt/core.h>

#include <string_view>

namespace engine {

void LogFormatted(fmt::string_view format, fmt::format_args args);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  LogFormatted(format, fmt::make_format_args(args...));
}

}  // namespace engine
