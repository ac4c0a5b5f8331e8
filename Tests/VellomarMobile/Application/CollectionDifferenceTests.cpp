/*
 * Checks difference() mainly by properties that every result must hold, not by fixed outputs,
 * since several shortest scripts can exist for one pair of lists. expectShortestScript replays the
 * result with applied(), compares its length with one worked out separately by shortestEditLength,
 * then checks the order and the elements of its changes. Hand-picked pairs and random lists both
 * go through that helper. The other tests pin exact results, a large input with nothing in common,
 * and a caller's own equality.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "VellomarMobile/Application/CollectionDifference.h"

namespace {

using Difference = CollectionDifference<char>;

std::vector<char> chars(const std::string& text) {
  return {text.begin(), text.end()};
}

// The fewest removals and insertions that turn one list into the other:
// everything outside a longest common subsequence.
std::size_t shortestEditLength(const std::vector<char>& a, const std::vector<char>& b) {
  // The extra row and column stay zero, so i + 1 and j + 1 are in range at the last elements, and
  // an empty list gives a common length of 0.
  std::vector<std::vector<std::size_t>> lcs(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  // The indexes are unsigned, so the test comes before the decrement; a loop written with i >= 0
  // would never end.
  for (std::size_t i = a.size(); i-- > 0;) {
    for (std::size_t j = b.size(); j-- > 0;) {
      lcs[i][j] = a[i] == b[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    }
  }
  // Common elements are counted in both sizes, hence the 2. For "ab" and "ba" the common length is
  // 1, so 2 + 2 - 2 = 2 changes.
  return a.size() + b.size() - 2 * lcs[0][0];
}

void expectShortestScript(const std::string& from, const std::string& to) {
  const auto a = chars(from);
  const auto b = chars(to);
  const Difference diff = difference(a, b);
  EXPECT_EQ(diff.applied(a), b) << from << " -> " << to;
  EXPECT_EQ(diff.removals.size() + diff.insertions.size(), shortestEditLength(a, b))
      << from << " -> " << to;
  // Offsets must rise strictly, so no position is listed twice. Starting at 1 skips lists with
  // fewer than two changes.
  for (std::size_t i = 1; i < diff.removals.size(); ++i) {
    EXPECT_LT(diff.removals[i - 1].offset, diff.removals[i].offset);
  }
  for (std::size_t i = 1; i < diff.insertions.size(); ++i) {
    EXPECT_LT(diff.insertions[i - 1].offset, diff.insertions[i].offset);
  }
  // Removal offsets index the old list and insertion offsets the new one.
  for (const auto& removal : diff.removals) EXPECT_EQ(a[removal.offset], removal.element);
  for (const auto& insertion : diff.insertions) EXPECT_EQ(b[insertion.offset], insertion.element);
}

TEST(CollectionDifference, RemovesWhatLeftAndInsertsWhatCame) {
  const Difference diff = difference(chars("abc"), chars("acd"));
  EXPECT_EQ(diff.removals, (std::vector<Difference::Change>{{1, 'b'}}));
  EXPECT_EQ(diff.insertions, (std::vector<Difference::Change>{{2, 'd'}}));
}

TEST(CollectionDifference, IsEmptyForEqualLists) {
  EXPECT_TRUE(difference(chars("abcabba"), chars("abcabba")).isEmpty());
  EXPECT_TRUE(difference(chars(""), chars("")).isEmpty());
}

TEST(CollectionDifference, FindsAShortestScriptForEdgeCases) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "abc"},       {"abc", ""},         {"abcabba", "cbabac"}, {"abc", "xyz"},
      {"a", "b"},        {"ab", "ba"},        {"xabc", "abc"},       {"abc", "abcx"},
      {"aaaa", "aa"},    {"abab", "baba"},    {"abcdef", "fedcba"},  {"xaxbxc", "abc"},
      {"abc", "xaybzc"}, {"aabbcc", "abcabc"}};
  for (const auto& [from, to] : cases) expectShortestScript(from, to);
}

TEST(CollectionDifference, FindsAShortestScriptForRandomLists) {
  // The fixed seed gives the generator the same sequence on every run, so a failing pair comes up
  // again.
  std::mt19937 random(20240305);
  std::uniform_int_distribution<int> length(0, 24);
  // Four letters over lengths up to 24 make repeats common.
  std::uniform_int_distribution<int> letter(0, 3);
  for (int round = 0; round < 400; ++round) {
    std::string from(static_cast<std::size_t>(length(random)), ' ');
    std::string to(static_cast<std::size_t>(length(random)), ' ');
    for (char& c : from) c = static_cast<char>('a' + letter(random));
    for (char& c : to) c = static_cast<char>('a' + letter(random));
    expectShortestScript(from, to);
  }
}

TEST(CollectionDifference, HandlesLongListsThatShareNothing) {
  std::vector<int> from(2000);
  std::vector<int> to(2000);
  for (int i = 0; i < 2000; ++i) {
    from[static_cast<std::size_t>(i)] = i;
    // The new values run from 2000 to 3999 and the old ones from 0 to 1999, so nothing can be
    // kept.
    to[static_cast<std::size_t>(i)] = 2000 + i;
  }
  const auto diff = difference(from, to);
  EXPECT_EQ(diff.removals.size(), 2000u);
  EXPECT_EQ(diff.insertions.size(), 2000u);
  EXPECT_EQ(diff.applied(from), to);
}

TEST(CollectionDifference, ComparesWithTheGivenEquality) {
  const std::vector<std::string> from = {"Ann", "bob"};
  const std::vector<std::string> to = {"ann", "BOB", "cy"};
  const auto sameIgnoringCase = [](const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return std::tolower(x) == std::tolower(y); });
  };
  const auto diff = difference(from, to, sameIgnoringCase);
  // Both names match despite their case, so they are neither removed nor inserted again, and only
  // "cy" at offset 2 is new.
  EXPECT_TRUE(diff.removals.empty());
  EXPECT_EQ(diff.insertions, (std::vector<CollectionDifference<std::string>::Change>{{2, "cy"}}));
}

}  // namespace
