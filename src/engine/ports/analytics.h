// Where analytics events and user properties end up. Nothing here leaves the machine unless an adapter sends it.
#pragma once

#include <string>

namespace engine {

class AnalyticsLog {
 public:
  virtual ~AnalyticsLog() = default;

  // `sink` is "engine", "backend" or "attribution"; `params` is a JSON object.
  virtual void Event(const std::string& sink, const std::string& name, const std::string& params) = 0;
  virtual void UserProperty(const std::string& name, const std::string& value) = 0;
  // The attribution service's id of this installation.
  virtual std::string InstallId() = 0;
};

}  // namespace engine
