#include "drive/bots.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kColors = int(ItemColor::Black) + 1;

struct Bay {
  ItemColor color;
  int freeSeats;
  bool holdsCats;
};

// What a look ahead leaves as it is: the cars in the lot and the standing cats as the view shows them.
class Lot {
 public:
  struct Car {
    int id;
    std::optional<ItemColor> color;
    int seats;
    // The cars that stand in this one's way, as many times as its list names them.
    int blockers;
    bool free;
    // The lot's cars that this one stands in the way of, once for each time their lists name it.
    std::vector<int> blocks;
  };

  explicit Lot(const LevelView& view) {
    for (const CarView& car : view.cars) {
      if (car.where == CarPlace::slot || car.where == CarPlace::road) continue;
      cars_.push_back({car.id, car.color, SeatCount(car.type), int(car.blockedBy.size()), car.free, {}});
    }
    for (std::size_t blocked = 0; blocked < cars_.size(); ++blocked) {
      for (int id : view.FindCar(cars_[blocked].id)->blockedBy) {
        if (const auto at = IndexOf(id)) cars_[std::size_t(*at)].blocks.push_back(int(blocked));
      }
    }
    lines_ = view.lines;
  }

  std::optional<int> IndexOf(int id) const {
    const auto car = std::ranges::find(cars_, id, &Car::id);
    if (car == cars_.end()) return std::nullopt;
    return int(car - cars_.begin());
  }

  const std::vector<Car>& Cars() const { return cars_; }
  const std::vector<PassengerList>& Lines() const { return lines_; }

 private:
  std::vector<Car> cars_;
  std::vector<PassengerList> lines_;
};

// The level as far as a player can tell: the hidden cats and what the garages and belts hold next are unknown. Cars
// are named by their place in the lot. A board is copied at every step of a look ahead, so it holds only small
// counts; copied over another, it reuses that one's room.
class Board {
 public:
  Board(const LevelView& view, const Lot& lot) : lot_(&lot) {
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
      // A car on its way to a bay that it has not been given yet will take one; a full one is leaving.
      const bool inBay = std::ranges::any_of(view.slots, [&car](const SlotView& slot) { return slot.car == car.id; });
      if (car.where == CarPlace::road && !inBay && car.color && car.freeSeats > 0) {
        bays_.push_back({*car.color, car.freeSeats, false});
        freeBays_ = std::max(0, freeBays_ - 1);
      }
    }
    for (const Lot::Car& car : lot.Cars()) cars_.push_back({true, car.free, car.blockers});
    heads_.assign(lot.Lines().size(), 0);
    for (const PassengerList& line : lot.Lines()) {
      for (const PassengerData& cat : line) ++waiting_[std::size_t(cat.ItemColor)];
    }
    // The heads that the cars in the bays or on their way will take, as though they had.
    Settle();
  }

  // A free car of a known colour, while a bay is free.
  bool CanSend(int car) const {
    const CarState& state = cars_[std::size_t(car)];
    return state.parked && state.free && lot_->Cars()[std::size_t(car)].color && freeBays_ > 0;
  }

  // Calls `each` with every car that can be sent, in the lot's order.
  template <class Each>
  void ForSendable(Each&& each) const {
    if (freeBays_ == 0) return;
    for (int car = 0; car < int(cars_.size()); ++car) {
      if (CanSend(car)) each(car);
    }
  }

  void Send(int car) {
    const Lot::Car& sent = lot_->Cars()[std::size_t(car)];
    bays_.push_back({*sent.color, sent.seats, false});
    --freeBays_;
    cars_[std::size_t(car)].parked = false;
    for (int other : sent.blocks) {
      CarState& state = cars_[std::size_t(other)];
      if (--state.blockers == 0) state.free = true;
    }
    Settle();
  }

  // Boards heads until none can: a special cat leaves in a car of its own.
  void Settle() {
    const std::vector<PassengerList>& lines = lot_->Lines();
    for (bool boarded = true; boarded;) {
      boarded = false;
      for (std::size_t line = 0; line < lines.size(); ++line) {
        std::size_t& head = heads_[line];
        if (head == lines[line].size()) continue;
        const PassengerData& cat = lines[line][head];
        if (cat.IsSpecial()) {
          Leave(line);
          boarded = true;
          continue;
        }
        const auto bay = ChooseBay(cat.ItemColor);
        if (bay == bays_.end()) continue;
        Leave(line);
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
  void AddBay() { ++freeBays_; }
  // A parked car, free or not, that the jetpack may lift into a bay.
  bool IsParked(int car) const { return cars_[std::size_t(car)].parked; }
  // No bay is free and no head can board: the level is lost unless a hidden refill changes it.
  bool Stuck() const {
    if (freeBays_ > 0) return false;
    for (std::size_t line = 0; line < heads_.size(); ++line) {
      if (heads_[line] < lot_->Lines()[line].size()) return true;
    }
    return false;
  }
  // Bays held by cars that no standing cat wants, because other cars of their colour seat all that wait: with the
  // bays of a colour taken largest first, each one reached once those before it seat them all.
  int IdleBays() const {
    int idle = 0;
    for (std::size_t bay = 0; bay < bays_.size(); ++bay) {
      int before = 0;
      for (std::size_t other = 0; other < bays_.size(); ++other) {
        const Bay& each = bays_[other];
        if (each.color != bays_[bay].color) continue;
        if (each.freeSeats > bays_[bay].freeSeats || (each.freeSeats == bays_[bay].freeSeats && other < bay)) {
          before += each.freeSeats;
        }
      }
      if (before >= WaitingFor(bays_[bay].color)) ++idle;
    }
    return idle;
  }
  // How many standing cats have that colour.
  int WaitingFor(ItemColor color) const { return waiting_[std::size_t(color)]; }
  std::optional<ItemColor> HeadColor() const {
    for (std::size_t line = 0; line < heads_.size(); ++line) {
      if (heads_[line] == lot_->Lines()[line].size()) continue;
      const PassengerData& cat = lot_->Lines()[line][heads_[line]];
      if (!cat.IsSpecial()) return cat.ItemColor;
    }
    return std::nullopt;
  }
  const Lot& Cars() const { return *lot_; }

 private:
  struct CarState {
    bool parked;
    bool free;
    int blockers;
  };

  void Leave(std::size_t line) {
    --waiting_[std::size_t(lot_->Lines()[line][heads_[line]].ItemColor)];
    ++heads_[line];
  }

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

  const Lot* lot_;
  std::vector<CarState> cars_;
  std::vector<Bay> bays_;
  // The place of each line's head in the lot's lines.
  std::vector<std::size_t> heads_;
  std::array<int, kColors> waiting_{};
  int freeBays_ = 0;
  int boarded_ = 0;
};

constexpr int kPlannerDepth = 3;

// Higher is better. A board that will be stuck is worth little, however many cats it boarded.
int Score(const Board& board) {
  const int base = board.Boarded() * 10 + board.FreeBays() * 4 - board.IdleBays() * 6;
  return board.Stuck() ? base - 10'000 : base;
}

// The best score within `depth` more cars. Each level of the look ahead copies its boards over one kept board.
class LookAhead {
 public:
  explicit LookAhead(const Board& board) : kept_(kPlannerDepth, board) {}

  int BestScore(const Board& board, int depth) {
    int best = Score(board);
    if (depth == 0 || board.Stuck()) return best;
    Board& next = kept_[std::size_t(depth)];
    board.ForSendable([&](int car) {
      next = board;
      next.Send(car);
      best = std::max(best, BestScore(next, depth - 1));
    });
    return best;
  }

  // After sending that car.
  int ScoreOfSending(const Board& board, int car) {
    Board& next = kept_[0];
    next = board;
    next.Send(car);
    return BestScore(next, kPlannerDepth - 1);
  }

 private:
  std::vector<Board> kept_;
};

// Sends the car with the best outlook, or none while the cats that can board are better left to do so first.
std::optional<int> Plan(const Board& board) {
  LookAhead ahead(board);
  Board settled = board;
  settled.Settle();
  const bool boarding = settled.Boarded() > 0;
  const int waiting = ahead.BestScore(settled, kPlannerDepth - 1);
  std::optional<int> chosen;
  int best = 0;
  board.ForSendable([&](int car) {
    const int score = ahead.ScoreOfSending(board, car);
    if (!chosen || score > best) {
      chosen = car;
      best = score;
    }
  });
  if (boarding && best < waiting) return std::nullopt;
  return chosen;
}

// Whether some order of sending up to `depth` more cars keeps a bay free or a head able to board, as far as the board
// shows.
bool HasWayOut(const Board& board, int depth) {
  if (board.Stuck()) return false;
  bool any = false, out = false;
  if (depth > 0) {
    board.ForSendable([&](int car) {
      any = true;
      if (out) return;
      Board next = board;
      next.Send(car);
      out = HasWayOut(next, depth - 1);
    });
  }
  return !any || out;
}

// The cats that can board seated first; then whether it has a way out, and how good the best way looks.
std::pair<bool, int> Outlook(const Board& board) {
  Board settled = board;
  settled.Settle();
  LookAhead ahead(settled);
  return {HasWayOut(settled, kPlannerDepth), ahead.BestScore(settled, kPlannerDepth - 1)};
}

// The car of the head's colour, else the colour that most cats wait for.
std::optional<int> Greedy(const Board& board) {
  const auto head = board.HeadColor();
  std::optional<int> chosen;
  int best = -1;
  board.ForSendable([&](int car) {
    const ItemColor color = *board.Cars().Cars()[std::size_t(car)].color;
    const int worth = (head == color ? 1000 : 0) + board.WaitingFor(color);
    if (worth > best) {
      chosen = car;
      best = worth;
    }
  });
  return chosen;
}

}  // namespace

std::optional<int> ChooseCar(Bot bot, const LevelView& view, engine::Random& random) {
  const Lot lot(view);
  const Board board(view, lot);
  std::optional<int> chosen;
  switch (bot) {
    case Bot::planner:
      chosen = Plan(board);
      break;
    case Bot::greedy:
      chosen = Greedy(board);
      break;
    case Bot::random: {
      std::vector<int> cars;
      board.ForSendable([&cars](int car) { cars.push_back(car); });
      if (!cars.empty()) chosen = cars[std::size_t(random.Range(0, int(cars.size())))];
      break;
    }
  }
  if (!chosen) return std::nullopt;
  return lot.Cars()[std::size_t(*chosen)].id;
}

std::optional<int> CatsBoardedAfter(const LevelView& view, const std::vector<int>& cars) {
  const Lot lot(view);
  Board board(view, lot);
  for (int id : cars) {
    const auto car = lot.IndexOf(id);
    if (!car || !board.CanSend(*car)) return std::nullopt;
    board.Send(*car);
  }
  return board.Boarded();
}

bool CallsForBooster(const LevelView& view) {
  const auto freeBays = std::ranges::count_if(
      view.slots, [](const SlotView& slot) { return !slot.locked && !slot.isVIP && !slot.car.has_value(); });
  if (freeBays <= 1) return true;
  const Lot lot(view);
  return !Outlook(Board(view, lot)).first;
}

std::vector<RescueMove> ChooseRescue(const LevelView& view, const std::set<Rescue>& available) {
  std::vector<RescueMove> moves;
  // A bay more is room for the rest of the level, whatever comes.
  const bool lockedBay = std::ranges::any_of(view.slots, [](const SlotView& slot) { return slot.locked; });
  if (available.contains(Rescue::extraBay) && lockedBay) moves.push_back({Rescue::extraBay});
  // A jetpack is weighed on the board: the lifts that lead out, the best first.
  const Lot lot(view);
  const Board board(view, lot);
  struct Lift {
    int car;
    int score;
  };
  std::vector<Lift> lifts;
  if (available.contains(Rescue::jetpack)) {
    for (std::size_t car = 0; car < lot.Cars().size(); ++car) {
      if (!lot.Cars()[car].color || !board.IsParked(int(car))) continue;
      // The jetpack sets it down in the VIP bay.
      Board lifted = board;
      lifted.AddBay();
      lifted.Send(int(car));
      if (const auto [out, score] = Outlook(lifted); out) lifts.push_back({lot.Cars()[car].id, score});
    }
  }
  std::ranges::stable_sort(lifts, std::greater{}, &Lift::score);
  for (const Lift& lift : lifts) moves.push_back({Rescue::jetpack, lift.car});
  // The sort and the shuffle act on what the board does not show.
  const bool baysHold = std::ranges::any_of(view.cars, [](const CarView& car) { return car.where == CarPlace::slot; });
  if (available.contains(Rescue::sort) && baysHold) moves.push_back({Rescue::sort});
  if (available.contains(Rescue::shuffle)) moves.push_back({Rescue::shuffle});
  return moves;
}
