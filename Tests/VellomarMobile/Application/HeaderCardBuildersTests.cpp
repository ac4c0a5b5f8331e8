// The avatar and header card builders of the composition root.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Dispatch/RunLoop.h"
#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarViewModel.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/User/CurrentUser.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailHeaderCardViewModel.h"

namespace {

// Registers the preview user under the given role. The role is set before the user is registered,
// so the API controller is handed a finished user. A failed assertion leaves only this helper, not
// the test that called it.
void signInAs(StateController& root, VellomarAPI::OrganizationRole role) {
  auto user = CurrentUser::preview();
  ASSERT_TRUE(user.has_value());
  user->user.organizationRole = role;
  root.apiController()->registerCurrentUser(user);
}

// Makes jobs that differ only in company and city, the two parts an agency's subtitle is built
// from.
SearchJob nurseJob(const std::string& company, const std::string& city) {
  return SearchJob::make(7, Status{"Open", true},
                         {.jobTitle = "Night Nurse", .companyName = company, .city = city});
}

TEST(HeaderCardBuilders, PeopleShowTheirKeysCardAndAMissingStatusReadsNoStatus) {
  auto root = StateController::preview();
  const auto candidate = SearchCandidate::make(1, std::nullopt,
                                               {.firstName = "Ann",
                                                .lastName = "Lee",
                                                .jobTitle = "Nurse",
                                                .avatarUrl = "https://example.com/ann.png",
                                                .city = "Leeds"});
  auto card = root->createRecordDetailHeaderCardViewModel(candidate);
  EXPECT_EQ(card->cardTitle.get(), candidate.title());
  EXPECT_EQ(card->cardSubtitle.get(), candidate.subtitle());
  EXPECT_EQ(card->cardDetail.get(), "Leeds");
  EXPECT_EQ(card->cardInitials.get(), candidate.initials());
  // Without a status the card is inactive and its status text is a translated placeholder, not an
  // empty string.
  EXPECT_FALSE(card->cardActive.get());
  EXPECT_EQ(card->cardStatus.get(), Translatable::localized("detailheadercardview-no-status"));
  const auto& avatar = card->avatarViewModel.get();
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(avatar->url(), "https://example.com/ann.png");
  EXPECT_EQ(avatar->style.get(), AvatarStyle::person);
  EXPECT_FALSE(avatar->isLoading.get());  // nothing loads until a card view binds it

  const auto contact = SearchContact::make(2, Status{"Client", true}, {.firstName = "Bo"});
  // A status that is present is shown by its own name, without a translation.
  EXPECT_EQ(root->createRecordDetailHeaderCardViewModel(contact)->cardStatus.get(), "Client");
  // These tests have no fixture to tidy up after them, so each one resets the shared main run loop
  // as its last step.
  RunLoop::main().reset();
}

TEST(HeaderCardBuilders, CompaniesAndJobsShowNoDetailAndAnAgencysJobNamesItsCompany) {
  auto root = StateController::preview();
  const auto company = SearchCompany::make(3, Status{"Client", true},
                                           {.companyName = "Bay Clinic", .city = "Leeds"});
  auto companyCard = root->createCompanyDetailHeaderCardViewModel(company);
  // The company has a city, yet its card leaves the detail empty; a candidate's card shows the
  // city there.
  EXPECT_EQ(companyCard->cardDetail.get(), "");
  EXPECT_EQ(companyCard->avatarViewModel.get()->style.get(), AvatarStyle::company);

  // Corporate, or no user yet: the key's subtitle.
  const auto job = nurseJob("Bay Clinic", "Leeds");
  EXPECT_EQ(root->createJobDetailHeaderCardViewModel(job)->cardSubtitle.get(), job.subtitle());
  signInAs(*root, VellomarAPI::OrganizationRole::corporate);
  EXPECT_EQ(root->createJobDetailHeaderCardViewModel(job)->cardSubtitle.get(), job.subtitle());

  // The same root is used again, so this sign-in takes the place of the corporate one, and cards
  // made from here on follow the agency rule.
  signInAs(*root, VellomarAPI::OrganizationRole::agency);
  struct Case {
    std::string company, city, subtitle;
  };
  // The bullet appears only between two non-empty parts. With one part missing the other stands
  // alone, and with both missing the subtitle is empty, with no stray separator.
  for (const auto& c :
       {Case{"Bay Clinic", "Leeds", "Bay Clinic \u2022 Leeds"},
        Case{"Bay Clinic", "", "Bay Clinic"}, Case{"", "Leeds", "Leeds"}, Case{"", "", ""}}) {
    auto card = root->createJobDetailHeaderCardViewModel(nurseJob(c.company, c.city));
    EXPECT_EQ(card->cardSubtitle.get(), c.subtitle) << c.company << "/" << c.city;
    EXPECT_EQ(card->cardDetail.get(), "");
  }
  RunLoop::main().reset();
}

TEST(HeaderCardBuilders, AvatarsAreMadeWithoutAndWithAnAddress) {
  auto root = StateController::preview();
  // An avatar made without an address reports no value, which is not the same as an empty string.
  EXPECT_EQ(root->createAvatarViewModel()->url(), std::nullopt);
  // The group makes one avatar per entry and keeps their order, so "BC" is at index 1.
  auto group = root->createMultiAvatarViewModel({{.initials = "AL"}, {.initials = "BC"}});
  ASSERT_EQ(group->avatars.get().size(), 2u);
  EXPECT_EQ(group->avatars.get()[1]->initials.get(), "BC");
  RunLoop::main().reset();
}

}  // namespace
