#pragma once

#include <memory>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryPage.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewController.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSubsidiaries/DetailSubsidiariesTitleBarView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSubsidiaries/DetailSubsidiariesViewModel.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailSubsidiariesOpener.h"

// The page of the subsidiaries screen over its view model.
class DetailSubsidiariesView : public DetailSecondaryPage<DetailSubsidiariesViewModel> {
 public:
  using DetailSecondaryPage::DetailSecondaryPage;
  AnyView body() const override;

  // The page from the list: rows by position, each calling `tap` with its
  // company.
  struct Content : DetailSecondaryContent<DetailSubsidiaries, const ProjectedCompany&> {
    using DetailSecondaryContent::DetailSecondaryContent;
    AnyView body() const override;
  };
};

// The subsidiaries screen of a company: one row per subsidiary (its name
// and "View") on one card under "Corporate"; a tapped row pushes that
// company's record screen, once however quickly it is tapped again.
//
// Made with makeViewController<DetailSubsidiariesViewController>(viewModel)
// and pushed by the company's Details tab.
class DetailSubsidiariesViewController
    : public DetailSecondaryOpeningViewController<
          DetailSubsidiariesViewModel, DetailSubsidiariesTitleBarView, DetailSubsidiariesView> {
  UI_TYPE_NAME(DetailSubsidiariesViewController)

 public:
  using DetailSecondaryOpeningViewController::DetailSecondaryOpeningViewController;

  std::shared_ptr<UIViewController> detailViewController(const ProjectedCompany& company) override;
};
