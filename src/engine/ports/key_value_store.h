// Settings and progress that outlast the run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class KeyValueStore {
 public:
  using Value = std::variant<std::int64_t, double, std::string>;

  virtual ~KeyValueStore() = default;

  virtual std::optional<Value> Get(std::string_view key) const = 0;
  virtual void Set(std::string_view key, Value value) = 0;
  virtual void Delete(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Keeps all changes since the last save, or none. After a failure the next save tries them again.
  virtual bool Save() = 0;
};

}  // namespace engine
