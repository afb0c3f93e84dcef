// The interface's colours and measures, in units of the 1080 x 1920 canvas.
#pragma once

#include <string>
#include <string_view>

#include "engine/math.h"

namespace theme {

// One of the colours in which buttons, ribbons, cards and bars are painted.
struct Tone {
  std::string_view name;
  engine::Color light;
  engine::Color base;
  engine::Color lip;
  // Also the outline of text that stands on this tone.
  engine::Color outline;

  // "button" in green is "kit/button_green".
  std::string Sprite(std::string_view piece) const { return "kit/" + std::string(piece) + "_" + std::string(name); }
};

using engine::Rgb;

inline constexpr Tone Green{"green", Rgb(0xA6F044), Rgb(0x4CC41E), Rgb(0x2E9214), Rgb(0x1B5410)};
inline constexpr Tone Blue{"blue", Rgb(0x6FDCFF), Rgb(0x2398F2), Rgb(0x176AC8), Rgb(0x123A7C)};
inline constexpr Tone Red{"red", Rgb(0xFF8A78), Rgb(0xF0383C), Rgb(0xB81E30), Rgb(0x661020)};
inline constexpr Tone Gold{"gold", Rgb(0xFFEC70), Rgb(0xFFB41E), Rgb(0xDB7C0C), Rgb(0x74380A)};
inline constexpr Tone Purple{"purple", Rgb(0xCE96FF), Rgb(0x9450EC), Rgb(0x6A32C0), Rgb(0x38186E)};
inline constexpr Tone Orange{"orange", Rgb(0xFFC85A), Rgb(0xFF8E24), Rgb(0xD45E12), Rgb(0x6E2C0C)};
inline constexpr Tone Grey{"grey", Rgb(0xE6E0DC), Rgb(0xB4AAA6), Rgb(0x8A7E7A), Rgb(0x4E4442)};

inline constexpr engine::Color kWhite = Rgb(0xFFFFFF);
inline constexpr engine::Color kInk = Rgb(0x4A2318);
inline constexpr engine::Color kCream = Rgb(0xFFF3D8);
inline constexpr engine::Color kTextOnCream = Rgb(0x7A4020);
inline constexpr engine::Color kNight = Rgb(0x200C50);

inline constexpr float kTouchTarget = 120;
// The strip at the bottom of the screen that the banner advert may cover.
inline constexpr float kBannerHeight = 160;

}  // namespace theme
