/*
 * Checks that a CodableIgnore field stays out of JSON in both directions while its neighbours
 * survive the round trip, and that encoders from standardJSONEncoder do not share settings. Draft
 * lists the ignored field among its coding keys, so the skipping has to come from the wrapper type
 * and not from a missing key.
 */
#include <gtest/gtest.h>

#include "VellomarMobile/Foundation/CodingHelpers.h"

namespace {

struct Draft {
  std::string title;
  CodableIgnore<std::string> cachedPreview;
  std::int64_t revision = 0;

  static auto codingKeys() {
    return std::tuple{CodingKey{"title", &Draft::title},
                      CodingKey{"cachedPreview", &Draft::cachedPreview},
                      CodingKey{"revision", &Draft::revision}};
  }
};

TEST(CodableIgnoreTest, TheFieldNeverReachesTheCodedForm) {
  Draft draft{"Call back", {"rendered"}, 3};
  std::string text = JSONEncoder().encodeToString(draft);
  EXPECT_EQ(text, R"({"title":"Call back","revision":3})");
  Draft read = JSONDecoder().decode<Draft>(text);
  EXPECT_EQ(read.title, "Call back");
  EXPECT_EQ(read.revision, 3);
  EXPECT_FALSE(read.cachedPreview.wrappedValue.has_value());
}

TEST(CodableIgnoreTest, AnyValueUnderTheKeyIsIgnored) {
  // A number, an object, null and a missing key all leave the wrapper empty, so the value is never
  // matched against std::string.
  for (const char* json :
       {R"({"title":"t","cachedPreview":42,"revision":1})",
        R"({"title":"t","cachedPreview":{"x":[1]},"revision":1})",
        R"({"title":"t","cachedPreview":null,"revision":1})", R"({"title":"t","revision":1})"}) {
    Draft read = JSONDecoder().decode<Draft>(json);
    EXPECT_FALSE(read.cachedPreview.wrappedValue.has_value()) << json;
  }
  // On its own it writes nothing and reads nothing.
  EXPECT_EQ(JSONEncoder().encodeToString(CodableIgnore<int>{5}), "null");
  EXPECT_FALSE(JSONDecoder().decode<CodableIgnore<int>>("7").wrappedValue.has_value());
}

TEST(StandardJSONEncoderTest, WritesISODatesAndIsIndependent) {
  JSONEncoder encoder = standardJSONEncoder();
  Date date = Date::fromTimeIntervalSince1970(1709285400);
  EXPECT_EQ(encoder.encodeToString(date), R"("2024-03-01T09:30:00Z")");
  JSONEncoder other = standardJSONEncoder();
  // Only the second encoder is changed. If both shared one instance, the first would now write
  // seconds and report a non-zero formatting value.
  other.dateEncodingStrategy = DateEncodingStrategy::secondsSince1970();
  other.outputFormatting = JSONEncoder::OutputFormatting::prettyPrinted;
  EXPECT_EQ(encoder.encodeToString(date), R"("2024-03-01T09:30:00Z")");
  EXPECT_EQ(encoder.outputFormatting, 0u);
}

}  // namespace
