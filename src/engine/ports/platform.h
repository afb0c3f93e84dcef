// Everything that the game needs from the machine it runs on.
#pragma once

#include <memory>

namespace engine {

class AdNetwork;
class AnalyticsLog;
class Art;
class AudioDevice;
class Clock;
class Device;
class Files;
class Http;
class KeyValueStore;
class Store;
class StoreReview;

struct Platform {
  std::shared_ptr<Clock> clock;
  std::shared_ptr<Device> device;
  std::shared_ptr<Files> files;
  std::shared_ptr<KeyValueStore> store;
  std::shared_ptr<Art> art;
  std::shared_ptr<AudioDevice> audio;
  std::shared_ptr<Http> http;
  // Optional: without it analytics only reach the log.
  std::shared_ptr<AnalyticsLog> analytics;
  // Optional: without it no advert ever loads.
  std::shared_ptr<AdNetwork> ads;
  // Optional: without it every purchase fails as a store that never started.
  std::shared_ptr<Store> purchases;
  // Optional: without it a review request ends at once.
  std::shared_ptr<StoreReview> review;
};

}  // namespace engine
