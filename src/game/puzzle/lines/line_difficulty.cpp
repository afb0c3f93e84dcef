#include "game/puzzle/lines/line_difficulty.h"

#include <algorithm>
#include <map>

#include "engine/log.h"

using engine::Log;
using engine::Random;

namespace {

struct ColorCount {
  ItemColor color;
  int count;
};

// In order of first appearance.
std::vector<ColorCount> CountColors(const PassengerList& records) {
  std::vector<ColorCount> colors;
  for (const auto& record : records) {
    const auto known = std::ranges::find(colors, record.ItemColor, &ColorCount::color);
    if (known == colors.end()) {
      colors.push_back({record.ItemColor, 1});
    } else {
      ++known->count;
    }
  }
  return colors;
}

void Append(PassengerList& records, ItemColor color, int count) {
  records.insert(records.end(), std::max(count, 0), {color});
}

PassengerList DealInTurn(const PassengerList& records, bool fadeOut, Random& random) {
  constexpr std::size_t kFewestColorsToFade = 5;
  constexpr std::size_t kFadeTurn = 3;

  PassengerList queue;
  auto colors = CountColors(records);
  for (std::size_t turn = 0; !colors.empty();) {
    const bool fade = fadeOut && colors.size() >= kFewestColorsToFade && turn == kFadeTurn;
    const std::size_t dealt = fade ? 0 : turn;
    auto& [color, left] = colors[dealt];
    const int chunk = std::min(left, random.Range(2, 4));
    Append(queue, color, chunk);
    left -= chunk;
    if (!fade) turn = (turn + 1) % colors.size();
    if (left > 0) continue;
    colors.erase(colors.begin() + dealt);
    if (dealt < turn) --turn;
  }
  return queue;
}

// A board that is not built yet, or a level without one, wants nothing in particular.
std::vector<ItemColor> Read(const std::function<std::vector<ItemColor>()>& colors) {
  return colors ? colors() : std::vector<ItemColor>{};
}

PassengerList OrderNormalCats(LineDifficulty difficulty, PassengerList records, const GroupPassenger& row,
                              const BoardColors& board, Random& random) {
  switch (difficulty) {
    case LineDifficulty::Normal:
      Log("LinePassengerColorSorter");
      random.Shuffle(records);
      return LinePassengerColorSorter::SortColors(std::move(records),
                                                  PassengerGroupSpawnRateCreator::CreateGroupSpawnRate(row), random);
    case LineDifficulty::Hard:
      Log("SortWithDifficulty : hard");
      return GenerateHardQueue(LinePassengerSortByPattern::SortListPassengerByPattern(records, Read(board.freeToLeave)),
                               random);
    case LineDifficulty::Stuck:
      return GenerateStuckQueue(
          LinePassengerSortByPattern::SortListPassengerByPattern(records, Read(board.stuckInTheMiddle)), random);
  }
  return records;
}

}  // namespace

int LineColorSorter::GetRandomGroupSize(const std::vector<GroupSpawnRate>& rates, Random& random) {
  const int drawn = random.Range(1, 101);
  float sum = 0;
  for (const auto& [size, rate] : rates) {
    sum += rate;
    if (sum >= float(drawn)) return size;
  }
  return 1;
}

PassengerList PassengerColorListCreator::CreateColorList(const GroupPassenger& row, Random& random) {
  PassengerList records;
  for (const auto& [color, count] : row.ColorCounts()) Append(records, color, count);
  random.Shuffle(records);
  return records;
}

std::vector<GroupSpawnRate> PassengerGroupSpawnRateCreator::CreateGroupSpawnRate(const GroupPassenger& row) {
  std::vector<GroupSpawnRate> rates;
  for (int size = 1; float rate : row.ClumpWeights()) {
    if (rate > 0) rates.push_back({size, rate});
    ++size;
  }
  return rates;
}

PassengerList LineColorSorter::SortColors(PassengerList records, const std::vector<GroupSpawnRate>& rates,
                                          Random& random) {
  PassengerList clumps;
  while (!records.empty()) {
    int wanted = GetRandomGroupSize(rates, random);
    const PassengerData drawn = records[random.Range(0, int(records.size()))];
    for (auto next = records.begin(); wanted > 0; --wanted) {
      next = std::find(next, records.end(), drawn);
      if (next == records.end()) break;
      clumps.push_back(drawn);
      next = records.erase(next);
    }
  }
  return clumps;
}

PassengerList LinePassengerSortByPattern::SortListPassengerByPattern(const PassengerList& records,
                                                                     const std::vector<ItemColor>& pattern) {
  auto colors = CountColors(records);
  std::ranges::stable_sort(colors, {},
                           [&](const ColorCount& entry) { return std::ranges::find(pattern, entry.color); });
  PassengerList sorted;
  for (const auto& [color, count] : colors) Append(sorted, color, count);
  return sorted;
}

LinePassengerSortVipPassenger::VipPlaces LinePassengerSortVipPassenger::SortVipPassengerFromLine(
    PassengerList& records) {
  VipPlaces places;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (records[i].IsSpecial()) places[i] = records[i];
  }
  std::erase_if(records, std::mem_fn(&PassengerData::IsSpecial));
  return places;
}

void LinePassengerSortVipPassenger::AddVipPassengerToLine(const VipPlaces& places, PassengerList& records) {
  for (const auto& [place, cat] : places) records.insert(records.begin() + std::min(place, records.size()), cat);
}

PassengerList GenerateStuckQueue(const PassengerList& records, Random& random) {
  return DealInTurn(records, /*fadeOut=*/false, random);
}

PassengerList GenerateHardQueue(const PassengerList& records, Random& random) {
  return DealInTurn(records, /*fadeOut=*/true, random);
}

PassengerList SortWithDifficulty(LineDifficulty difficulty, PassengerList records, const GroupPassenger& row,
                                 const BoardColors& board, Random& random) {
  using namespace LinePassengerSortVipPassenger;
  const VipPlaces places = SortVipPassengerFromLine(records);
  records = OrderNormalCats(difficulty, std::move(records), row, board, random);
  AddVipPassengerToLine(places, records);
  return records;
}

LineDifficultyFactory::LineDifficultyFactory(BoardColors board, Random& random) : board_(std::move(board)) {
  strategies[LineDifficulty::Normal] = std::make_unique<LineDifficultyStrategyNormal>(board_, random);
  strategies[LineDifficulty::Hard] = std::make_unique<LineDifficultyStrategyHard>(board_, random);
  strategies[LineDifficulty::Stuck] = std::make_unique<LineDifficultyStrategyStuck>(board_, random);
}

ILineDifficultyStrategy* LineDifficultyFactory::GetLineDifficultyStrategy(LineDifficulty difficulty) const {
  const auto found = strategies.find(difficulty);
  if (found != strategies.end()) return found->second.get();
  Log("No strategy found for difficulty: {}", EnumName(difficulty));
  return nullptr;
}
