// Assigns a new player to at most one running A/B test and, within it, to one option, and remembers the choice.
// The game starts none; a feature that wants one calls Initialize with its tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "framework/utils/enum_names.h"

NAMED_ENUM(ABTestState, NONE, STOP, RUN, FOCUS)

namespace GFramework::ABTest {

struct ABTestModel {
  std::string abName;
  std::vector<std::string> listOptName;
  std::vector<std::string> listOptData;
  std::vector<int> percentOpt;
  int percentUser = 10;
  std::string state = "FOCUS";
  int focusOpIdx = -1;

  // The state by name; a name that is none reads as STOP, with a warning.
  ABTestState GetState();
  std::string ToJson() const;
  // Throws on malformed text.
  static ABTestModel FromJson(const std::string& text);

 private:
  ABTestState _state = ABTestState::NONE;
};

class ABTestManagerBase : public SingletonMono<ABTestManagerBase> {
 public:
  static constexpr const char* kNewUserKey = "CHECK_NEW_USER_FOR_AB_TEST";
  static constexpr const char* kCurrentKey = "ABTEST_CURRENT";

  // The last index whose running start is at most a draw below the sum; 0 for an empty list.
  static int GetIndexRandom(const std::vector<int>& weights, int draw);

  void Awake() override;
  void Initialize(std::vector<ABTestModel> allABTests, bool isBackendReady);
  int GetABTestOption(const std::string& name);
  std::string GetABTestData(const std::string& name);
  const std::optional<ABTestModel>& Current() const { return curABTestModel; }

  // With the chosen test, or nothing for a player left out of tests.
  engine::Event<const ABTestModel*> OnABTestChosen;
  bool showDebugLog = false;
  bool isEnabled = true;

 private:
  int Draw(const std::vector<int>& weights);
  ABTestModel* Find(const std::string& name);
  std::optional<int> IndexFor(const std::string& name);

  bool init = false;
  std::vector<ABTestModel> lAllABTest;
  std::optional<ABTestModel> curABTestModel;
};

}  // namespace GFramework::ABTest

using GFramework::ABTest::ABTestManagerBase;
using GFramework::ABTest::ABTestModel;
