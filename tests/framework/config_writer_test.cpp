/*
 * Writes single numbers, records and a small shop to JSON, compares the exact text and reads most
 * of them back. Scoop nests inside Cone, so writing one full Cone passes through strings, numbers,
 * an enum by name, a vector and a list of records. Each record lists its fields once for reading
 * and once for writing, and the defaulted comparison decides whether a round trip kept them all.
 */
#include "framework/storage/config_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

NAMED_ENUM(Flavour, Plain, Salted, Sweet)

struct Scoop {
  Flavour flavour = Flavour::Plain;
  float weight = 0;

  void Read(const ConfigReader& in) { READ_FIELDS(in, flavour, weight); }
  void Write(ConfigWriter& out) const { WRITE_FIELDS(out, flavour, weight); }
  bool operator==(const Scoop&) const = default;
};

struct Cone {
  std::string name;
  int price = 0;
  bool wafer = false;
  Flavour topping = Flavour::Plain;
  engine::Vec3 at{0};
  std::vector<Scoop> scoops;

  void Read(const ConfigReader& in) {
    READ_FIELDS(in, name, at);
    // An optional field may be absent from the text and then keeps the default given at its
    // declaration. The plain cone depends on this to read back equal.
    READ_OPTIONAL(in, price, wafer, topping, scoops);
  }
  void Write(ConfigWriter& out) const {
    WRITE_FIELDS(out, name, at);
    // Optionals go after the required fields, so price comes after at in the text although it is
    // declared before it.
    WRITE_OPTIONAL(out, price, wafer, topping, scoops);
  }
  bool operator==(const Cone&) const = default;
};

TEST(ConfigWriterTest, AFloatTakesTheFewestDigitsThatReadBackAndAWholeOneNoPoint) {
  struct Case {
    float value;
    const char* text;
  };
  // Negative zero loses its sign in the text, yet still passes the read-back check because -0 and
  // 0 compare equal. A third needs eight digits to read back as the same float.
  for (const Case& each :
       {Case{270, "270"}, Case{0, "0"}, Case{-0.f, "0"}, Case{2.4104f, "2.4104"}, Case{-0.7461f, "-0.7461"},
        Case{0.1f, "0.1"}, Case{1.f / 3, "0.33333334"}, Case{123.4567f, "123.4567"}, Case{1e-5f, "1e-05"}}) {
    const std::string text = ConfigWriter::Write(each.value).dump();
    EXPECT_EQ(text, each.text) << each.value;
    EXPECT_EQ(ConfigReader::Parse(text, "number").As<float>(), each.value) << text;
  }
  // JSON has no number for infinity or NaN, so the writer throws.
  for (const float broken : {std::numeric_limits<float>::infinity(), std::nanf("")}) {
    EXPECT_THROW(ConfigWriter::Write(broken), std::domain_error);
  }
}

TEST(ConfigWriterTest, ARecordIsWrittenInTheOrderOfItsFieldsWithoutItsUnsetOptionalsAndReadsBackTheSame) {
  const Cone plain{.name = "plain", .at = {1.5f, 0, -2}};
  EXPECT_EQ(ConfigWriter::Write(plain).dump(), R"({"name":"plain","at":[1.5,0,-2]})");
  const Cone full{.name = "full",
                  .price = 3,
                  .wafer = true,
                  .topping = Flavour::Sweet,
                  .at = {0.25f, 0, 4},
                  .scoops = {{Flavour::Salted, 0.5f}, {Flavour::Plain, 2}}};
  const std::string text = ConfigWriter::Write(full).dump();
  // Required fields are written even at their default, which is why the second scoop still says
  // Plain.
  EXPECT_EQ(text, R"({"name":"full","at":[0.25,0,4],"price":3,"wafer":true,"topping":"Sweet",)"
                  R"("scoops":[{"flavour":"Salted","weight":0.5},{"flavour":"Plain","weight":2}]})");
  for (const Cone& cone : {plain, full}) {
    EXPECT_EQ(ConfigReader::Parse(ConfigWriter::Write(cone).dump(), "cone").As<Cone>(), cone) << cone.name;
  }
}

TEST(ConfigWriterTest, TheTextHasARecordToALineOrOpensEachRecordsLastList) {
  const ConfigWriter::Json shop = {{"cones", ConfigWriter::Json::array({ConfigWriter::Write(Cone{
                                                                            .name = "a",
                                                                            .scoops = {{Flavour::Sweet, 1}},
                                                                        }),
                                                                        ConfigWriter::Write(Cone{.name = "b"})})}};
  EXPECT_EQ(ConfigWriter::Text(shop, false), R"({
  "cones": [
    {"name": "a", "at": [0, 0, 0], "scoops": [{"flavour": "Sweet", "weight": 1}]},
    {"name": "b", "at": [0, 0, 0]}
  ]
}
)");
  // Only a list of records is opened: cone b ends in a list of plain numbers and stays on one
  // line.
  EXPECT_EQ(ConfigWriter::Text(shop, true), R"({
  "cones": [
    {"name": "a", "at": [0, 0, 0], "scoops": [
      {"flavour": "Sweet", "weight": 1}
    ]},
    {"name": "b", "at": [0, 0, 0]}
  ]
}
)");
}

}  // namespace
