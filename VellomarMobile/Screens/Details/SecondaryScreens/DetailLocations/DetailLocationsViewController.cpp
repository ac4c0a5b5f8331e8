/*
 * Shows a company's offices as a scrolling list of cards and opens the phone screen for one of
 * them. The page's body() hands Content the offices and two callbacks into the view model, one for
 * calling a number and one for opening the phone list. Content makes a title and a
 * SectionContentView per office and passes the callbacks down to its number row. The website row
 * needs no callback, as it opens its link directly.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailLocations/DetailLocationsViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Configuration/ViewStyling.h"
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailItemCellView.h"
#include "VellomarMobile/Controls/SwiftUI/SectionTitleView.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Networking/URLHelpers.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailLocations/LocationCells.h"
#include "VellomarMobile/Screens/Shared/Openers/DetailPhoneOpener.h"

// The view model fills in the phone screen's data from the office; this only wraps the result in
// its view controller.
std::shared_ptr<UIViewController> DetailLocationsViewController::detailViewController(
    const Address& location) {
  return screenOver<DetailPhoneViewController>(viewModel->createDetailPhoneViewModel(location));
}

AnyView DetailLocationsView::body() const {
  return Content(viewModel_.get()->data.locations,
                 tap<const std::string&>(&DetailLocationsViewModel::tapItemCall),
                 tap<const Address&>(&DetailLocationsViewModel::tapOpenPhoneList));
}

DetailLocationsView::Content::Content(std::vector<Address> locations,
                                      std::function<void(const std::string&)> tapCall,
                                      std::function<void(const Address&)> tapOpenPhoneList)
    : locations(std::move(locations)),
      tapCall(std::move(tapCall)),
      tapOpenPhoneList(std::move(tapOpenPhoneList)) {}

AnyView DetailLocationsView::Content::body() const {
  // Sections go by the whole office, not by its id; each is followed by
  // the room for the Call bar and the plus button. They are built as they
  // come into view, as the rows of the other long lists.
  const auto call = tapCall;
  // Both callbacks are copied into locals so that the section closure captures them by value and
  // not through this Content.
  const auto open = tapOpenPhoneList;
  AnyView sections = LazyVStack(
      {.alignment = HorizontalAlignment::leading, .spacing = 0},
      {ForEach(
          locations, [](const Address& location) { return std::hash<Address>{}(location); },
          [call, open](const Address& location) {
            // Only the heading falls back to the general title; the location passed on to the card
            // keeps its empty name.
            const std::string title =
                location.name.empty()
                    ? Translatable::localized("detailcellview-location-empty-title")
                    : location.name;
            return AnyView(VStack({.spacing = 0}, {SectionTitleView(title),
                                                   SectionContentView(location, call, open)}))
                .padding(EdgeSet::bottom(), Sizes::scrollInsetBottom);
          })});
  return DetailSecondaryScreens::page({sections}, false);
}

// Rows are gathered in display order: address or placeholder, numbers, website. An office without
// address text gets the placeholder only when isOthersEmpty() holds too; if it has, say, just a
// website, the card starts with the number row.
AnyView SectionContentView::body() const {
  std::vector<AnyView> rows;
  if (!location.full().empty()) {
    rows.push_back(AddressCellView(location));
  } else if (location.isOthersEmpty()) {
    rows.push_back(EmptyAddressCellView());
  }
  // Added without a condition, so a card is never without rows, even for an office with no
  // details.
  rows.push_back(PhoneFaxCellView(location, tapCall, tapOpenPhoneList));
  if (!location.url.empty()) {
    // The tap closure takes its own copy of the address text, so it doesn't depend on this view
    // still existing.
    const std::string url = location.url;
    rows.push_back(
        AnyView(DetailActiveCellView(Translatable::localized("detailcellview-website-title"), url,
                                     "", true, [url] { String::openLink(url); }))
            .accessibilityIdentifier("location-website"));
  }
  // Colour and font set here are defaults for the whole card; a row that sets its own overrides
  // them.
  return cardView(VStack({.spacing = 0}, std::move(rows))
                      .foregroundColor(DeclarativeColors::textPrimary())
                      .font(DeclarativeFonts::settingsOptionTitle()));
}

std::shared_ptr<UIViewController> ScreenOpener<DetailLocationsViewController>::open(
    const std::shared_ptr<DetailLocationsViewModel>& viewModel) {
  return makeViewController<DetailLocationsViewController>(viewModel);
}
