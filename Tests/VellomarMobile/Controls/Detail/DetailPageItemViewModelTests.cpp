// The list items: their identity and equality, the loading and end rows,
// and the rows with an avatar.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.h"
#include "Tests/VellomarMobile/Controls/Detail/DetailTestRoot.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageItemViewModel.h"
#include "VellomarMobile/Controls/UIKit/AvatarView.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"

namespace {

// A row matched by what it shows.
class NamedRow : public DetailPageItemViewModel {
 public:
  NamedRow(ItemDependencies dependencies, std::string name)
      : DetailPageItemViewModel(std::move(dependencies)), name(std::move(name)) {}
  std::size_t hashValue() const override { return std::hash<std::string>{}(name); }
  std::string name;
};

class DetailPageItemViewModelTest : public testing::Test, protected DetailTestFixture {};

TEST_F(DetailPageItemViewModelTest, AnItemIsItselfUnlessItsClassHashesWhatItShows) {
  auto a = std::make_shared<DetailPageItemViewModel>(root);
  auto b = std::make_shared<DetailPageItemViewModel>(root);
  EXPECT_EQ(*a, *a);
  EXPECT_FALSE(*a == *b);
  EXPECT_FALSE(a->isPlaceholder());
  EXPECT_TRUE(a->notifierSubscriptions.empty());
  EXPECT_EQ(a->id(), a.get());

  auto first = std::make_shared<DetailPageLoadingItemViewModel>(root);
  auto second = std::make_shared<DetailPageLoadingItemViewModel>(root);
  second->message = first->message.get();
  EXPECT_FALSE(*first == *second);
  EXPECT_NE(first->id, second->id);
  const std::size_t hash = first->hashValue();
  first->id = second->id;
  EXPECT_EQ(first->hashValue(), hash);
  auto end = std::make_shared<DetailPageEndItemViewModel>(root);
  EXPECT_EQ(end->contentHeight.get(), 0);
  EXPECT_FALSE(*end == *first);

  // Rows hashed by content are the same row, in a list state too.
  auto ann = std::make_shared<NamedRow>(root, "Ann");
  auto annAgain = std::make_shared<NamedRow>(root, "Ann");
  EXPECT_EQ(*ann, *annAgain);
  EXPECT_EQ(ListItemRef<NamedRow>(ann), ListItemRef<NamedRow>(annAgain));
  EXPECT_EQ(std::hash<ListItemRef<NamedRow>>{}(ann), std::hash<ListItemRef<NamedRow>>{}(annAgain));
  EXPECT_FALSE(ListItemRef<NamedRow>(ann) == ListItemRef<NamedRow>());
  EXPECT_EQ(ListItemRef<NamedRow>(), ListItemRef<NamedRow>());
}

TEST_F(DetailPageItemViewModelTest, AnAvatarRowMakesItsAvatarWhenShownAndKeepsItOnlyWhileHeld) {
  DetailPageItemAvatarViewModel byConfiguration(
      root, AvatarConfiguration{.initials = "AL", .style = AvatarStyle::person});
  EXPECT_EQ(byConfiguration.avatarViewModel()->initials.get(), "AL");

  auto& images = *root->images();
  images.cachesAnswers = true;
  const auto picture = avatarTestImage(UIColor::red());
  images.answers = {picture};
  const std::string url = "https://example.com/a.png";
  DetailPageItemAvatarViewModel row(root, std::optional<std::string>(url));
  DetailPageItemAvatarViewModel other(root, std::optional<std::string>());
  EXPECT_TRUE(images.requested.empty());  // nothing loads before the row shows

  // Shown as a cell shows it: bound to the view, then loaded.
  auto show = [](AvatarView& view, const DetailPageItemAvatarViewModel& shown) {
    const auto avatar = shown.avatarViewModel();
    view.bind(avatar);
    avatar->loadAvatar();
    return std::weak_ptr<AvatarViewModel>(avatar);
  };
  auto view = AvatarView::personAvatar(nullptr, 32, false);
  const auto first = show(*view, row);
  RunLoop::main().runUntilIdle();
  EXPECT_EQ(first.lock()->url(), url);
  EXPECT_EQ(row.avatarViewModel(), first.lock());  // the same while the view holds it
  EXPECT_EQ(view->avatarView()->image(), picture);

  show(*view, other);  // the cell is reused for another row
  EXPECT_TRUE(first.expired());
  const auto again = show(*view, row);  // and shows the row again: from the cache at once
  EXPECT_EQ(view->avatarView()->image(), picture);
  EXPECT_EQ(images.requested, (std::vector<std::string>{url}));
  EXPECT_EQ(again.lock()->state.get(), AvatarState::loaded(picture));
}

}  // namespace
