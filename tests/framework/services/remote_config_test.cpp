/*
 * Checks how a setting is picked by app version and how remote JSON is laid over the built-in
 * defaults. Switch builds a version table in the order given, which lets a test use unsorted
 * entries. The parsing tests look both at fields the text names and at fields it leaves out.
 */
#include <gtest/gtest.h>

#include "framework/services/firebase_config.h"

namespace {

ConfigByVersion<bool> Switch(const std::vector<std::pair<std::string, bool>>& entries) {
  ConfigByVersion<bool> result;
  for (const auto& [version, value] : entries) result.configs.push_back({version, value});
  return result;
}

TEST(ConfigByVersionTest, TakesTheHighestVersionAtOrBelowTheApp) {
  struct Case {
    std::string app;
    bool expected;
  };
  for (const Case& c :
       {Case{"1.7", true}, Case{"2.0", false}, Case{"3.1", false}, Case{"0.9", false}, Case{"1.5.0", true}}) {
    // Built anew for each case, because a table keeps its first answer. For 1.7 the candidates are
    // 1.0 and 1.5, and 1.5 wins with true; for 3.1 it is 2.0 with false, so the unreadable version
    // is passed over.
    auto config = Switch({{"2.0", false}, {"1.0", false}, {"bad", true}, {"1.5", true}});
    EXPECT_EQ(config.GetValueGreaterEqualTo(c.app), c.expected) << c.app;
  }
  // With no version low enough the table still answers from an entry, here true from 9.9, while an
  // empty table gives false.
  EXPECT_TRUE(Switch({{"9.9", true}}).GetValueGreaterEqualTo("1.0"));
  EXPECT_FALSE(Switch({}).GetValueGreaterEqualTo("1.0"));
}

TEST(ConfigByVersionTest, TheFirstAnswerStands) {
  auto config = Switch({{"1.0", false}, {"2.0", true}});
  EXPECT_FALSE(config.GetValueGreaterEqualTo("1.0"));
  EXPECT_FALSE(config.GetValueGreaterEqualTo("2.0"));
}

TEST(FirebaseConfigTest, RemoteValuesOverrideTheDefaultsTheyName) {
  const FirebaseConfig config = ParseFirebaseConfig(R"({"AB_inter_capping":45,"IsReviewing":true})");
  EXPECT_EQ(config.AB_inter_capping, 45);
  EXPECT_TRUE(config.IsReviewing);
  EXPECT_EQ(config.AB_inter_start_level, 3);
  ASSERT_TRUE(config.UpdateVersion.ForceUpdate);
  EXPECT_EQ(config.UpdateVersion.ForceUpdate->configs.size(), 1u);
}

// A named sub-record is not merged with the outer defaults: ForceUpdate, filled in the test above,
// is empty once the text gives UpdateVersion without it.
TEST(FirebaseConfigTest, ASubRecordInTheTextStartsFromItsOwnDefaults) {
  const FirebaseConfig config = ParseFirebaseConfig(
      R"({"UpdateVersion":{"AndroidUrl":"https://store.example/app","NotifyUpdate":{"configs":[{"version":"1.2","value":true}]}},
          "GoogleMobileAdsData":{}})");
  EXPECT_EQ(config.UpdateVersion.GetUpdateURL(), "https://store.example/app");
  EXPECT_FALSE(config.UpdateVersion.ForceUpdate);
  ASSERT_TRUE(config.UpdateVersion.NotifyUpdate);
  EXPECT_TRUE(BoolConfigByVersion(*config.UpdateVersion.NotifyUpdate).GetValueGreaterEqualTo("1.3"));
  EXPECT_EQ(config.GoogleMobileAdsData.OpenAdsCapingTime, 90);
  EXPECT_FALSE(config.GoogleMobileAdsData.EnableOpenAds);
}

TEST(FirebaseConfigTest, MalformedTextThrows) {
  EXPECT_ANY_THROW(ParseFirebaseConfig(R"({"UpdateVersion":{"AndroidUrl":https://x}})"));
  EXPECT_ANY_THROW(ParseFirebaseConfig(R"({"AB_inter_capping":"soon"})"));
}

}  // namespace
