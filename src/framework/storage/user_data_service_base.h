// Owns the player's record: loads it at start-up, and writes it when it has changed or the app is paused.
#pragma once

#include "framework/singleton.h"
#include "framework/storage/player_prefs_helper.h"
#include "framework/storage/storage_data_base.h"

namespace GFramework::GameData {

template <class Record>
using UserDataBase = Utils::StorageDataBase<Record>;

template <class Service, class Record>
class UserDataServiceBase : public SingletonMono<Service> {
 public:
  static constexpr const char* USER_DATA_PREF = "USER_DATA_PREF";
  // Where a record that does not read in full is kept, so that it can still be rescued; later ones are numbered.
  static constexpr const char* USER_DATA_PREF_CORRUPT = "USER_DATA_PREF_CORRUPT";

  // Loads the record before its first wait. Until then the record reads as a new player's and is never written.
  engine::Routine Init() {
    Load();
    co_await engine::EndOfFrame();
    engine::Log("-----> Init! {}", userData.ToJSonString());
    isInited_ = true;
  }

  // Writes the record when it is marked changed, or in any case with `force`. True when the store now holds the
  // record as it stands; false when the write failed or saving has stopped. A failed write leaves the record marked,
  // so that the periodic save tries again, and whatever was stored before stays as it was.
  bool Save(bool force) {
    if (!isLoaded_) return false;
    if (!isDirty && !force) return true;
    const std::string json = userData.ToJSonString();
    PlayerPrefsHelper::SetString(USER_DATA_PREF, json);
    isDirty = !PlayerPrefsHelper::Save();
    if (isDirty) {
      OnSaveFailed(++failuresInARow_);
      return false;
    }
    failuresInARow_ = 0;
    engine::Log("-----> save! {}", json);
    OnStored();
    return true;
  }
  void SetDirty() { isDirty = true; }
  // The store holds the record as it stood at its last marked change.
  bool IsStored() const { return isLoaded_ && !isDirty; }

  // Raised after every write that the store kept: what waits for the record to be stored (a purchase to confirm,
  // say) may go on.
  engine::Event<> OnStored;
  // Raised after every write that failed, with the number of failures since the last one that was kept.
  engine::Event<int> OnSaveFailed;
  // After the store has been wiped: nothing of this run's record is written again, not even on the way out.
  void StopSaving() { isLoaded_ = false; }

  const Record& UserData() const { return userData; }
  bool IsInited() const { return isInited_; }
  // True for the whole of the first run.
  bool IsNewUser() const { return isNewUser; }
  // Holds back the periodic save.
  virtual bool GamePlayIsPlaying() const { return false; }

  void Awake() override {
    SingletonMono<Service>::Awake();
    engine::World::Current().OnPause.Add(this, [this](bool paused) {
      if (paused) Save(true);
    });
  }

  void Update() override {
    timer += engine::DeltaTime();
    if (timer <= saveInterval) return;
    if (!GamePlayIsPlaying()) Save(false);
    timer = 0;
  }

 protected:
  void CreateNewUserData() {
    userData = Record();
    isNewUser = true;
  }

  Record userData;

 private:
  static constexpr float saveInterval = 5;

  void Load() {
    isLoaded_ = true;
    if (!PlayerPrefsHelper::HasKey(USER_DATA_PREF)) return CreateNewUserData();
    bool whole = false;
    if (auto saved = Record::LoadData(USER_DATA_PREF, &whole)) {
      userData = std::move(*saved);
    } else {
      CreateNewUserData();
    }
    if (!whole) KeepAside(PlayerPrefsHelper::GetText(USER_DATA_PREF));
  }

  // Under the first free key of USER_DATA_PREF_CORRUPT, USER_DATA_PREF_CORRUPT_2, ...: a copy kept before is never
  // replaced, and the same text is kept once however many starts find it.
  static void KeepAside(const std::string& text) {
    std::string key = USER_DATA_PREF_CORRUPT;
    for (int number = 2; PlayerPrefsHelper::HasKey(key); ++number) {
      if (PlayerPrefsHelper::GetText(key) == text) return;
      key = fmt::format("{}_{}", USER_DATA_PREF_CORRUPT, number);
    }
    engine::Log("The saved record does not read in full; what reads is kept, and the whole text under {}.", key);
    PlayerPrefsHelper::SetString(key, text);
  }

  bool isLoaded_ = false;
  bool isInited_ = false;
  bool isNewUser = false;
  bool isDirty = false;
  int failuresInARow_ = 0;
  float timer = 0;
};

}  // namespace GFramework::GameData
