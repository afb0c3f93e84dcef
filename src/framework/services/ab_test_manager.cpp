/*
 * Initialize draws a test and an option for a new player, or restores the stored choice of a
 * returning one, and leaves the result in curABTestModel. GetABTestOption and GetABTestData then
 * answer by test name through IndexFor, which prefers the player's own choice to the option a
 * FOCUS test sets for everybody. Until Initialize has finished they answer -1 and an empty string.
 * The choice is kept in the player prefs as the JSON that ToJson writes and FromJson reads.
 */
#include "framework/services/ab_test_manager.h"

#include <nlohmann/json.hpp>

#include "engine/random.h"
#include "framework/storage/player_prefs_helper.h"

using namespace engine;

ABTestState ABTestModel::GetState() {
  // NONE doubles as "not looked up yet". Once another value is cached, changing the state text no
  // longer has an effect.
  if (_state != ABTestState::NONE) return _state;
  if (const auto value = GFramework::EnumTable::Of<ABTestState>().Find(state)) {
    _state = ABTestState(*value);
  } else {
    Log("{} undefined", state);
    _state = ABTestState::STOP;
  }
  return _state;
}

std::string ABTestModel::ToJson() const {
  const nlohmann::ordered_json json{{"abName", abName},           {"listOptName", listOptName},
                                    {"listOptData", listOptData}, {"percentOpt", percentOpt},
                                    {"percentUser", percentUser}, {"state", state},
                                    {"focusOpIdx", focusOpIdx}};
  return json.dump();
}

// A missing key takes the same default as the struct's field. A value of the wrong type throws, as
// malformed text does, so callers need a catch.
ABTestModel ABTestModel::FromJson(const std::string& text) {
  const auto json = nlohmann::json::parse(text);
  ABTestModel model;
  model.abName = json.value("abName", "");
  model.listOptName = json.value("listOptName", std::vector<std::string>{});
  model.listOptData = json.value("listOptData", std::vector<std::string>{});
  model.percentOpt = json.value("percentOpt", std::vector<int>{});
  model.percentUser = json.value("percentUser", 10);
  model.state = json.value("state", "FOCUS");
  model.focusOpIdx = json.value("focusOpIdx", -1);
  return model;
}

// Weights 50, 30, 20 start at 0, 50 and 80, so a draw of 65 gives index 1 and 80 gives index 2. A
// zero weight shares its start with the entry after it, which then wins: with 0, 60 a draw of 0
// gives index 1.
int ABTestManagerBase::GetIndexRandom(const std::vector<int>& weights, int draw) {
  int index = 0;
  int start = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (start <= draw) index = int(i);
    start += weights[i];
  }
  return index;
}

int ABTestManagerBase::Draw(const std::vector<int>& weights) {
  int sum = 0;
  for (int weight : weights) sum += weight;
  // An empty list or all-zero weights leave no range to draw from, so the draw is fixed at 0.
  const int draw = sum > 0 ? Random::Looks().Range(0, sum) : 0;
  if (showDebugLog) Log("[ABTest] sum: {}", sum);
  if (showDebugLog) Log("[ABTest] ran: {}", draw);
  return GetIndexRandom(weights, draw);
}

void ABTestManagerBase::Awake() {
  if (Kept() && Kept().Get() != this) {
    // A second instance returns before the base Awake, leaving the kept one in place.
    Log("[ABTest] Must have only 1 instance!");
    return;
  }
  SceneSingleton::Awake();
}

void ABTestManagerBase::Initialize(std::vector<ABTestModel> allABTests, bool isBackendReady) {
  lAllABTest = std::move(allABTests);
  if (showDebugLog) {
    for (const ABTestModel& test : lAllABTest)
      Log("[ABTest] {}: {}, opt: {}", test.abName, test.state, test.focusOpIdx);
  }
  const int check = PlayerPrefsHelper::GetInt(kNewUserKey, -1);
  // The mark is saved before the backend is considered, so a player is new on one start only. If
  // the backend is not ready on that start, no draw takes place, and later starts follow the
  // branch for returning players.
  if (check == -1) {
    PlayerPrefsHelper::SetInt(kNewUserKey, 1);
    PlayerPrefsHelper::Save();
  }
  if (check == -1 && isBackendReady) {
    if (showDebugLog) Log("[ABTest] new user");
    std::vector<ABTestModel*> running;
    for (ABTestModel& test : lAllABTest) {
      if (test.GetState() == ABTestState::RUN) running.push_back(&test);
    }
    if (!running.empty()) {
      int others = 0;
      for (const ABTestModel* test : running) others += test->percentUser;
      // Index 0 stands for "in no test" and gets what the tests leave of 100. Tests of 10 and 20
      // give weights 70, 10, 20, and a draw of 75 picks index 1, the first test. Tests of 60 and
      // 60 give 0, 60, 60, so nobody is left out.
      std::vector<int> weights{std::max(0, 100 - others)};
      for (const ABTestModel* test : running) weights.push_back(test->percentUser);
      const int chosen = Draw(weights);
      if (showDebugLog) Log("[ABTest] listPercent: {}", weights.size());
      if (showDebugLog) Log("[ABTest] ABChoose: {}", chosen);
      if (chosen == 0) {
        // Nothing is stored for a player left out, so later starts find no saved test and leave
        // the player out of RUN tests.
        OnABTestChosen(nullptr);
      } else {
        // Shifted by one because of the extra first weight. This is a copy: the drawn option goes
        // into curABTestModel and the entry in lAllABTest keeps its own focusOpIdx.
        curABTestModel = *running[std::size_t(chosen - 1)];
        curABTestModel->focusOpIdx = Draw(curABTestModel->percentOpt);
        Log("[ABTest] model.focusOpIdx: {}", curABTestModel->focusOpIdx);
        if (curABTestModel->focusOpIdx < int(curABTestModel->listOptName.size())) {
          OnABTestChosen(&*curABTestModel);
        } else {
          Log("[ABTest] EventName error");
        }
        // Stored even when the option has no name and no event was sent.
        PlayerPrefsHelper::SetString(kCurrentKey, curABTestModel->ToJson());
        PlayerPrefsHelper::Save();
        if (showDebugLog)
          Log("[ABTest] New user choose model {} focusOpIdx {}", curABTestModel->abName, curABTestModel->focusOpIdx);
      }
    }
  } else {
    const std::string stored = PlayerPrefsHelper::GetString(kCurrentKey, "");
    Log("[ABTest] old user: {}", stored);
    if (!stored.empty()) {
      try {
        const ABTestModel saved = ABTestModel::FromJson(stored);
        // The saved test counts only while the current list still has it. In STOP neither branch
        // applies and the stored text stays, so the player returns to the same option if the test
        // goes back to RUN.
        if (ABTestModel* known = Find(saved.abName)) {
          if (known->GetState() == ABTestState::RUN) {
            // A running test keeps the saved copy, with the option drawn for this player.
            curABTestModel = saved;
            Log("[ABTest] Old user continue model {} focusIdx {}", saved.abName, saved.focusOpIdx);
          } else if (known->GetState() == ABTestState::FOCUS) {
            // In FOCUS the list's option replaces the drawn one and is stored in its place.
            curABTestModel = *known;
            PlayerPrefsHelper::SetString(kCurrentKey, known->ToJson());
            PlayerPrefsHelper::Save();
            Log("[ABTest] Old user update model {} focusIdx {}", saved.abName, saved.focusOpIdx);
          }
        }
      } catch (const std::exception&) {
        Log("[ABTest] parse Json ABTEST_CURRENT error");
      }
    }
  }
  // Reached after a parse error too, since the catch above swallows it; such a player simply has
  // no current test.
  init = true;
}

ABTestModel* ABTestManagerBase::Find(const std::string& name) {
  for (ABTestModel& test : lAllABTest) {
    if (test.abName == name) return &test;
  }
  return nullptr;
}

std::optional<int> ABTestManagerBase::IndexFor(const std::string& name) {
  ABTestModel* known = Find(name);
  if (!known) return std::nullopt;
  // Comes before the FOCUS test so that a drawn option wins. A RUN test the player was not drawn
  // for falls through to nothing.
  if (curABTestModel && curABTestModel->abName == name) return curABTestModel->focusOpIdx;
  if (known->GetState() == ABTestState::FOCUS) return known->focusOpIdx;
  return std::nullopt;
}

int ABTestManagerBase::GetABTestOption(const std::string& name) {
  if (!init || !isEnabled) return -1;
  return IndexFor(name).value_or(-1);
}

std::string ABTestManagerBase::GetABTestData(const std::string& name) {
  if (!init) return "";
  const auto index = IndexFor(name);
  const ABTestModel* known = Find(name);
  // IndexFor gives nothing for an unknown name, so testing index first keeps known from being read
  // while null. A focusOpIdx of -1 also ends here.
  if (!index || *index < 0 || std::size_t(*index) >= known->listOptData.size()) return "";
  return known->listOptData[std::size_t(*index)];
}
