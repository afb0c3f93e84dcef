// Cat records written as letters, for the tests of the line rules: "RRB1" is two red cats, a blue one and a lucky cat.
#pragma once

#include <string>
#include <string_view>

#include "game/puzzle/lines/passenger_data.h"

namespace line_records {

inline constexpr std::string_view kColorLetters = "RBGPKZOWY";
inline constexpr std::string_view kSpecialLetters = "123";

inline PassengerData Record(char letter) {
  if (const auto special = kSpecialLetters.find(letter); special != std::string_view::npos) {
    return {ItemColor::Black, CatType(int(special) + 1)};
  }
  return {ItemColor(int(kColorLetters.find(letter)) + 1), CatType::Normal};
}

inline char ColorLetter(ItemColor color) { return color == ItemColor::Black ? '*' : kColorLetters[int(color) - 1]; }

// The colours of a pool, a special cat as '*'.
inline std::string ColorLetters(const std::vector<ItemColor>& colors) {
  std::string letters;
  for (ItemColor color : colors) letters += ColorLetter(color);
  return letters;
}

inline PassengerList Records(std::string_view letters) {
  PassengerList records;
  for (char letter : letters) records.push_back(Record(letter));
  return records;
}

inline char Letter(const PassengerData& record) {
  if (record.IsSpecial()) return kSpecialLetters[int(record.CatType) - 1];
  return ColorLetter(record.ItemColor);
}

inline std::string Letters(const PassengerList& records) {
  std::string letters;
  for (const auto& record : records) letters += Letter(record);
  return letters;
}

// "RRRBBR" becomes "RBR".
inline std::string Runs(const PassengerList& records) {
  std::string runs;
  for (char letter : Letters(records)) {
    if (runs.empty() || runs.back() != letter) runs += letter;
  }
  return runs;
}

}  // namespace line_records
