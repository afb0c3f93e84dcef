// A value that depends on the app's version, as the remote update switches give it.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// Two to four dotted whole numbers, "1.2" or "1.2.3.4"; nothing for any other text.
std::optional<std::vector<int>> ParseVersion(const std::string& text);

template <class T>
struct ConfigByVersion {
  struct Config {
    std::string version;
    T value{};
  };

  // Decided once: later calls give the same value whatever version they pass.
  T GetValueGreaterEqualTo(const std::string& appVersion) {
    if (!isDirty) return currentValue;
    SetValue(Pick(appVersion));
    return currentValue;
  }
  void SetValue(T value) {
    currentValue = value;
    isDirty = false;
  }

  std::vector<Config> configs;
  bool isDirty = true;
  T currentValue{};

 private:
  T Pick(const std::string& appVersion) const {
    if (configs.empty()) return T{};
    if (configs.size() == 1) return configs.front().value;
    // Versions that do not parse sort last, so that the fallback is the lowest real version.
    std::vector<std::pair<std::optional<std::vector<int>>, const Config*>> sorted;
    for (const Config& config : configs) sorted.emplace_back(ParseVersion(config.version), &config);
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
      if (!a.first || !b.first) return a.first.has_value() && !b.first.has_value();
      return *a.first < *b.first;
    });
    const auto app = ParseVersion(appVersion);
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
      if (it->first && app && *it->first <= *app) return it->second->value;
    }
    return sorted.front().second->value;
  }
};

struct BoolConfigByVersion : ConfigByVersion<bool> {
  std::string AndroidUrl;
  std::string iOSUrl;
};
