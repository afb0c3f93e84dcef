// Everything that the game needs from the machine it runs on.
#pragma once

#include <memory>

namespace engine {

class Art;
class AudioDevice;
class Clock;
class Device;
class Files;
class Http;
class KeyValueStore;

struct Platform {
  std::shared_ptr<Clock> clock;
  std::shared_ptr<Device> device;
  std::shared_ptr<Files> files;
  std::shared_ptr<KeyValueStore> store;
  std::shared_ptr<Art> art;
  std::shared_ptr<AudioDevice> audio;
  std::shared_ptr<Http> http;
};

}  // namespace engine
