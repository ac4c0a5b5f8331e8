/*
 * Shows a company's subsidiaries as rows in a single card and builds the detail screen for one of
 * them. The view passes its content the data and a tap action bound to the view model's
 * tapOpenSubsidiaryDetail; each row calls that action with its own company. detailViewController
 * makes the view model for the chosen company and puts the company detail screen over it.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSubsidiaries/DetailSubsidiariesViewController.h"

#include <string>
#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/ViewStyling.h"
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailItemCellView.h"
#include "VellomarMobile/Controls/SwiftUI/ViewExtensions.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Shared/Openers/CompanyDetailOpener.h"

std::shared_ptr<UIViewController> DetailSubsidiariesViewController::detailViewController(
    const ProjectedCompany& company) {
  return screenOver<CompanyDetailViewController>(
      viewModel->createDetailSubsidiaryViewModel(company));
}

AnyView DetailSubsidiariesView::body() const {
  return Content(
      viewModel_.get()->data,
      tap<const ProjectedCompany&>(&DetailSubsidiariesViewModel::tapOpenSubsidiaryDetail));
}

AnyView DetailSubsidiariesView::Content::body() const {
  const auto& subsidiaries = data.subsidiaries;
  const std::size_t count = subsidiaries.size();
  AnyView rows = LazyVStack(
      {.spacing = 0},
      {EnumeratedForEach<ProjectedCompany>(
          subsidiaries, [tap = tap, count](int index, const ProjectedCompany& company) {
            return AnyView(DetailTextCellView(company.name,
                                              Translatable::localized("detailcellview-view-title"),
                                              "", static_cast<std::size_t>(index) + 1 == count,
                                              [tap, company] { tap(company); }))
                .accessibilityIdentifier("detail-subsidiary-" + std::to_string(index));
          })});
  AnyView card = cardView(rows.foregroundColor(DeclarativeColors::textPrimary())
                              .font(DeclarativeFonts::settingsOptionTitle()));
  return DetailSecondaryScreens::cardPage(
      Translatable::localized("detailview-section-corporate-title"), card);
}

std::shared_ptr<UIViewController> ScreenOpener<DetailSubsidiariesViewController>::open(
    const std::shared_ptr<DetailSubsidiariesViewModel>& viewModel) {
  return makeViewController<DetailSubsidiariesViewController>(viewModel);
}
