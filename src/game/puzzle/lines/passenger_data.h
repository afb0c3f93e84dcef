// The record of one cat. A record is the cat itself, not a description of one: two records of the same colour and type
// are two cats, and only a copy of a record is the same cat. So a pool that is asked to give up a cat gives up that
// one, and never another of its colour that stands elsewhere in the queue.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "game/constants/enums.h"

struct PassengerData {
  // An empty place for a cat, such as an object of the cats' pool that has not been handed one yet.
  PassengerData() : PassengerData(::ItemColor::Undefine, ::CatType::Normal) {}
  // Each record made is a new cat, named after its colour and type: Red_Normal.
  PassengerData(::ItemColor color, ::CatType type)
      : name(EnumName(color) + "_" + EnumName(type)), CatType(type), ItemColor(color), identity_(NextIdentity()) {}

  std::string name;
  ::CatType CatType;
  ::ItemColor ItemColor;

  bool IsSpecial() const { return CatType != ::CatType::Normal; }
  bool operator==(const PassengerData& other) const { return identity_ == other.identity_; }

 private:
  // Levels are played side by side by the level checks.
  static std::uint64_t NextIdentity() {
    static std::atomic<std::uint64_t> made{0};
    return ++made;
  }

  std::uint64_t identity_;
};

// Front first.
using PassengerList = std::vector<PassengerData>;
