// Named pools of objects that survive scene loads. An inactive object is a free one; the pool resets nothing.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

struct PoolDefinition {
  std::string name;
  Template build;
  int initialSize = 1;
};

class ObjectPool {
 public:
  static ObjectPool& Instance();

  // Makes the pools' root.
  void Init();
  // Adds a pool, or tops up the one of that name.
  void InitializePool(const PoolDefinition& definition);
  // Destroys the pool with all its objects.
  void RemovePool(std::string_view name);
  // A free object, still inactive: it counts as taken once the caller activates it. Null for an unknown pool.
  Object* GetObjectFromPool(std::string_view name);
  // Deactivates the object and puts it beneath the pools' root, where a scene load does not reach it.
  void Return(Object& object);
  // Every object of the pool, free or taken.
  std::vector<Ref<Object>> Objects(std::string_view name) const;
  std::vector<std::string> Names() const;
  // Forgets the objects that are gone, and destroys all but the first `keep` of the others.
  void Trim(std::string_view name, std::size_t keep);
  Object& Root();

 private:
  struct Pool {
    Template build;
    std::vector<Ref<Object>> objects;
  };

  Object& Grow(const std::string& name, Pool& pool);

  Ref<Object> root_;
  std::map<std::string, Pool, std::less<>> pools_;
};

}  // namespace engine
