// The recruiter view model: what a record gives it, what it announces and
// what it leaves alone.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Screens/Home/RecruiterViewModel.h"

namespace {

TEST(RecruiterViewModel, CopiesTheRecordAndStartsWithEmptyAvatarSlots) {
  const Recruiter recruiter{42, "Maren", "Okafor", ""};
  const auto model = recruiter.viewModel();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->id, 42);
  EXPECT_EQ(model->givenName, "Maren");
  EXPECT_EQ(model->familyName, "Okafor");
  EXPECT_EQ(model->avatarUrl, "");
  // No address does not make the avatar empty: nothing derives the flag.
  EXPECT_FALSE(model->isAvatarEmpty);
  EXPECT_FALSE(model->isLoadingAvatar.get());
  EXPECT_EQ(model->avatar.get(), nullptr);
  EXPECT_EQ(Formattable::fullName(*model), Formattable::fullName(recruiter));
  EXPECT_EQ(Formattable::initials(*model), "MO");

  // Each read makes a new object with the same identity; changing one
  // reaches neither the other nor the record.
  const auto again = recruiter.viewModel();
  EXPECT_NE(again, model);
  EXPECT_EQ(again->id, model->id);
  model->givenName = "Ada";
  EXPECT_EQ(again->givenName, "Maren");
  EXPECT_EQ(recruiter.firstName, "Maren");
}

TEST(RecruiterViewModel, AnnouncesOnlyTheAvatarSlots) {
  RecruiterViewModel model(7, "Maren", "Okafor", "https://example.com/a.png");
  int announcements = 0;
  std::vector<bool> loading;
  CancellableSet subscriptions;
  model.objectWillChange.sink([&](Void) { ++announcements; }).store(subscriptions);
  model.isLoadingAvatar.publisher()
      .sink([&](bool value) { loading.push_back(value); })
      .store(subscriptions);

  // The names, the address and the empty flag change silently; the derived
  // texts follow the names on the next read.
  model.givenName = "Ada";
  model.familyName = "Lovelace";
  model.avatarUrl = "";
  model.isAvatarEmpty = true;
  EXPECT_EQ(announcements, 0);
  EXPECT_EQ(Formattable::initials(model), "AL");
  EXPECT_NE(Formattable::fullName(model).find("Ada"), std::string::npos);

  model.isLoadingAvatar = true;
  model.avatar = UIImage::named("icon_calendar");
  EXPECT_EQ(announcements, 2);
  EXPECT_EQ(loading, (std::vector<bool>{false, true}));  // the current value, then the new one
}

}  // namespace
