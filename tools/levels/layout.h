// The lot of a level: where its pieces stand and which way its cars face, in board space (world units, the lot's
// middle at zero, the cats toward +z), as the map builder will place them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/random.h"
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
  // How far along the ray its outline lies; nothing when the ray misses it.
  std::optional<float> Hit(Vec2 origin, Vec2 direction) const;
};

// A place that a shape offers: where a car may stand and the axis along which it may face either way.
struct Place {
  Vec2 center{0};
  float axis = 0;
};

enum class Shape { Grid, Rows, Blocks, Ring, Spiral, Heart, Fish, Paw, Diagonal, Diamond, Count };
const char* ShapeName(Shape shape);

// `count` places of that shape, packed and centred within `height` of the lot; fewer when that cannot hold so many.
std::vector<Place> ShapePlaces(Shape shape, int count, float height);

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

// Whether a car facing this way there meets the road within its ray.
bool RayMeetsRoad(const Footprint& car);
// No outline meets one of the car's obstacle rays.
bool IsClear(const Footprint& car, const std::vector<const Footprint*>& others);

// Gives each car a heading along its place's axis by taking cars off the pile, each one clear of those still on it
// and of the fixtures; answers that order, or nothing when the pile cannot be taken apart. With `spread` 0 the cars
// clear the longest go first; with 1 any clear car may.
std::optional<std::vector<int>> Peel(std::vector<ParkedCar>& cars, const std::vector<Fixture>& fixtures,
                                     engine::Random& random, float spread);

}  // namespace levels
