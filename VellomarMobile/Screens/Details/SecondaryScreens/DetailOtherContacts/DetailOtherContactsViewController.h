#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailOtherContacts/DetailOtherContactsTitleBarView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailOtherContacts/DetailOtherContactsViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewController.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailOtherContactsOpener.h"

// The other contacts screen of a job: under "Contacts", one card per
// contact (avatar, name, work, place); a tapped card pushes the contact's
// record screen.
//
// Made with makeViewController<DetailOtherContactsViewController>(viewModel)
// and pushed by the job's Details tab.
class DetailOtherContactsViewController
    : public DetailSecondaryOpeningViewController<DetailOtherContactsViewModel,
                                                  DetailOtherContactsTitleBarView> {
  UI_TYPE_NAME(DetailOtherContactsViewController)

 public:
  using DetailSecondaryOpeningViewController::DetailSecondaryOpeningViewController;

  void viewDidLoad() override;
  std::shared_ptr<UIViewController> detailViewController(const ProjectedContact& contact) override;
};

// The page of the other contacts screen over its view model.
class DetailOtherContactsView : public View {
 public:
  explicit DetailOtherContactsView(std::shared_ptr<DetailOtherContactsViewModel> viewModel);
  AnyView body() const override;

  // The page from the rows, by position; a tapped card calls
  // `tapOpenContactRecord` with its contact.
  struct Content : View {
    Content(std::vector<std::shared_ptr<ProjectedContactViewModel>> otherContacts,
            std::function<void(const ProjectedContact&)> tapOpenContactRecord)
        : otherContacts(std::move(otherContacts)),
          tapOpenContactRecord(std::move(tapOpenContactRecord)) {}
    AnyView body() const override;

    std::vector<std::shared_ptr<ProjectedContactViewModel>> otherContacts;
    std::function<void(const ProjectedContact&)> tapOpenContactRecord;
  };

 private:
  StateObject<DetailOtherContactsViewModel> viewModel_;
};
