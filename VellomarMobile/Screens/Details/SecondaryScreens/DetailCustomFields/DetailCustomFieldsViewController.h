#pragma once

#include <memory>
#include <utility>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCustomFields/DetailCustomFieldsTitleBarView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryPage.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewController.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailCustomFieldsOpener.h"

// The page of the custom fields screen over its view model (kept as its
// state).
class DetailCustomFieldsView : public DetailSecondaryPage<DetailCustomFieldsViewModel> {
 public:
  using DetailSecondaryPage::DetailSecondaryPage;
  AnyView body() const override;

  // The page from the section title and the fields, read as it is drawn.
  struct Content : View {
    explicit Content(DetailCustomFields data) : data(std::move(data)) {}
    AnyView body() const override;

    DetailCustomFields data;
  };
};

// The custom fields screen of a record ("Other Information"): one row per
// field, in the given order, on one card under the section title, every row
// but the last ruled off from the next. A value holding a link shows in the
// link colour and opens it when tapped (web addresses only).
//
// Made with makeViewController<DetailCustomFieldsViewController>(viewModel)
// and pushed by the record's Details tab.
class DetailCustomFieldsViewController
    : public DetailSecondaryViewController<DetailCustomFieldsViewModel,
                                           DetailCustomFieldsTitleBarView, DetailCustomFieldsView> {
  UI_TYPE_NAME(DetailCustomFieldsViewController)

 public:
  using DetailSecondaryViewController::DetailSecondaryViewController;
};
