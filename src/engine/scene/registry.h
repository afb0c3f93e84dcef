// The enabled components of one kind, for a system that visits them all (drawing, rays, animation).
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

// Base of such a component T. A subclass that overrides the enable hooks calls these too.
template <class T>
class Registered : public Component {
 public:
  // In the order in which they were enabled.
  static const std::vector<T*>& All() { return World::Local<List>().items; }

  void OnEnable() override { World::Local<List>().items.push_back(static_cast<T*>(this)); }
  void OnDisable() override { std::erase(World::Local<List>().items, static_cast<T*>(this)); }

 private:
  struct List {
    std::vector<T*> items;
  };
};

}  // namespace engine
