#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "VellomarMobile/Application/SharedRows.h"

namespace {

using Rows = SharedRows<std::string>;

std::vector<std::string> texts(const Rows& rows) {
  return {rows.begin(), rows.end()};
}

// Copies share one store; whichever copy adds rows, the others read what
// they read before.
TEST(SharedRows, ACopyNeverSeesRowsAddedToAnother) {
  Rows first{"a", "b"};
  Rows second = first;
  second.push_back("c");
  Rows third = first;
  third.push_back("d");  // `second` already added past `first`'s rows
  first.push_back("e");
  Rows fourth = second;
  fourth.append(third.begin(), third.end());

  EXPECT_EQ(texts(first), (std::vector<std::string>{"a", "b", "e"}));
  EXPECT_EQ(texts(second), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(texts(third), (std::vector<std::string>{"a", "b", "d"}));
  EXPECT_EQ(texts(fourth), (std::vector<std::string>{"a", "b", "c", "a", "b", "d"}));
  EXPECT_TRUE(second.sharesRowsWith(Rows(second)));
  EXPECT_FALSE(first.sharesRowsWith(third));
  EXPECT_EQ(Rows(std::vector<std::string>{"a", "b", "c"}), second);  // equal rows, other store
  EXPECT_NE(first, second);
  EXPECT_NE(Rows{"a"}, second);
  EXPECT_EQ(Rows(), Rows(std::vector<std::string>{}));
  EXPECT_THROW((void)first.at(3), std::out_of_range);
}

// A row read from one copy, and a position in it, stay valid while another
// copy grows the store they share by far more than its first block.
TEST(SharedRows, ARowReadStaysValidAsAnotherCopyGrows) {
  const Rows held{"first row, longer than a short string's buffer"};
  const std::string& row = held.front();
  const auto position = held.begin();
  Rows grown = held;
  for (int i = 0; i < 10000; ++i) grown.push_back(std::to_string(i));
  EXPECT_EQ(row, "first row, longer than a short string's buffer");
  EXPECT_EQ(&*position, &row);
  EXPECT_EQ(held.size(), 1u);
  EXPECT_EQ(grown.size(), 10001u);
  EXPECT_EQ(grown.back(), "9999");
  EXPECT_EQ(std::find(grown.begin(), grown.end(), "5000") - grown.begin(), 5001);
}

}  // namespace
