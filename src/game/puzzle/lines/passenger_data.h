// The record of one cat. Records of the same colour and type are interchangeable.
#pragma once

#include <vector>

#include "game/constants/enums.h"

struct PassengerData {
  ::ItemColor ItemColor = ::ItemColor::Undefine;
  ::CatType CatType = ::CatType::Normal;

  bool IsSpecial() const { return CatType != ::CatType::Normal; }
  bool operator==(const PassengerData&) const = default;
};

// Front first.
using PassengerList = std::vector<PassengerData>;
