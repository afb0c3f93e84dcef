// An on-screen log for developers, newest line first. It collects nothing unless the build is a debug one.
#pragma once

#include <string>

#include "framework/singleton.h"

namespace engine {
class Label;
}

namespace GFramework::Services {

class DebugLogService : public SingletonMono<DebugLogService> {
 public:
  static void Log(const std::string& text);
  static void LogWarning(const std::string& text);
  static void LogError(const std::string& text);
  // Whether lines are kept: a caller can spare itself making one that would be dropped.
  static bool IsCollecting() { return IsInstanceValid() && Instance()->isEnable; }

  // Only in a debug build: shows the log and empties it.
  void EnableDebugLog();
  // Hides it; lines are still collected.
  void DisableDebuLog();
  const std::string& Content() const { return contentStr; }

  void Start() override { EnableDebugLog(); }

  engine::Ref<engine::Label> contentText;
  // Set by start-up from its debug flag.
  bool isDebugBuild = false;

 private:
  void Add(const char* color, const std::string& text);

  bool isEnable = false;
  std::string contentStr;
};

}  // namespace GFramework::Services

using GFramework::Services::DebugLogService;
