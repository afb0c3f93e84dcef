#include "levels/layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/box_collider.h"
#include "game/puzzle/board/board_layout.h"
#include "game/puzzle/board/board_scene.h"
#include "game/puzzle/cars/way_out.h"

using namespace engine;

namespace levels {

namespace {

using namespace board;

// Room between neighbours along a car and across it.
constexpr float kAlong = 3.75f;
constexpr float kAcross = 1.95f;
// The lot less its margin, which the pieces must fit.
constexpr Vec2 kRoom{kLotHalf.x - kLotMargin, kLotHalf.y - kLotMargin};

float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

// Room along a coach.
constexpr float kCoachAlong = 4.75f;

struct Lattice {
  Vec2 pitch;
  float axis;
  // Turned by this much, for diagonal rows.
  float turn = 0;
  // Shifted by this much along its own rows, before the turn.
  Vec2 phase{0};
  bool roomy = false;
};

struct Cell {
  Vec2 center;
  float axis;
  float rank;
  // On the shape's own lattice, whose shape may set the axis.
  bool own = true;
  bool roomy = false;
};

// The outline that a car on the lattice needs clear of its neighbours.
Footprint BodyOf(const Lattice& lattice, Vec2 at) {
  return {at, lattice.axis, (lattice.roomy ? kCoachAlong : kAlong) - 0.3f, kAcross - 0.3f};
}

std::vector<Cell> CellsOf(const Lattice& lattice, float halfHeight) {
  std::vector<Cell> cells;
  const float c = std::cos(Radians(lattice.turn)), s = std::sin(Radians(lattice.turn));
  const int nx = int(40 / lattice.pitch.x), nz = int(40 / lattice.pitch.y);
  for (int i = -nx; i <= nx; ++i) {
    for (int j = -nz; j <= nz; ++j) {
      // Odd counts of cells keep a cell on the middle line, so that shapes stay symmetric.
      const Vec2 flat = Vec2{i * lattice.pitch.x, j * lattice.pitch.y} + lattice.phase;
      const Vec2 at{flat.x * c - flat.y * s, flat.x * s + flat.y * c};
      const Footprint body = BodyOf(lattice, at);
      const Vec2 reach = glm::abs(body.Forward()) * (body.length / 2) +
                         glm::abs(Vec2(-body.Forward().y, body.Forward().x)) * (body.width / 2);
      if (std::abs(at.x) + reach.x > kRoom.x || std::abs(at.y) + reach.y > halfHeight) continue;
      cells.push_back({at, lattice.axis, 0, true, lattice.roomy});
    }
  }
  return cells;
}

constexpr Lattice kUpright{{kAcross, kAlong}, 90};
constexpr Lattice kLying{{kAlong, kAcross}, 0};
constexpr Lattice kSquare{{kAlong, kAlong}, 90};
constexpr Lattice kSlanted{{kAcross, kAlong}, 45, 45};
constexpr Lattice kCounterSlanted{{kAcross, kAlong}, 135, -45};
constexpr Lattice kCoachRows{{kCoachAlong, kAcross}, 0, 0, {0, 0}, true};
constexpr Lattice kCoachColumns{{kAcross, kCoachAlong}, 90, 0, {0, 0}, true};

// A full car park parks its cars a hand's breadth apart, as tight as a truck or a coach and its neighbours allow.
constexpr float kTightAlong = 3.55f, kTightAcross = 1.75f, kTightCoachAlong = 4.65f, kTightClearance = 0.2f;

// The lattices that a board is laid out on. A roomy board's square lattice gives its cells the shape's own headings;
// a tight board has none, and stands its cars upright instead.
struct Lattices {
  Lattice upright, lying, square, slanted, counter, coachRows, coachColumns;
  bool shapeTurnsSquare = true;
};
constexpr Lattices kRoomy{kUpright, kLying, kSquare, kSlanted, kCounterSlanted, kCoachRows, kCoachColumns};
constexpr Lattices kTight{{{kTightAcross, kTightAlong}, 90},
                          {{kTightAlong, kTightAcross}, 0},
                          {{kTightAcross, kTightAlong}, 90},
                          {{kTightAcross, kTightAlong}, 45, 45},
                          {{kTightAcross, kTightAlong}, 135, -45},
                          {{kTightCoachAlong, kTightAcross}, 0, 0, {0, 0}, true},
                          {{kTightAcross, kTightCoachAlong}, 90, 0, {0, 0}, true},
                          false};
// Standing rows in place of lying ones, which hold more cars in a lot shorter than it is wide.
constexpr Lattices kTightStanding{kTight.upright, kTight.upright,   kTight.square,       kTight.slanted,
                                  kTight.counter, kTight.coachRows, kTight.coachColumns, false};

Lattice OwnLattice(Shape shape, const Lattices& set = kRoomy) {
  return shape == Shape::Rows || shape == Shape::Fish                               ? set.lying
         : shape == Shape::Blocks || shape == Shape::Ring || shape == Shape::Spiral ? set.square
         : shape == Shape::Diagonal                                                 ? set.slanted
                                                                                    : set.upright;
}

// The blocks of a mixed board: the shape's own lattice, one of the two diagonals, or rows or columns of coaches.
enum class Patch { Own, Slant, Counter, CoachRows, CoachColumns };

// Which block a point belongs to, in the board's own measure: the pile's reach is 1 on each axis.
Patch PatchOf(Mix mix, Vec2 q) {
  const float ring = std::max(std::abs(q.x), std::abs(q.y));
  switch (mix) {
    case Mix::Plain:
    case Mix::Count:
      return Patch::Own;
    case Mix::Chevron:
      return std::abs(q.x) < 0.22f ? Patch::CoachColumns : q.x < 0 ? Patch::Slant : Patch::Counter;
    case Mix::Band:
      return q.y > 0.55f ? Patch::CoachRows : std::abs(q.y) < 0.35f ? Patch::Slant : Patch::Own;
    case Mix::Sides:
      return std::abs(q.x) > 0.55f ? Patch::Own : Patch::Slant;
    case Mix::Corners:
      return q.x * q.y >= 0 ? Patch::Slant : q.y > 0.5f ? Patch::CoachRows : Patch::Own;
    case Mix::Frame:
      return ring > 0.62f ? Patch::Own : Patch::Slant;
    case Mix::Stripes:
      return std::abs(q.x) < 0.3f ? Patch::Counter : q.y < -0.4f ? Patch::CoachRows : Patch::Own;
  }
  return Patch::Own;
}

// A diagonal among a diagonal board's own cells is a row; the variants turn the diagonals the other way and shift
// them across their rows.
Lattice LatticeOf(Patch patch, Shape shape, int variant, const Lattices& set) {
  const bool turned = variant % 2 == 1, diagonal = shape == Shape::Diagonal;
  Lattice lattice = OwnLattice(shape, set);
  switch (patch) {
    case Patch::Own:
      return lattice;
    case Patch::Slant:
      lattice = diagonal ? set.lying : turned ? set.counter : set.slanted;
      break;
    case Patch::Counter:
      lattice = diagonal ? set.upright : turned ? set.slanted : set.counter;
      break;
    case Patch::CoachRows:
      return set.coachRows;
    case Patch::CoachColumns:
      return set.coachColumns;
  }
  lattice.phase = {float(variant / 2 % 3) * lattice.pitch.x / 3, float(variant / 6 % 2) * lattice.pitch.y / 2};
  return lattice;
}

float Heart(Vec2 p) {
  const float x = p.x * 1.3f, y = p.y * 1.3f + 0.25f;
  const float a = x * x + y * y - 1;
  return a * a * a - x * x * y * y * y + 1;
}

float Fish(Vec2 p) {
  const float body = std::hypot((p.x - 0.2f) / 0.72f, p.y / 0.5f);
  const float tail = p.x < -0.5f && p.x > -1 && std::abs(p.y) <= 0.9f * (-0.5f - p.x) + 0.12f ? 0.97f : 9;
  return std::min(body, tail);
}

float Paw(Vec2 p) {
  float best = std::hypot(p.x / 0.5f, (p.y + 0.32f) / 0.38f);
  for (const Vec2& toe : {Vec2(-0.62f, 0.22f), Vec2(-0.22f, 0.6f), Vec2(0.22f, 0.6f), Vec2(0.62f, 0.22f)}) {
    best = std::min(best, glm::length(p - toe) / 0.22f);
  }
  return best;
}

// The order in which a spiral from the middle visits the cells of a square lattice.
float SpiralRank(Vec2 at, float& axis) {
  const int i = int(std::lround(at.x / kAlong)), j = int(std::lround(at.y / kAlong));
  const int ring = std::max(std::abs(i), std::abs(j));
  if (ring == 0) {
    axis = 0;
    return 0;
  }
  // Along each ring: the right side upward, the top leftward, the left downward, the bottom rightward.
  const int side = 2 * ring;
  int step = 0;
  if (i == ring && j > -ring) {
    step = j + ring, axis = 90;
  } else if (j == ring) {
    step = side + (ring - i), axis = 0;
  } else if (i == -ring) {
    step = 2 * side + (ring - j), axis = 90;
  } else {
    step = 3 * side + (i + ring), axis = 0;
  }
  return float((2 * ring - 1) * (2 * ring - 1)) + float(step);
}

}  // namespace

Vec2 Footprint::Forward() const { return {std::cos(Radians(heading)), -std::sin(Radians(heading))}; }

bool Footprint::Overlaps(const Footprint& other, float clearance) const {
  // Separating axes of two boxes: the sides of each.
  const auto corners = [](const Footprint& box, float grow) {
    const Vec2 f = box.Forward(), side{-f.y, f.x};
    const Vec2 a = f * (box.length / 2 + grow), b = side * (box.width / 2 + grow);
    return std::array<Vec2, 4>{box.center + a + b, box.center + a - b, box.center - a - b, box.center - a + b};
  };
  const auto mine = corners(*this, clearance / 2), theirs = corners(other, clearance / 2);
  for (const Footprint* box : {this, &other}) {
    const Vec2 f = box->Forward();
    for (const Vec2& axis : {f, Vec2(-f.y, f.x)}) {
      float minA = 1e9f, maxA = -1e9f, minB = 1e9f, maxB = -1e9f;
      for (const Vec2& p : mine) minA = std::min(minA, glm::dot(p, axis)), maxA = std::max(maxA, glm::dot(p, axis));
      for (const Vec2& p : theirs) minB = std::min(minB, glm::dot(p, axis)), maxB = std::max(maxB, glm::dot(p, axis));
      if (maxA < minB || maxB < minA) return false;
    }
  }
  return true;
}

const char* ShapeName(Shape shape) {
  static constexpr const char* kNames[] = {"grid",  "rows", "blocks", "ring",     "spiral",
                                           "heart", "fish", "paw",    "diagonal", "diamond"};
  return kNames[int(shape)];
}

const char* MixName(Mix mix) {
  static constexpr const char* kNames[] = {"plain", "chevron", "band", "sides", "corners", "frame", "stripes"};
  return kNames[int(mix)];
}

namespace {

void RankCells(Shape shape, std::vector<Cell>& cells) {
  for (Cell& cell : cells) {
    const Vec2 p = cell.center / kRoom;
    switch (shape) {
      case Shape::Grid:
      case Shape::Rows:
        cell.rank = std::max(std::abs(p.x), std::abs(p.y) * 1.1f);
        break;
      case Shape::Diagonal:
        cell.rank = std::max(std::abs(p.x), std::abs(p.y));
        break;
      case Shape::Blocks: {
        cell.rank = std::max(std::abs(p.x), std::abs(p.y));
        const int i = int(std::lround(cell.center.x / kAlong)), j = int(std::lround(cell.center.y / kAlong));
        if (cell.own) cell.axis = (i + j) % 2 == 0 ? 90 : 0;
        break;
      }
      case Shape::Ring:
        cell.rank = std::max(std::abs(p.x), std::abs(p.y));
        cell.rank = cell.rank < 0.2f ? 2 : cell.rank;
        if (cell.own) cell.axis = std::abs(p.x) >= std::abs(p.y) ? 90 : 0;
        break;
      case Shape::Spiral: {
        float axis = cell.axis;
        cell.rank = SpiralRank(cell.center, axis);
        if (cell.own) cell.axis = axis;
        break;
      }
      case Shape::Heart:
        cell.rank = Heart(p);
        break;
      case Shape::Fish:
        cell.rank = Fish(p);
        break;
      case Shape::Paw:
        cell.rank = Paw(p);
        break;
      case Shape::Diamond:
        cell.rank = std::abs(p.x) + std::abs(p.y);
        break;
      case Shape::Count:
        break;
    }
    // Ties go the same way on both sides of the middle line, so that the shape stays symmetric.
    cell.rank += std::abs(cell.center.x) * 1e-4f + (cell.center.y < 0 ? 1e-5f : 0);
  }
  std::ranges::stable_sort(cells, {}, &Cell::rank);
}

}  // namespace

namespace {

// The cells of a mixed board, whose blocks lie within `window` of the pile's `reach`, and the shape's own rows outside.
std::vector<Cell> MixedCells(Shape shape, Mix mix, int variant, float halfHeight, Vec2 reach, float window,
                             const Lattices& set = kRoomy) {
  std::vector<Cell> mixed;
  for (const Patch patch : {Patch::Own, Patch::Slant, Patch::Counter, Patch::CoachRows, Patch::CoachColumns}) {
    const Lattice lattice = LatticeOf(patch, shape, variant, set);
    for (Cell& cell : CellsOf(lattice, halfHeight)) {
      const Vec2 q = cell.center / kRoom / reach / window;
      if ((std::max(std::abs(q.x), std::abs(q.y)) > 1 ? Patch::Own : PatchOf(mix, q)) != patch) continue;
      cell.own = patch == Patch::Own && set.shapeTurnsSquare;
      mixed.push_back(cell);
    }
  }
  RankCells(shape, mixed);
  return mixed;
}

// The first `count` cells in the order offered, each clear of those taken before it: along the seams of the blocks
// a cell that would touch one is left out. What the first offer cannot hold the shape's own rows fill out, then the
// densest.
std::vector<Cell> TakeCells(Shape shape, const std::vector<Cell>& offered, int count, float halfHeight) {
  std::vector<Cell> taken;
  std::vector<Footprint> bodies;
  const auto take = [&](const std::vector<Cell>& cells) {
    for (const Cell& cell : cells) {
      if (int(taken.size()) >= count) return;
      const Footprint body{cell.center, cell.axis, (cell.roomy ? kCoachAlong : kAlong) - 0.3f, kAcross - 0.3f};
      if (std::ranges::any_of(bodies, [&body](const Footprint& other) { return other.Overlaps(body, 0.05f); }))
        continue;
      taken.push_back(cell);
      bodies.push_back(body);
    }
  };
  take(offered);
  bool own = true;
  for (const Lattice& filler : {OwnLattice(shape), kUpright, kLying}) {
    if (int(taken.size()) >= count) break;
    std::vector<Cell> more = CellsOf(filler, halfHeight);
    for (Cell& cell : more) cell.own = own;
    own = false;
    RankCells(shape, more);
    take(more);
  }
  return taken;
}

// A pile of this many cars fills the lot; its mix must show at least a few diagonals.
constexpr int kFullPark = 39, kFewDiagonals = 5;

// A pile too large for its mix on the usual pitches, packed as a full car park: the mix's blocks on the tight pitches
// over the whole room, then straight cars in the gaps that the seams of the blocks and the lot's edges leave.
std::vector<Cell> PackTightly(Shape shape, Mix mix, int count, float halfHeight, int variant, const Lattices& set,
                              float window) {
  std::vector<Cell> offered = MixedCells(shape, mix, variant, halfHeight, {1, halfHeight / kRoom.y}, window, set);
  std::vector<Cell> gaps;
  constexpr float kStep = 0.25f;
  const int nx = int(kRoom.x / kStep), nz = int(halfHeight / kStep);
  for (const float axis : {90.f, 0.f}) {
    const Vec2 reach = (axis == 0 ? Vec2(kTightAlong, kTightAcross) : Vec2(kTightAcross, kTightAlong)) / 2.f;
    for (int i = -nx; i <= nx; ++i) {
      for (int j = -nz; j <= nz; ++j) {
        const Vec2 at{float(i) * kStep, float(j) * kStep};
        if (std::abs(at.x) + reach.x > kRoom.x || std::abs(at.y) + reach.y > halfHeight) continue;
        gaps.push_back({at, axis, 0, false, false});
      }
    }
  }
  RankCells(shape, gaps);
  std::vector<Cell> taken;
  std::vector<Footprint> bodies;
  for (const std::vector<Cell>* cells : {&offered, &gaps}) {
    for (const Cell& cell : *cells) {
      if (int(taken.size()) >= count) return taken;
      const Footprint body{cell.center, cell.axis,
                           board::CarLength(SeatCount(cell.roomy ? CarType::Car_10_seat : CarType::Car_6_seat)),
                           board::kCarWidth};
      if (std::ranges::any_of(bodies, [&body](const Footprint& other) {
            return glm::length(other.center - body.center) < 5 && other.Overlaps(body, kTightClearance);
          }))
        continue;
      taken.push_back(cell);
      bodies.push_back(body);
    }
  }
  return taken;
}

// The first tight packing that holds the pile: the variant's own, then with the blocks shifted, then on standing rows,
// then with the blocks kept nearer the middle.
std::vector<Cell> DenseCells(Shape shape, Mix mix, int count, float halfHeight, int variant) {
  std::vector<Cell> taken;
  for (const float window : {1.f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f}) {
    for (const Lattices* set : {&kTight, &kTightStanding}) {
      if (set == &kTightStanding && shape != Shape::Rows && shape != Shape::Fish) continue;
      for (int shift = 0; shift < 12; shift += 2) {
        taken = PackTightly(shape, mix, count, halfHeight, variant + shift, *set, window);
        if (int(taken.size()) >= count) return taken;
      }
    }
  }
  return taken;
}

}  // namespace

std::vector<Place> ShapePlaces(Shape shape, Mix mix, int count, float height, int variant) {
  const float halfHeight = std::min(kRoom.y, height / 2);
  std::vector<Cell> cells = CellsOf(OwnLattice(shape), halfHeight);
  RankCells(shape, cells);
  std::vector<Cell> taken = TakeCells(shape, cells, count, halfHeight);
  if (mix != Mix::Plain) {
    // The blocks are laid out over the reach that the plain shape has, so that a small board mixes as a large one
    // does; a pile too large for the mix keeps it to its middle, among straight rows.
    Vec2 reach{0.05f};
    for (const Cell& cell : taken) reach = glm::max(reach, glm::abs(cell.center) / kRoom);
    bool mixes = false;
    for (const float window : {1.f, 0.75f, 0.55f, 0.4f, 0.3f}) {
      std::vector<Cell> mixed =
          TakeCells(shape, MixedCells(shape, mix, variant, halfHeight, reach, window), count, halfHeight);
      if (int(mixed.size()) < count) continue;
      taken = std::move(mixed);
      mixes = true;
      break;
    }
    // A large pile that its mix holds only by keeping the blocks to a handful of diagonals in its middle reads as
    // straight rows: it too is packed as a full car park.
    const auto diagonal = [](const Cell& cell) { return std::fmod(cell.axis + 360.f, 90.f) > 1.f; };
    if (mixes && count >= kFullPark && std::ranges::count_if(taken, diagonal) < kFewDiagonals) mixes = false;
    // Rather than fall back to straight rows, a pile that fills the lot mixes as a full car park does.
    if (!mixes) {
      std::vector<Cell> dense = DenseCells(shape, mix, count, halfHeight, variant);
      if (int(dense.size()) >= count) taken = std::move(dense);
    }
  }
  std::vector<Place> places;
  for (const Cell& cell : taken) places.push_back({cell.center, cell.axis, cell.roomy});
  return places;
}

void PlaceLikeTheBoard(const std::vector<Footprint*>& pieces) {
  Vec2 low{1e9f}, high{-1e9f};
  for (const Footprint* piece : pieces) {
    const Vec2 f = piece->Forward(), side{-f.y, f.x};
    const Vec2 reach = glm::abs(f) * (piece->length / 2) + glm::abs(side) * (piece->width / 2);
    low = glm::min(low, piece->center - reach);
    high = glm::max(high, piece->center + reach);
  }
  const Vec2 shift{-(low.x + high.x) / 2, kRoom.y - high.y};
  for (Footprint* piece : pieces) piece->center += shift;
}

namespace {

CarRays RaysOf(const Footprint& car) { return ::RaysOf({car.center.x, 0, car.center.y}, car.heading, car.length); }

}  // namespace

Lot::Lot() : world_(std::make_unique<engine::World>(engine::Platform{})) {
  Object& roads = world_->Create("Roads");
  BuildRoads(roads, roads.Add<RoadMap>());
}

Lot::~Lot() = default;

int Lot::Stand(const Footprint& piece) {
  Object& box = world_->Create("Piece");
  box.layer = kObstacleLayer;
  box.SetPosition({piece.center.x, 0, piece.center.y});
  box.SetEulerAngles({0, piece.heading, 0});
  box.Add<BoxCollider>(Vec3(piece.length, kCarHeight, piece.width), Vec3(0, kCarHeight / 2, 0));
  pieces_.push_back(&box);
  return int(pieces_.size()) - 1;
}

void Lot::TakeOff(int piece) { pieces_.at(std::size_t(piece))->SetActive(false); }

bool Lot::CanLeave(const Footprint& car) const { return WayIsOpen(RaysOf(car)); }

bool Lot::FacesARoad(const Footprint& car) const { return FindRoad(RaysOf(car)).has_value(); }

bool Lot::NothingAhead(const Footprint& car) const { return !FirstObstacle(RaysOf(car)); }

std::optional<std::vector<int>> Peel(std::vector<ParkedCar>& cars, const std::vector<Fixture>& fixtures,
                                     engine::Random& random, float spread) {
  std::vector<int> pile(cars.size());
  for (std::size_t i = 0; i < cars.size(); ++i) pile[i] = int(i);
  // The step at which each car first had a clear way.
  std::vector<int> clearSince(cars.size(), -1);
  std::vector<int> order;
  Lot lot;
  std::vector<int> standing;
  for (const ParkedCar& car : cars) standing.push_back(lot.Stand(car.body));
  for (const Fixture& fixture : fixtures) lot.Stand(fixture.body);
  for (int step = 0; !pile.empty(); ++step) {
    struct Choice {
      int car;
      float heading;
    };
    std::vector<Choice> choices;
    for (int i : pile) {
      Footprint body = cars[std::size_t(i)].body;
      for (const float turn : {0.f, 180.f}) {
        // Turned about, the car keeps its box.
        body.heading = std::fmod(cars[std::size_t(i)].body.heading + turn, 360.f);
        if (lot.CanLeave(body)) choices.push_back({i, body.heading});
      }
    }
    if (choices.empty()) return std::nullopt;
    for (const Choice& choice : choices) {
      if (clearSince[std::size_t(choice.car)] < 0) clearSince[std::size_t(choice.car)] = step;
    }
    // Mostly the car that has been clear the longest, so that a run of the order can leave side by side; with
    // `spread`, any clear one, which makes the order a chain that a player must unpick.
    random.Shuffle(choices);
    Choice chosen = choices.front();
    if (random.Value() >= spread) {
      for (const Choice& choice : choices) {
        if (clearSince[std::size_t(choice.car)] < clearSince[std::size_t(chosen.car)]) chosen = choice;
      }
    }
    cars[std::size_t(chosen.car)].body.heading = chosen.heading;
    order.push_back(chosen.car);
    lot.TakeOff(standing[std::size_t(chosen.car)]);
    std::erase(pile, chosen.car);
  }
  return order;
}

}  // namespace levels
