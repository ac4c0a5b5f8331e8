/*
 * Fixes the defaults and equality of the selectable list item, and shows that a page of results
 * holds its numbers exactly as given.
 */
#include <gtest/gtest.h>

#include <string>

#include "VellomarMobile/Models/Shared/PagedList.h"
#include "VellomarMobile/Models/Shared/SelectableItem.h"

namespace {

TEST(SelectableItemTest, DefaultsAndEquality) {
  const SelectableItem item{.id = 12};
  EXPECT_EQ(item.name, "");
  EXPECT_EQ(item.initials, "");
  EXPECT_EQ(item.avatarUrl, "");
  EXPECT_FALSE(item.avatarStyle);
  EXPECT_EQ(item.role + item.location + item.contactName, "");
  EXPECT_FALSE(item.isSelected);
  EXPECT_TRUE(item.isEnabled);

  SelectableItem selected = item;
  selected.isSelected = true;
  EXPECT_NE(item, selected);
  // The style is optional and unset by default, and an unset style differs from an explicit person
  // style.
  EXPECT_NE(item, (SelectableItem{.id = 12, .avatarStyle = AvatarStyle::person}));
  EXPECT_EQ(item, SelectableItem{.id = 12});
}

TEST(PagedListTest, EmptyPageAndPagesStoredAsGiven) {
  const auto empty = PagedList<std::string>::empty();
  EXPECT_TRUE(empty.items.empty());
  EXPECT_EQ(empty.offset, 0);
  EXPECT_EQ(empty.limit, 0);
  EXPECT_EQ(empty.total, 0);
  EXPECT_TRUE(PagedList<SelectableItem>::empty().items.empty());

  // A plausible last page: 40 items before it and 3 on it make 43, although the limit is 20.
  const PagedList<int> lastPage{{1, 2, 3}, 40, 20, 43};
  EXPECT_EQ(lastPage.items.size(), 3u);
  EXPECT_EQ(lastPage.limit, 20);
  // Nothing is clamped or checked: a negative offset, a zero limit and a total below the item
  // count are all stored.
  const PagedList<int> odd{{1}, -5, 0, -1};
  EXPECT_EQ(odd.offset, -5);
  EXPECT_EQ(odd.total, -1);
}

}  // namespace
