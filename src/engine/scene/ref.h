// Checked weak handles. Whoever does not own a thing holds a Ref to it, which reads as empty once it is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

// A shared view of whether one Tracked thing still exists. Main thread only.
class Life {
 public:
  Life() = default;
  Life(const Life& other) : block_(other.block_) {
    if (block_) ++block_->holders;
  }
  Life(Life&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  Life& operator=(Life other) noexcept {
    std::swap(block_, other.block_);
    return *this;
  }
  ~Life() {
    if (block_) Release();
  }

  bool Alive() const { return block_ && block_->alive; }
  bool operator==(const Life&) const = default;

 private:
  friend class Tracked;
  struct Block {
    int holders = 1;
    bool alive = true;
  };
  static Life Begin();
  void Release();

  Block* block_ = nullptr;
};

// Base of everything that a Ref can point to or that can own a callback.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  const Life& Lifetime() const { return life_; }

 protected:
  ~Tracked() { EndLife(); }
  // Empties every Ref now, ahead of the destructor.
  void EndLife() { life_.block_->alive = false; }

 private:
  Life life_ = Life::Begin();
};

[[noreturn]] void ThrowEmptyRef();

// T may be incomplete wherever a Ref is only stored, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? target->Lifetime() : Life()) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return life_.Alive() ? target_ : nullptr; }
  explicit operator bool() const { return life_.Alive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life_.Alive()) ThrowEmptyRef();
    return target_;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(T* other) const requires(!std::is_const_v<T>) { return Get() == other; }
  bool operator==(std::nullptr_t) const { return !life_.Alive(); }

 private:
  T* target_ = nullptr;
  Life life_;
};

}  // namespace engine
