// The store of a web-player build, which keeps everything in memory and hands it to its host page as two texts.
// Here the host is the engine's own store: the texts are kept under two keys of it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/singleton.h"

class WebCommunication : public SingletonMono<WebCommunication> {
 public:
  static constexpr const char* kPrefsKey = "JSLibWriteStringCache";
  static constexpr const char* kUserDataKey = "JSLibWriteUserData";
  static constexpr bool CanCreateShortcut = false;
  static constexpr bool CanInviteFriend = false;
  static constexpr bool IsMobile() { return false; }

  void AddPlayerPref(std::string_view key, std::string_view value);
  void SetPlayerPrefInt(std::string_view key, int value) { AddPlayerPref(key, std::to_string(value)); }
  void SetPlayerPrefFloat(std::string_view key, float value);
  void SetPlayerPrefString(std::string_view key, std::string_view value) { AddPlayerPref(key, value); }
  // Empty when missing.
  std::string GetPlayerPref(std::string_view key) const;
  // The default when the text is empty or no number.
  int GetPlayerPrefInt(std::string_view key, int defaultValue = 0) const;
  float GetPlayerPrefFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetPlayerPrefString(std::string_view key, std::string_view defaultValue = {}) const;
  bool HasPlayerPrefKey(std::string_view key) const { return playerPrefs.contains(key); }
  void DeletePlayerPrefKey(std::string_view key);

  void SavePlayerPref();
  void SaveUserData();
  void SaveAllData();
  void SetUserData(std::string text) { userData = std::move(text); }
  const std::string& GetUserData() const { return userData; }
  void ClearAllData();

  // Asks the host for what it keeps. This host answers at once.
  engine::Routine LoadData();
  bool IsLoadDataCompleted() const { return isLoadDataCompleted; }

  // The host's side of a shortcut and an invitation: nothing to do here.
  void CreateShortcut(const engine::Action<>& done) const { done(); }
  void InviteFriend(const engine::Action<bool>& done) const { done(false); }
  std::string GetUserName() const { return "Player"; }

 private:
  void OnHostData();

  std::map<std::string, std::string, std::less<>> playerPrefs;
  std::string userData;
  bool isLoadDataCompleted = false;
};
