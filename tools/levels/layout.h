// The lot of a level: where its pieces stand and which way its cars face, in board space (world units, the lot's
// middle at zero, the cats toward +z), as the map builder will place them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/random.h"
#include "engine/scene/world.h"
#include "game/constants/enums.h"

namespace levels {

using engine::Vec2;

// A piece's footprint: its length runs along `heading`, degrees about the vertical axis (0 is +x, 90 is -z).
struct Footprint {
  Vec2 center{0};
  float heading = 0;
  float length = 0;
  float width = 0;

  Vec2 Forward() const;
  // The point at which its nose stands.
  Vec2 Nose() const { return center + Forward() * (length / 2); }
  bool Overlaps(const Footprint& other, float clearance) const;
};

// A place that a shape offers: where a car may stand and the axis along which it may face either way; a roomy one
// has the length of a coach along it.
struct Place {
  Vec2 center{0};
  float axis = 0;
  bool roomy = false;
};

enum class Shape { Grid, Rows, Blocks, Ring, Spiral, Heart, Fish, Paw, Diagonal, Diamond, Count };
const char* ShapeName(Shape shape);

// How the places are laid out: all on the shape's own lattice, or in blocks, some of them diagonal and some rows of
// coaches, whose seams the shape's outline then cuts across. A chevron is two diagonals meeting at a middle column,
// a band a diagonal across the middle under a row of coaches, sides a diagonal between straight columns, corners two
// diagonal quarters, a frame straight rows around a diagonal core, stripes a diagonal down the middle.
enum class Mix { Plain, Chevron, Band, Sides, Corners, Frame, Stripes, Count };
const char* MixName(Mix mix);

// `count` places of that shape and mix, packed and centred within `height` of the lot; fewer when that cannot hold so
// many. Each `variant` turns the diagonals the other way, or shifts them, so that a board that cannot be taken apart
// has others to try.
std::vector<Place> ShapePlaces(Shape shape, Mix mix, int count, float height, int variant = 0);

// Solid pieces that stay put, such as a garage, and what a peel of the lot must leave them.
struct Fixture {
  Footprint body;
};

struct ParkedCar {
  Footprint body;
  CarType type = CarType::Car_4_seat;
};

// Moves every footprint as the map builder does: centred across the lot, hanging from its far edge.
void PlaceLikeTheBoard(const std::vector<Footprint*>& pieces);

// The lot as the game's rays find it: the game's ring road and a solid box for each piece that stands, in a world of
// their own, where the game's rule (game/puzzle/cars/way_out.h) judges a car. There is one world at a time, so a lot
// cannot stand while the game runs.
class Lot {
 public:
  Lot();
  ~Lot();
  Lot(const Lot&) = delete;
  Lot& operator=(const Lot&) = delete;

  // Stands a solid piece until it is taken off; answers its number.
  int Stand(const Footprint& piece);
  void TakeOff(int piece);

  // A car that stands there, in its own box or none, would leave at a tap.
  bool CanLeave(const Footprint& car) const;
  // Its road ray meets a road.
  bool FacesARoad(const Footprint& car) const;
  // Its obstacle rays meet no piece, wherever the road may be.
  bool NothingAhead(const Footprint& car) const;

 private:
  std::unique_ptr<engine::World> world_;
  std::vector<engine::Object*> pieces_;
};

// Gives each car a heading along its place's axis by taking cars off the pile, each one clear of those still on it
// and of the fixtures; answers that order, or nothing when the pile cannot be taken apart. With `spread` 0 the cars
// clear the longest go first; with 1 any clear car may.
std::optional<std::vector<int>> Peel(std::vector<ParkedCar>& cars, const std::vector<Fixture>& fixtures,
                                     engine::Random& random, float spread);

}  // namespace levels
