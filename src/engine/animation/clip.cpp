/*
 * Builds clip data, copying each single-valued key to all three axes and making finished clips
 * shared and read-only.
 */
#include "engine/animation/clip.h"

namespace engine {

Track UniformTrack(std::string path, Channel channel, const Curve& keys) {
  Track track{std::move(path), channel};
  for (const auto& key : keys) track.keys.push_back({key.time, Vec3(key.value), key.ease});
  return track;
}

ClipPtr MakeClip(Clip clip) { return std::make_shared<const Clip>(std::move(clip)); }

}  // namespace engine
