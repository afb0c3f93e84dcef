#include "drive/bots.h"

#include <algorithm>
#include <deque>
#include <map>

namespace {

// The level as far as a player can tell: the hidden cats and what the garages and belts hold next are unknown.
class Board {
 public:
  explicit Board(const LevelView& view) {
    for (const SlotView& slot : view.slots) {
      if (slot.locked || slot.isVIP) continue;
      const CarView* car = slot.car ? view.FindCar(*slot.car) : nullptr;
      if (!car) {
        ++freeBays_;
      } else if (car->color) {
        bays_.push_back({*car->color, car->freeSeats, car->freeSeats < SeatCount(car->type)});
      }
    }
    for (const CarView& car : view.cars) {
      if (car.where != CarPlace::slot && car.where != CarPlace::road) lot_.push_back(car);
      // A car on its way to a bay that it has not been given yet will take one; a full one is leaving.
      const bool inBay = std::ranges::any_of(view.slots, [&car](const SlotView& slot) { return slot.car == car.id; });
      if (car.where == CarPlace::road && !inBay && car.color && car.freeSeats > 0) {
        bays_.push_back({*car.color, car.freeSeats, false});
        freeBays_ = std::max(0, freeBays_ - 1);
      }
    }
    for (const PassengerList& line : view.lines) lines_.emplace_back(line.begin(), line.end());
    // The heads that the cars in the bays or on their way will take, as though they had.
    Settle();
  }

  // A free car of a known colour, while a bay is free.
  bool CanSend(int id) const {
    const CarView* car = Find(id);
    return car && car->free && car->color && freeBays_ > 0;
  }

  std::vector<int> Sendable() const {
    std::vector<int> ids;
    for (const CarView& car : lot_) {
      if (CanSend(car.id)) ids.push_back(car.id);
    }
    return ids;
  }

  void Send(int id) {
    const auto car = std::ranges::find(lot_, id, &CarView::id);
    bays_.push_back({*car->color, SeatCount(car->type), false});
    --freeBays_;
    lot_.erase(car);
    for (CarView& other : lot_) {
      if (std::erase(other.blockedBy, id) > 0 && other.blockedBy.empty()) other.free = true;
    }
    Settle();
  }

  // Boards heads until none can: a special cat leaves in a car of its own.
  void Settle() {
    for (bool boarded = true; boarded;) {
      boarded = false;
      for (auto& line : lines_) {
        if (line.empty()) continue;
        if (line.front().IsSpecial()) {
          line.pop_front();
          boarded = true;
          continue;
        }
        const auto bay = ChooseBay(line.front().ItemColor);
        if (bay == bays_.end()) continue;
        line.pop_front();
        ++boarded_;
        boarded = true;
        bay->holdsCats = true;
        if (--bay->freeSeats == 0) {
          bays_.erase(bay);
          ++freeBays_;
        }
      }
    }
  }

  int Boarded() const { return boarded_; }
  int FreeBays() const { return freeBays_; }
  // No bay is free and no head can board: the level is lost unless a hidden refill changes it.
  bool Stuck() const {
    if (freeBays_ > 0) return false;
    return std::ranges::any_of(lines_, [](const auto& line) { return !line.empty(); });
  }
  // Bays held by cars that no standing cat wants, because other cars of their colour seat all that wait.
  int IdleBays() const {
    std::map<ItemColor, std::vector<int>> seats;
    for (const Bay& bay : bays_) seats[bay.color].push_back(bay.freeSeats);
    int idle = 0;
    for (auto& [color, free] : seats) {
      std::ranges::sort(free, std::greater<>());
      int seated = 0;
      for (int each : free) {
        if (seated >= WaitingFor(color)) ++idle;
        seated += each;
      }
    }
    return idle;
  }
  // How many standing cats have that colour.
  int WaitingFor(ItemColor color) const {
    int count = 0;
    for (const auto& line : lines_) {
      count += int(std::ranges::count(line, color, &PassengerData::ItemColor));
    }
    return count;
  }
  std::optional<ItemColor> HeadColor() const {
    for (const auto& line : lines_) {
      if (!line.empty() && !line.front().IsSpecial()) return line.front().ItemColor;
    }
    return std::nullopt;
  }
  const CarView* Find(int id) const {
    const auto car = std::ranges::find(lot_, id, &CarView::id);
    return car == lot_.end() ? nullptr : &*car;
  }

 private:
  struct Bay {
    ItemColor color;
    int freeSeats;
    bool holdsCats;
  };

  // A car that holds cats fills first. Among empty ones the game takes the first to arrive, which cannot be told
  // from here: the largest is assumed, since that leaves the smaller ones waiting longest.
  std::vector<Bay>::iterator ChooseBay(ItemColor color) {
    auto chosen = bays_.end();
    for (auto bay = bays_.begin(); bay != bays_.end(); ++bay) {
      if (bay->color != color || bay->freeSeats == 0) continue;
      if (bay->holdsCats) return bay;
      if (chosen == bays_.end() || bay->freeSeats > chosen->freeSeats) chosen = bay;
    }
    return chosen;
  }

  std::vector<CarView> lot_;
  std::vector<Bay> bays_;
  std::vector<std::deque<PassengerData>> lines_;
  int freeBays_ = 0;
  int boarded_ = 0;
};

constexpr int kPlannerDepth = 3;

// Higher is better. A board that will be stuck is worth little, however many cats it boarded.
int Score(const Board& board) {
  const int base = board.Boarded() * 10 + board.FreeBays() * 4 - board.IdleBays() * 6;
  return board.Stuck() ? base - 10'000 : base;
}

int BestScore(const Board& board, int depth) {
  int best = Score(board);
  if (depth == 0 || board.Stuck()) return best;
  for (int id : board.Sendable()) {
    Board next = board;
    next.Send(id);
    best = std::max(best, BestScore(next, depth - 1));
  }
  return best;
}

// Sends the car with the best outlook, or none while the cats that can board are better left to do so first.
std::optional<int> Plan(const Board& board) {
  Board settled = board;
  settled.Settle();
  const bool boarding = settled.Boarded() > 0;
  const int waiting = BestScore(settled, kPlannerDepth - 1);
  std::optional<int> chosen;
  int best = 0;
  for (int id : board.Sendable()) {
    Board next = board;
    next.Send(id);
    const int score = BestScore(next, kPlannerDepth - 1);
    if (!chosen || score > best) {
      chosen = id;
      best = score;
    }
  }
  if (boarding && best < waiting) return std::nullopt;
  return chosen;
}

// The car of the head's colour, else the colour that most cats wait for.
std::optional<int> Greedy(const Board& board) {
  const auto head = board.HeadColor();
  std::optional<int> chosen;
  int best = -1;
  for (int id : board.Sendable()) {
    const ItemColor color = *board.Find(id)->color;
    const int worth = (head == color ? 1000 : 0) + board.WaitingFor(color);
    if (worth > best) {
      chosen = id;
      best = worth;
    }
  }
  return chosen;
}

}  // namespace

std::optional<int> ChooseCar(Bot bot, const LevelView& view, engine::Random& random) {
  const Board board(view);
  switch (bot) {
    case Bot::planner:
      return Plan(board);
    case Bot::greedy:
      return Greedy(board);
    case Bot::random: {
      const auto ids = board.Sendable();
      if (ids.empty()) return std::nullopt;
      return ids[random.Range(0, int(ids.size()))];
    }
  }
  return std::nullopt;
}

std::optional<int> CatsBoardedAfter(const LevelView& view, const std::vector<int>& cars) {
  Board board(view);
  for (int id : cars) {
    if (!board.CanSend(id)) return std::nullopt;
    board.Send(id);
  }
  return board.Boarded();
}
