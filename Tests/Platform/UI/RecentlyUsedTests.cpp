// Things kept by a hash of what they are: found among those of their hash,
// the least recently used let go first.
#include <gtest/gtest.h>

#include <string>

#include "Platform/UI/Render/RecentlyUsed.h"

namespace {

struct Named {
  std::string name;
};

Named* findNamed(RecentlyUsedByHash<Named>& kept, std::size_t hash, const std::string& name) {
  return kept.find(hash, [&](const Named& entry) { return entry.name == name; });
}

}  // namespace

TEST(RecentlyUsedByHashTest, FindsByHashAndMatchAndLetsTheLeastRecentlyUsedGo) {
  RecentlyUsedByHash<Named> kept(3);
  // Two of one hash are told apart by what they hold.
  kept.add(1, {"first"});
  kept.add(1, {"second"});
  kept.add(2, {"third"});
  ASSERT_NE(findNamed(kept, 1, "first"), nullptr);
  EXPECT_EQ(findNamed(kept, 1, "second")->name, "second");
  EXPECT_EQ(findNamed(kept, 2, "first"), nullptr);
  EXPECT_EQ(findNamed(kept, 3, "third"), nullptr);

  // Used last: second, then first; third goes when a fourth comes, then
  // first, which was used before second.
  findNamed(kept, 1, "first");
  findNamed(kept, 1, "second");
  kept.add(4, {"fourth"});
  EXPECT_EQ(kept.size(), 3u);
  EXPECT_EQ(findNamed(kept, 2, "third"), nullptr);
  kept.add(5, {"fifth"});
  EXPECT_EQ(findNamed(kept, 1, "first"), nullptr);
  EXPECT_NE(findNamed(kept, 1, "second"), nullptr);
  EXPECT_NE(findNamed(kept, 4, "fourth"), nullptr);
  EXPECT_NE(findNamed(kept, 5, "fifth"), nullptr);

  // The newest stays however few are kept.
  RecentlyUsedByHash<Named> none(0);
  none.add(7, {"only"});
  none.add(7, {"newest"});
  EXPECT_EQ(none.size(), 1u);
  EXPECT_NE(findNamed(none, 7, "newest"), nullptr);
}
