// Bases of the managers that must be reachable from anywhere. Each world has its own instances.
#pragma once

#include <set>
#include <string>

#include "framework/prelude.h"

namespace GFramework {

// What the accessor does when the scene holds no instance.
enum class WhenMissing { Create, ReturnNothing };

template <class T, WhenMissing kWhenMissing>
class SingletonAccess : public engine::Component {
 public:
  static T* Instance() {
    if (!engine::World::Exists()) return nullptr;
    return Kept() ? Kept().Get() : GetInstance(/*autoNew=*/true);
  }
  static T* instance() { return Instance(); }
  static bool IsInstanceValid() { return engine::World::Exists() && Kept(); }

  // With `autoNew` the scene is searched again; without, the kept instance is all there is.
  static T* GetInstance(bool autoNew) {
    if (!engine::World::Exists()) return nullptr;
    if (autoNew) Kept() = engine::World::Current().FindFirst<T>();
    if constexpr (kWhenMissing == WhenMissing::Create) {
      if (autoNew && !Kept()) {
        engine::Object& holder = engine::World::Current().Create("[@" + std::string(engine::TypeName<T>()) + "]");
        holder.DontDestroyOnLoad();
        Kept() = holder.Add<T>();
      }
    }
    return Kept().Get();
  }

 protected:
  static engine::Ref<T>& Kept() { return engine::World::Local<Holder>().singleton; }

 private:
  struct Holder {
    engine::Ref<T> singleton;
  };
};

// The first instance wins and, at a scene's root, survives scene loads; later ones destroy their objects.
// A subclass that overrides Awake calls this one first.
template <class T, WhenMissing kWhenMissing>
class SceneSingleton : public SingletonAccess<T, kWhenMissing> {
 public:
  void Awake() override {
    engine::Ref<T>& kept = this->Kept();
    if (!kept) kept = static_cast<T*>(this);
    if (kept.Get() != this) {
      this->GetObject().Destroy();
      engine::World::Current().OnSceneLoaded.Add(this, &SceneSingleton::OnEventLevelWasLoaded);
    } else if (!this->GetObject().Parent()) {
      this->GetObject().DontDestroyOnLoad();
    }
  }

 private:
  void OnEventLevelWasLoaded() { this->GetObject().DestroyImmediate(); }
};

namespace Utils {
// Keeps one object of each name across scene loads.
class GlobalData : public engine::Component {
 public:
  void Awake() override {
    if (!GetObject().Parent()) GetObject().DontDestroyOnLoad();
    if (!engine::World::Local<Names>().cache.insert(GetObject().name).second) GetObject().DestroyImmediate();
  }

 private:
  struct Names {
    std::set<std::string> cache;
  };
};
}  // namespace Utils

// Found, never created.
template <class T>
using FoundSingleton = SceneSingleton<T, WhenMissing::ReturnNothing>;

// A plain object, one per world, made with its default constructor the first time the world asks for it. Each base
// keeps its own, as `Tag` tells them apart.
template <class T, class Tag>
class PlainSingleton {
 public:
  static T* Instance() { return &engine::World::Local<Holder>().instance; }
  static T* instance() { return Instance(); }

 private:
  struct Holder {
    T instance;
  };
};

namespace GUI {
template <class T>
using SingletonMono = FoundSingleton<T>;
using DontDestroyOnLoad = Utils::GlobalData;

template <class T>
class Singleton {
 public:
  static T* instance() { return PlainSingleton<T, Singleton>::instance(); }
};
}  // namespace GUI

namespace Utils {
template <class T>
using SingletonMono = FoundSingleton<T>;
template <class T>
using Singleton = PlainSingleton<T, struct UtilsSingleton>;
}  // namespace Utils

}  // namespace GFramework

template <class T>
using SingletonMono = GFramework::SceneSingleton<T, GFramework::WhenMissing::Create>;

// Removes no later instance, and only an instance that the accessor made survives scene loads.
template <class T>
using SingletonMonoDontDestroy = GFramework::SingletonAccess<T, GFramework::WhenMissing::Create>;

// A plain object, made on first use.
template <class T>
using Singleton = GFramework::PlainSingleton<T, struct RootSingleton>;
