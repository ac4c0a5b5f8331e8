/*
 * Checks the text a card gets when fieldText follows a chain of steps from a record to a string.
 * Small nested structs give records whose parts are present or missing at different depths. A
 * table pairs each chain with a record and its expected text, and one loop applies them, so a new
 * case needs only a new row.
 */
#include "VellomarMobile/Screens/Details/Record/RecordDetailCardFields.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Inner {
  std::string name;
  // The brackets tell a call of this function from a plain read of name.
  std::string label() const { return "<" + name + ">"; }
};
struct Outer {
  std::optional<Inner> inner;
};
struct Record {
  std::string plain;
  std::optional<Inner> inner;
  std::optional<Outer> outer;
  std::optional<std::string> note;
};

std::string noted(const std::optional<std::string>& note) {
  return note.value_or("none");
}

}  // namespace

// A card's text through the steps from its field: an empty optional on the
// way gives no text (never a member read through an empty optional), and a
// step that takes the optional itself is given it.
TEST(RecordDetailCardFields, FieldTextFollowsTheStepsAndStopsAtAnEmptyOptional) {
  const Record empty{};
  const Record full{"plain", Inner{"a"}, Outer{Inner{"b"}}, "kept"};
  // Has an outer part with nothing inside, so the chain ends at its second step; with empty it
  // ends at the first.
  const Record hollow{"", std::nullopt, Outer{}, std::nullopt};
  struct Case {
    const char* name;
    std::function<std::string(const Record&)> text;
    // A reference, so the records must outlive the table.
    const Record& record;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"plain field", fieldText(&Record::plain), full, "plain"},
      {"member of a part", fieldText(&Record::inner, &Inner::name), full, "a"},
      {"member of no part", fieldText(&Record::inner, &Inner::name), empty, ""},
      {"member function of a part", fieldText(&Record::inner, &Inner::label), full, "<a>"},
      {"member function of no part", fieldText(&Record::inner, &Inner::label), empty, ""},
      {"part of a part", fieldText(&Record::outer, &Outer::inner, &Inner::name), full, "b"},
      {"no part of a part", fieldText(&Record::outer, &Outer::inner, &Inner::name), hollow, ""},
      {"no outer part", fieldText(&Record::outer, &Outer::inner, &Inner::name), empty, ""},
      {"function of the optional", fieldText(&Record::note, noted), full, "kept"},
      {"function of an empty optional", fieldText(&Record::note, noted), empty, "none"},
  };
  for (const auto& entry : cases) {
    EXPECT_EQ(entry.text(entry.record), entry.expected) << entry.name;
  }
}
