/*
 * Hands out reusable objects by pool name and makes a new one when none is free. An object is free
 * while its own active flag is off, and it is handed out still inactive: until the caller
 * activates it, the next request can return the same one. The scene tree owns the objects; pools
 * hold references, and drop the null ones before use.
 */
#include "engine/scene/object_pool.h"

#include "engine/log.h"
#include "engine/scene/world.h"

namespace engine {

ObjectPool& ObjectPool::Instance() { return World::Local<ObjectPool>(); }

void ObjectPool::Init() {
  if (root_) return;
  root_ = World::Current().Create("Pools");
  root_->DontDestroyOnLoad();
}

Object& ObjectPool::Root() {
  Init();
  return *root_;
}

void ObjectPool::InitializePool(const PoolDefinition& definition) {
  Pool& pool = pools_[definition.name];
  // Defining a name again replaces its template and tops the pool up; objects already made stay as
  // they are.
  pool.build = definition.build;
  std::erase(pool.objects, nullptr);
  while (int(pool.objects.size()) < definition.initialSize) Grow(definition.name, pool);
}

void ObjectPool::RemovePool(std::string_view name) {
  const auto found = pools_.find(name);
  if (found == pools_.end()) return;
  for (const auto& object : found->second.objects) {
    if (object) object->Destroy();
  }
  pools_.erase(found);
}

Object* ObjectPool::GetObjectFromPool(std::string_view name) {
  const auto found = pools_.find(name);
  if (found == pools_.end()) {
    Log("missing pool '{}'", name);
    return nullptr;
  }
  auto& [poolName, pool] = *found;
  std::erase(pool.objects, nullptr);
  for (const auto& object : pool.objects) {
    if (!object->ActiveSelf()) return object.Get();
  }
  return &Grow(poolName, pool);
}

void ObjectPool::Return(Object& object) {
  // Deactivated first, so that OnDisable hooks still find the object beneath its old parent.
  object.SetActive(false);
  object.SetParent(&Root());
}

std::vector<Ref<Object>> ObjectPool::Objects(std::string_view name) const {
  const auto found = pools_.find(name);
  if (found == pools_.end()) return {};
  auto objects = found->second.objects;
  std::erase(objects, nullptr);
  return objects;
}

std::vector<std::string> ObjectPool::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, pool] : pools_) names.push_back(name);
  return names;
}

void ObjectPool::Trim(std::string_view name, std::size_t keep) {
  const auto found = pools_.find(name);
  if (found == pools_.end()) return;
  auto& objects = found->second.objects;
  std::erase(objects, nullptr);
  // Goes by position alone, so objects in use past the first `keep` are destroyed too.
  for (std::size_t i = keep; i < objects.size(); ++i) objects[i]->Destroy();
  if (objects.size() > keep) objects.resize(keep);
}

Object& ObjectPool::Grow(const std::string& name, Pool& pool) {
  Object& object = Root().AddChild(name, [&pool](Object& fresh) {
    pool.build(fresh);
    // Switched off before construction ends, so that Awake waits until the object is first
    // activated.
    fresh.SetActive(false);
  });
  pool.objects.emplace_back(object);
  return object;
}

}  // namespace engine
