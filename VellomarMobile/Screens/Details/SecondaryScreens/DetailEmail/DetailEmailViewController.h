#pragma once

#include <memory>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailEmail/DetailEmailTitleBarView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryPage.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewController.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailEmailOpener.h"

// The page of the e-mail screen over its view model (kept as its state).
class DetailEmailView : public DetailSecondaryPage<DetailEmailViewModel> {
 public:
  using DetailSecondaryPage::DetailSecondaryPage;
  AnyView body() const override;

  // The page from its texts: the main row takes taps on its address only,
  // another address's row anywhere in its width; each calls `tap` with the
  // address shown. Other addresses are made as they scroll in.
  struct Content : DetailSecondaryContent<DetailEmail, const std::string&> {
    using DetailSecondaryContent::DetailSecondaryContent;
    AnyView body() const override;

   private:
    AnyView otherEmailsView() const;
  };
};

// The e-mail screen of a record: the main address and the other addresses
// on one card under the section title; a tapped address starts the e-mail
// flow (the preferred mail app, or the question which one).
//
// Made with makeViewController<DetailEmailViewController>(viewModel) and
// pushed by the record's Details tab.
class DetailEmailViewController
    : public DetailSecondaryViewController<DetailEmailViewModel, DetailEmailTitleBarView,
                                           DetailEmailView> {
  UI_TYPE_NAME(DetailEmailViewController)

 public:
  using DetailSecondaryViewController::DetailSecondaryViewController;
};
