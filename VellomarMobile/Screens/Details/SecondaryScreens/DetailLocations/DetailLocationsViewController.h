#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailLocations/DetailLocationsTitleBarView.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailLocations/DetailLocationsViewModel.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailLocations/LocationCells.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryPage.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSecondaryViewController.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailLocationsOpener.h"

// The page of the locations screen over its view model.
class DetailLocationsView : public DetailSecondaryPage<DetailLocationsViewModel> {
 public:
  using DetailSecondaryPage::DetailSecondaryPage;
  AnyView body() const override;

  struct Content : View {
    Content(std::vector<Address> locations, std::function<void(const std::string&)> tapCall,
            std::function<void(const Address&)> tapOpenPhoneList);
    AnyView body() const override;

    std::vector<Address> locations;
    std::function<void(const std::string&)> tapCall;
    std::function<void(const Address&)> tapOpenPhoneList;
  };
};

// The locations screen of a company: one section per office, titled with
// its name ("Location" when it has none), its card holding the address row
// (or the placeholder when the office has nothing at all), the number row
// and the web address row. A tap on the number calls it, elsewhere on the
// number row it pushes the office's phone screen; the address opens in the
// maps app and the web address in the browser (web addresses only). Each
// section is followed by the room for the Call bar and the plus button.
//
// Made with makeViewController<DetailLocationsViewController>(viewModel)
// and pushed by the company's Details tab.
class DetailLocationsViewController
    : public DetailSecondaryOpeningViewController<
          DetailLocationsViewModel, DetailLocationsTitleBarView, DetailLocationsView> {
  UI_TYPE_NAME(DetailLocationsViewController)

 public:
  using DetailSecondaryOpeningViewController::DetailSecondaryOpeningViewController;

  std::shared_ptr<UIViewController> detailViewController(const Address& location) override;
};

// The card of one office.
struct SectionContentView : OfficeView {
  using OfficeView::OfficeView;
  AnyView body() const override;
};
