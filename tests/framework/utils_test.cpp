/*
 * Checks the general helpers: distances, random points, shuffling, shortened names, dates and
 * canvas sorting. Most expectations are plain worked values, while the shuffle is compared with
 * the same algorithm written out by hand. The world fixture supplies the saved values and the
 * fixed current time that the date helpers fall back on.
 */
#include "framework/utils/utils.h"

#include <numeric>

#include "framework/utils/dates.h"
#include "framework/utils/text.h"
#include "support/world_test.h"

using namespace engine;

using UtilsTest = WorldTest;

TEST_F(UtilsTest, DistancesAndTravelTimesFollowTheFastFormula) {
  // The values fit the largest difference plus half the middle one plus a quarter of the smallest:
  // 4 + 1.5 + 0 = 5.5, where the true length is 5.
  EXPECT_FLOAT_EQ(Utils::CalculateABDistance({0, 0, 0}, {3, 4, 0}), 5.5f);
  EXPECT_FLOAT_EQ(Utils::CalculateABDistance({0, 0, 0}, {1, 1, 1}), 1.75f);
  // A speed of zero gives 0 instead of a division by zero.
  EXPECT_FLOAT_EQ(Utils::CalculateTravelTime(10, 0), 0);
  EXPECT_FLOAT_EQ(Utils::CalculateTravelTime(10, 4), 2.5f);
}

TEST_F(UtilsTest, RandomPointsEndEvenWhenTheDiscHasTooFewOfThem) {
  // A disc of radius 0.01 holds only a handful of points of the 0.01 grid.
  const auto points = Utils::GenerateRandomPositions({1, 2, 3}, 0.01f, 40);
  ASSERT_EQ(points.size(), 40u);
  // The slack of 0.0071 is half the diagonal of a 0.01 cell, 0.005 times the square root of 2,
  // rounded up.
  for (const Vec3& point : points) {
    // Rounding to the grid may carry a point half a cell outside the disc.
    EXPECT_LE(glm::length(Vec2(point) - Vec2(1, 2)), 0.01f + 0.0071f);
    EXPECT_EQ(point.z, 3);
  }
  const auto spread = Utils::GenerateRandomPositions({0, 0, 0}, 1, 10);
  for (std::size_t i = 0; i < spread.size(); ++i) {
    for (std::size_t j = i + 1; j < spread.size(); ++j) EXPECT_NE(spread[i], spread[j]);
  }
}

TEST_F(UtilsTest, EveryShuffleSwapsEachPlaceInTurnWithOneDrawnFromItselfToTheEnd) {
  for (std::uint64_t seed : {1u, 7u, 42u}) {
    std::vector<int> byUtils(12), byRandom(12), byHand(12);
    std::iota(byUtils.begin(), byUtils.end(), 0);
    byRandom = byHand = byUtils;
    Random utils(seed), random(seed), hand(seed);
    Utils::Shuffle(byUtils, utils);
    random.Shuffle(byRandom);
    // The upper bound is exclusive, so place 11 can only draw itself. All three generators share a
    // seed, which makes any difference in the order or range of draws show up.
    for (int i = 0; i < 12; ++i) std::swap(byHand[i], byHand[hand.Range(i, 12)]);
    EXPECT_EQ(byUtils, byHand) << seed;
    EXPECT_EQ(byRandom, byHand) << seed;
    // Both leave the generator where the draws end.
    EXPECT_EQ(utils.Next(), hand.Next());
  }
}

// Whiskers with length 5 keeps three letters and gains three dots, six characters in all, so the
// length is not the shown width. Lengths too small for a letter leave just the dots.
TEST_F(UtilsTest, NamesShortenWithoutFailingOnTinyLengths) {
  const struct {
    std::string_view name;
    int length;
    std::string_view shown;
  } cases[] = {
      {"", 5, ""}, {"Tom", 5, "Tom"}, {"Whiskers", 5, "Whi..."}, {"Whiskers", 1, "..."}, {"Whiskers", -3, "..."}};
  for (const auto& [name, length, shown] : cases) EXPECT_EQ(Utils::GetMaxNameStr(name, length), shown) << length;
  EXPECT_EQ(Utils::Saturate(std::int64_t(1) << 40), std::numeric_limits<int>::max());
  EXPECT_EQ(Utils::SaturatingAdd(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
}

TEST_F(UtilsTest, DatesKeepFixedFormsAndCountdownsTheirThreeUnits) {
  using namespace std::chrono;
  // From a day upwards the seconds are dropped; below that, zero minutes are still written.
  EXPECT_EQ(Utils::TransferTime(days(1) + hours(2) + minutes(3) + seconds(4)), "1d 2h 3m");
  EXPECT_EQ(Utils::TransferTime(hours(2) + seconds(5)), "2h 0m 5s");
  EXPECT_EQ(Utils::TransferTime(seconds(59)), "0m 59s");
  const DateTime may = sys_days(year(2024) / 5 / 1);
  EXPECT_EQ(Utils::ConvertStringToStartOfDay(" 2024_05_01 "), may);
  EXPECT_EQ(Utils::ConvertStringToEndOfDay("2024_05_01"), may + days(1) - seconds(1));
  EXPECT_EQ(Utils::ParseDateTime(Utils::FormatDateTime(may + hours(13))), may + hours(13));
  for (const char* text : {"01/05/2024", "2024-13-01", "2024-05-01 25:00:00", ""}) {
    EXPECT_EQ(Utils::ParseDateTime(text), std::nullopt) << text;
  }
  Utils::SaveDateTime("When", may);
  EXPECT_EQ(Utils::LoadDayTime("When"), may);
  // A key that was never saved loads as the current time.
  EXPECT_EQ(Utils::LoadDayTime("Never"), kNow);
}

TEST_F(UtilsTest, ASortingShiftReachesEveryCanvasBeneath) {
  Object& root = world.Create("Badge");
  root.Add<WorldCanvas>(2);
  root.AddChild("Inner").Add<WorldCanvas>(5);
  Utils::SetSpriteRendererSortingLayer(root, 3);
  // The shift is added to each canvas's own order, 2 + 3 and 5 + 3, so their relative order holds.
  EXPECT_EQ(Ref(root.Get<WorldCanvas>())->sortingOrder, 5);
  EXPECT_EQ(Ref(root.Children().front()->Get<WorldCanvas>())->sortingOrder, 8);
}
