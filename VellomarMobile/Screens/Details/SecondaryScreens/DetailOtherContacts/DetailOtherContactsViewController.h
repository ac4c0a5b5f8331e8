#pragma once

#include <memory>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailOtherContacts/DetailOtherContactsTitleBarView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailOtherContacts/DetailOtherContactsViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryPage.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewController.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailOtherContactsOpener.h"

// The page of the other contacts screen over its view model.
class DetailOtherContactsView : public DetailSecondaryPage<DetailOtherContactsViewModel> {
 public:
  using DetailSecondaryPage::DetailSecondaryPage;
  AnyView body() const override;

  // The page from the rows, by position; a tapped card calls `tap` with its
  // contact.
  struct Content : DetailSecondaryContent<std::vector<std::shared_ptr<ProjectedContactViewModel>>,
                                          const ProjectedContact&> {
    using DetailSecondaryContent::DetailSecondaryContent;
    AnyView body() const override;
  };
};

// The other contacts screen of a job: under "Contacts", one card per
// contact (avatar, name, work, place); a tapped card pushes the contact's
// record screen.
//
// Made with makeViewController<DetailOtherContactsViewController>(viewModel)
// and pushed by the job's Details tab.
class DetailOtherContactsViewController
    : public DetailSecondaryOpeningViewController<
          DetailOtherContactsViewModel, DetailOtherContactsTitleBarView, DetailOtherContactsView> {
  UI_TYPE_NAME(DetailOtherContactsViewController)

 public:
  using DetailSecondaryOpeningViewController::DetailSecondaryOpeningViewController;

  std::shared_ptr<UIViewController> detailViewController(const ProjectedContact& contact) override;
};
