/*
 * Builds cat records from a row's colour counts and puts them in an order that depends on the
 * difficulty. The factory hands out a strategy, which lifts the special cats out, orders the
 * normal ones and puts the special ones back. Normal cuts random clumps by the row's rates; Hard
 * and Stuck gather the colours with those read from the board in front, then deal them in turn.
 * All randomness comes from the generator passed in, so the order of the draws decides the
 * outcome.
 */
#include "game/puzzle/lines/line_difficulty.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/log.h"

using engine::Log;
using engine::Random;
using PassengersByColor = ConverLinePassengerToDictionary::PassengersByColor;

namespace {

// Two or three cats of a colour at a time, the colours in turn. At `fadeTurn`, while five or more colours remain, the
// earliest colour left is dealt in place of the turn's colour, and the turn waits.
PassengerList DealInTurn(PassengersByColor colors, std::optional<int> fadeTurn, Random& random) {
  constexpr std::size_t kFewestColorsToFade = 5;

  PassengerList queue;
  for (std::size_t index = 0; !colors.empty();) {
    // While this holds the index stands still, so the first colour is dealt until it runs out.
    // With six colours and fade turn 3, colour 0 is used up, the index drops to 2 and the waiting
    // colour gets its turn. Five colours are left, so the next turn fades again.
    const bool fade = fadeTurn && colors.size() >= kFewestColorsToFade && int(index) == *fadeTurn;
    const std::size_t dealt = fade ? 0 : index;
    PassengerList& left = colors[dealt].second;
    // The upper bound of Range is exclusive, so this draws 2 or 3, cut down to what the colour has
    // left.
    const auto chunk = std::min(std::ssize(left), std::ptrdiff_t(random.Range(2, 4)));
    std::move(left.begin(), left.begin() + chunk, std::back_inserter(queue));
    left.erase(left.begin(), left.begin() + chunk);
    if (!fade) index = (index + 1) % colors.size();
    if (!left.empty()) continue;
    colors.erase(colors.begin() + std::ptrdiff_t(dealt));
    // Erasing moves the later colours down by one. If B of A, B, C runs out, the index has already
    // gone to 2, and must return to 1 or C would lose its turn.
    if (dealt < index) --index;
  }
  return queue;
}

// Every order takes the special cats out around its work and puts them back where they stood.
template <class Order>
PassengerList KeepingSpecialCatsInPlace(const LinePassengerSortVipPassenger& vip, PassengerList records, Order order) {
  const auto places = vip.SortVipPassengerFromLine(records);
  records = order(std::move(records));
  vip.AddVipPassengerToLine(places, records);
  return records;
}

// A board that is not built yet, or a level without one, wants nothing in particular.
std::vector<ItemColor> Read(const std::function<std::vector<ItemColor>()>& colors) {
  // Calling an empty std::function would throw, hence the test.
  return colors ? colors() : std::vector<ItemColor>{};
}

}  // namespace

PassengerList PassengerColorListCreator::CreateColorList(const GroupPassenger& row, Random& random) const {
  PassengerList records;
  for (const auto& [color, count] : row.ColorCounts()) {
    for (int i = 0; i < count; ++i) records.emplace_back(color, CatType::Normal);
  }
  random.Shuffle(records);
  return records;
}

std::vector<GroupSpawnRate> PassengerGroupSpawnRateCreator::CreateGroupSpawnRate(const GroupPassenger& row) const {
  std::vector<GroupSpawnRate> rates;
  for (int size = 1; float rate : row.ClumpWeights()) {
    if (rate > 0) rates.push_back({size, rate});
    // The size counts the skipped rates too, since it is the place in the row: weights 0, 30, 70
    // give size 2 at 30 and size 3 at 70.
    ++size;
  }
  return rates;
}

int LineColorSorter::GetRandomGroupSize(const std::vector<GroupSpawnRate>& rates, Random& random) {
  const int drawn = random.Range(1, 101);
  float sum = 0;
  for (const auto& [size, rate] : rates) {
    sum += rate;
    // With size 2 at 30 and size 3 at 70, a draw of 30 gives 2 and a draw of 31 gives 3. Rates
    // that add up to only 80 leave the draws from 81 to 100 to the fallback of 1.
    if (sum >= float(drawn)) return size;
  }
  return 1;
}

PassengerList LineColorSorter::SortColors(PassengerList records, const std::vector<GroupSpawnRate>& rates,
                                          Random& random) {
  PassengerList clumps;
  while (!records.empty()) {
    int wanted = GetRandomGroupSize(rates, random);
    // Picking a record rather than a colour makes a colour likelier the more cats it has left. The
    // colour is copied because its record may be moved away below. Two clumps in a row can share a
    // colour, so a run can come out longer than any size in the rates.
    const ItemColor drawn = records[random.Range(0, int(records.size()))].ItemColor;
    const auto ofColor = [drawn](const PassengerData& record) { return record.ItemColor == drawn; };
    for (auto next = records.begin(); wanted > 0; --wanted) {
      next = std::find_if(next, records.end(), ofColor);
      // A colour with too few cats ends its clump early. As sizes start at 1, each round still
      // removes at least one record, so the outer loop ends.
      if (next == records.end()) break;
      clumps.push_back(std::move(*next));
      next = records.erase(next);
    }
  }
  return clumps;
}

PassengerList LinePassengerColorSorter::SortColors(PassengerList records, const std::vector<GroupSpawnRate>& rates,
                                                   Random& random) const {
  Log("LinePassengerColorSorter");
  random.Shuffle(records);
  return LineColorSorter::SortColors(std::move(records), rates, random);
}

PassengersByColor ConverLinePassengerToDictionary::ConvertToDics(PassengerList records) const {
  PassengersByColor colors;
  for (auto& record : records) {
    auto known = std::ranges::find(colors, record.ItemColor, &PassengersByColor::value_type::first);
    if (known == colors.end()) known = colors.insert(known, {record.ItemColor, {}});
    known->second.push_back(std::move(record));
  }
  return colors;
}

PassengerList LinePassengerSortByPattern::SortListPassengerByPattern(PassengerList records,
                                                                     const std::vector<ItemColor>& pattern) const {
  auto colors = converLinePassengerToDictionary.ConvertToDics(std::move(records));
  // The sort key is the colour's position in the pattern. Colours not in it all get the end
  // position, and the stable sort keeps them in order of appearance: with pattern red, blue, the
  // colours green, blue, red, white become red, blue, green, white.
  std::ranges::stable_sort(colors, {}, [&](const auto& entry) { return std::ranges::find(pattern, entry.first); });
  PassengerList sorted;
  for (auto& [color, ofColor] : colors) std::ranges::move(ofColor, std::back_inserter(sorted));
  return sorted;
}

LinePassengerSortVipPassenger::VipPlaces LinePassengerSortVipPassenger::SortVipPassengerFromLine(
    PassengerList& records) const {
  VipPlaces places;
  for (std::size_t i = 0; i < records.size(); ++i) {
    // The places are noted before anything is erased, so they are positions in the full line.
    if (records[i].IsSpecial()) places.emplace(i, records[i]);
  }
  std::erase_if(records, std::mem_fn(&PassengerData::IsSpecial));
  return places;
}

void LinePassengerSortVipPassenger::AddVipPassengerToLine(const VipPlaces& places, PassengerList& records) const {
  // The map yields the places in rising order, which makes each insertion land right. For special
  // cats at 0 and 3 of five, the first goes in before three normal cats, and place 3 then counts
  // it too.
  for (const auto& [place, cat] : places) records.insert(records.begin() + std::min(place, records.size()), cat);
}

PassengerList LineDifficultyStrategyNormal::SortWithDifficulty(PassengerList records, const GroupPassenger& row) {
  // The strategy is shared by the groups of a line, so the rates are replaced for each row before
  // the sorter reads them.
  groupSpawnRateDictionary = groupSpawnRateCreator.CreateGroupSpawnRate(row);
  return KeepingSpecialCatsInPlace(linePassengerSortVipPassenger, std::move(records), [this](PassengerList normal) {
    return linePassengerColorSorter.SortColors(std::move(normal), groupSpawnRateDictionary, random_);
  });
}

PassengerList LineDifficultyStrategyHard::SortWithDifficulty(PassengerList records, const GroupPassenger&) {
  Log("SortWithDifficulty : hard");
  return KeepingSpecialCatsInPlace(linePassengerSortVipPassenger, std::move(records), [this](PassengerList normal) {
    return GenerateHardQueue(
        linePassengerSortByPattern.SortListPassengerByPattern(std::move(normal), Read(board_.freeToLeave)));
  });
}

PassengerList LineDifficultyStrategyHard::GenerateHardQueue(PassengerList records) {
  // The records arrive gathered by colour, so order of first appearance here keeps the pattern's
  // colours in front.
  auto colors = converLinePassengerToDictionary.ConvertToDics(std::move(records));
  const int initial = int(colors.size());
  // Five or more colours give 3, the fourth turn. Fewer give a smaller number that has no effect,
  // as DealInTurn fades only while five colours remain.
  const int limit = std::clamp(initial, 0, 5) - 2;
  return DealInTurn(std::move(colors), limit, random_);
}

PassengerList LineDifficultyStrategyStuck::SortWithDifficulty(PassengerList records, const GroupPassenger&) {
  return KeepingSpecialCatsInPlace(linePassengerSortVipPassenger, std::move(records), [this](PassengerList normal) {
    return GenerateStuckQueue(
        linePassengerSortByPattern.SortListPassengerByPattern(std::move(normal), Read(board_.stuckInTheMiddle)));
  });
}

PassengerList LineDifficultyStrategyStuck::GenerateStuckQueue(PassengerList records) {
  return DealInTurn(converLinePassengerToDictionary.ConvertToDics(std::move(records)), std::nullopt, random_);
}

// The strategies keep references to the member board_, not to the parameter, which has been moved
// from. The factory must therefore outlive the strategies it hands out, and it remains their
// owner.
LineDifficultyFactory::LineDifficultyFactory(BoardColors board, Random& random) : board_(std::move(board)) {
  strategies[LineDifficulty::Normal] = std::make_unique<LineDifficultyStrategyNormal>(random);
  strategies[LineDifficulty::Hard] = std::make_unique<LineDifficultyStrategyHard>(board_, random);
  strategies[LineDifficulty::Stuck] = std::make_unique<LineDifficultyStrategyStuck>(board_, random);
}

ILineDifficultyStrategy* LineDifficultyFactory::GetLineDifficultyStrategy(LineDifficulty difficulty) const {
  const auto found = strategies.find(difficulty);
  if (found != strategies.end()) return found->second.get();
  Log("No strategy found for difficulty: {}", EnumName(difficulty));
  return nullptr;
}
