/*
 * Checks a custom field's display text, its conversion from a query result and its JSON form. The
 * thread through all three is that an absent value, an empty text and an empty list are kept
 * apart, even where they display alike. A fake selection set supplies the query side.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/JSONCoding.h"
#include "VellomarMobile/Models/Shared/CustomField.h"

namespace {

using Texts = std::vector<std::string>;

// The shape of a custom-field selection set with its nested value.
struct FakeCustomField {
  struct Value {
    std::optional<std::string> single;
    std::optional<Texts> multiple;
    std::optional<std::string> value() const { return single; }
    std::optional<Texts> multiValues() const { return multiple; }
  };
  Value fieldValue;

  std::int64_t id() const { return 3; }
  std::string name() const { return "Colour"; }
  Value value() const { return fieldValue; }
};

// Fails the build, not a test, if the fake stops matching the shape that the conversion expects.
static_assert(CustomFieldProtocol<FakeCustomField>);

TEST(CustomFieldTest, DisplayText) {
  struct Case {
    std::optional<std::string> value;
    std::optional<Texts> multiValues;
    std::string text;
  };
  // A single value wins whenever it is present, even when empty: "" with the list "Red" shows "".
  // The list is joined just when there is no single value, and its empty entries keep their place,
  // so "" and "Blue" give ", Blue".
  const Case cases[] = {
      {"Gold", Texts{"Red", "Blue"}, "Gold"},
      {std::nullopt, Texts{"Red", "Green", "Blue"}, "Red, Green, Blue"},
      {"", Texts{"Red"}, ""},
      {std::nullopt, Texts{"", "Blue"}, ", Blue"},
      {std::nullopt, Texts{}, ""},
      {std::nullopt, std::nullopt, ""},
  };
  for (const Case& testCase : cases) {
    // Subtracting the array's start from the element's address gives the row number.
    SCOPED_TRACE(testing::Message() << "row " << &testCase - cases);
    const CustomField field{1, "Colour", {testCase.value, testCase.multiValues}};
    EXPECT_EQ(field.displayText(), testCase.text);
  }
}

TEST(CustomFieldTest, BuiltFromAQueryResultAsItStands) {
  const CustomField field = CustomField::from(FakeCustomField{{"", Texts{}}});
  EXPECT_EQ(field, (CustomField{3, "Colour", {"", Texts{}}}));

  EXPECT_FALSE(CustomField::from(std::optional<FakeCustomField>()));
  // The field exists but both parts of its value are absent, unlike the empty optional source
  // above, which gives no field.
  const auto empty = CustomField::from(std::optional(FakeCustomField{}));
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->value.value);
  EXPECT_FALSE(empty->value.multiValues);
}

TEST(CustomFieldTest, CodedFormLeavesOutAbsentValues) {
  const JSONEncoder encoder;
  const JSONDecoder decoder;

  // The "value" object is written even when it has nothing in it, since decoding requires that
  // key.
  EXPECT_EQ(encoder.encodeToString(CustomField{7, "Level", {}}),
            R"({"id":7,"name":"Level","value":{}})");
  const CustomField both{7, "Level", {"Senior", Texts{"A", "B"}}};
  EXPECT_EQ(encoder.encodeToString(both),
            R"({"id":7,"name":"Level","value":{"value":"Senior","multiValues":["A","B"]}})");
  EXPECT_EQ(decoder.decode<CustomField>(encoder.encodeToString(both)), both);

  const auto decoded = decoder.decode<CustomField>(R"({"id":7,"name":"Level","value":{}})");
  EXPECT_EQ(decoded, (CustomField{7, "Level", {}}));
  EXPECT_EQ(decoder.decode<CustomField>(
                R"({"id":7,"name":"Level","value":{"value":null,"multiValues":null}})"),
            decoded);
  EXPECT_THROW(decoder.decode<CustomField>(R"({"id":7,"name":"Level"})"), DecodingError);
  // Being optional does not loosen the type: a number where text belongs is refused.
  EXPECT_THROW(decoder.decode<CustomField>(R"({"id":7,"name":"Level","value":{"value":3}})"),
               DecodingError);
}

}  // namespace
