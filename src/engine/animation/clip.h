// Animation clips: keyframed tracks with a length and timed events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/tween/ease.h"

namespace engine {

// Position and Rotation are offsets from the rest pose and Scale is a factor of it, so one clip suits many objects.
// Alpha and Active (on from 0.5) are absolute, and read the key's x.
enum class Channel { Position, Rotation, Scale, Alpha, Active };

struct Track {
  // From the animator's object, as in Object::Find.
  std::string path;
  Channel channel = Channel::Position;
  std::vector<Key<Vec3>> keys;
};

// A track whose keys have the same value on every axis: an even scale, an alpha, a switch.
Track UniformTrack(std::string path, Channel channel, const Curve& keys);

struct ClipEvent {
  float time = 0;
  std::string name;
};

struct Clip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;
};

using ClipPtr = std::shared_ptr<const Clip>;
ClipPtr MakeClip(Clip clip);

// What a state is played by in place of its name (FNV-1a).
constexpr int StateHash(std::string_view name) {
  std::uint32_t hash = 2166136261;
  for (char letter : name) hash = (hash ^ std::uint8_t(letter)) * 16777619;
  return int(hash);
}

}  // namespace engine
