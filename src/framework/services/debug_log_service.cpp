/*
 * Puts each coloured line in front of one growing text and shows it all in a label; the static
 * calls do nothing while there is no valid instance.
 */
#include "framework/services/debug_log_service.h"

#include "engine/ui/label.h"

void DebugLogService::Log(const std::string& text) {
  if (IsInstanceValid()) Instance()->Add("white", text);
}
void DebugLogService::LogWarning(const std::string& text) {
  if (IsInstanceValid()) Instance()->Add("yellow", text);
}
void DebugLogService::LogError(const std::string& text) {
  if (IsInstanceValid()) Instance()->Add("red", text);
}

void DebugLogService::Add(const char* color, const std::string& text) {
  if (!isEnable) return;
  contentStr = fmt::format("<color={}>{}</color>\n{}", color, text, contentStr);
  if (contentText) contentText->SetText(contentStr);
}

void DebugLogService::EnableDebugLog() {
  if (!isDebugBuild) return;
  SetActive(true);
  // Without a label isEnable is false, so Add drops every line.
  isEnable = bool(contentText);
  contentStr.clear();
  if (contentText) contentText->SetText("");
}

void DebugLogService::DisableDebuLog() { SetActive(false); }
