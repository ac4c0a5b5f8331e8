#pragma once

#include <memory>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPhone/DetailPhoneTitleBarView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPhone/DetailPhoneViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryPage.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewController.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailPhoneOpener.h"

// The page of the phone numbers screen over its view model.
class DetailPhoneView : public DetailSecondaryPage<DetailPhoneViewModel> {
 public:
  using DetailSecondaryPage::DetailSecondaryPage;
  AnyView body() const override;

  // The page from its texts; a tap on a non-empty phone number calls `tap`
  // with it.
  struct Content : DetailSecondaryContent<DetailPhone, const std::string&> {
    using DetailSecondaryContent::DetailSecondaryContent;
    AnyView body() const override;
  };
};

// The phone numbers screen of a company or of one office: the Phone and Fax
// rows on one card under the section title; a tap on the phone number calls
// it, the fax number takes no action.
//
// Made with makeViewController<DetailPhoneViewController>(viewModel) and
// pushed by the company's Details tab or its locations screen.
class DetailPhoneViewController
    : public DetailSecondaryViewController<DetailPhoneViewModel, DetailPhoneTitleBarView,
                                           DetailPhoneView> {
  UI_TYPE_NAME(DetailPhoneViewController)

 public:
  using DetailSecondaryViewController::DetailSecondaryViewController;
};
