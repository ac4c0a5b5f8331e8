/*
 * Draws the suitability entries as cards and turns a tap on an entry's company into a pushed
 * company screen. The tap does not push by itself: it reaches the view model, which publishes the
 * company id, and the subscription made in bind() sees that id and asks the same view model for
 * the child's view model. The published id is thus both the request and the memory of what was
 * last asked for.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailSuitability/DetailSuitabilityViewController.h"

#include <utility>

#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailItemCellView.h"
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailWrappingCellView.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Shared/Openers/CompanyDetailOpener.h"

void DetailSuitabilityViewController::viewDidLoad() {
  DetailSecondaryViewController::viewDidLoad();
  embedPage<DetailSuitabilityView>();
}

void DetailSuitabilityViewController::bind() {
  // The subscription skips the value already held, so binding alone pushes nothing. Removing
  // duplicates is what absorbs a double tap, and the empty value left by a dismissal is what lets
  // the same company open again: 7, 7, empty, 7 pushes company 7 twice.
  DetailSecondaryViewController::bind();
  // Closing is the shell's: a child's dismissal clears the request too.
  follow(
      viewModel->detailCompanyId.publisher().dropFirst().removeDuplicates(), *this,
      [](DetailSuitabilityViewController& self, const std::optional<std::int64_t>& companyId) {
        // An empty id has to come this far to separate two equal requests, but it asks for no
        // screen.
        if (companyId) self.showDetailCompanyViewController(*companyId);
      },
      nextTurn());
}

void DetailSuitabilityViewController::showDetailCompanyViewController(std::int64_t companyId) {
  // Checked first, so that no company view model is built when there is no stack to push it on.
  if (!navigationController()) return;
  pushChildScreen(*this, screenOver<CompanyDetailViewController>(
                             viewModel->createDetailCompanyViewModel(companyId)));
}

AnyView DetailSuitabilityView::body() const {
  const auto& model = viewModel_.get();
  return Content(model->preferences, model->exclusions,
                 tap<std::int64_t>(&DetailSuitabilityViewModel::tapOpenCompanyDetail));
}

DetailSuitabilityView::Content::Content(std::vector<CandidatePreference> preferences,
                                        std::vector<CandidatePreference> exclusions,
                                        std::function<void(std::int64_t)> tapOpenCompanyDetail)
    : preferences(std::move(preferences)),
      exclusions(std::move(exclusions)),
      tapOpenCompanyDetail(std::move(tapOpenCompanyDetail)) {}

AnyView DetailSuitabilityView::Content::body() const {
  const auto tap = tapOpenCompanyDetail;
  auto section = [&tap](const char* titleKey, const std::vector<CandidatePreference>& entries,
                        const std::string& identifier) {
    // The row builder may run after body() has returned, when `entries` and `identifier` may be
    // gone, so it holds copies of the list, the callback and the identifier. `section` itself can
    // take `tap` by reference because it is called only within this function.
    const auto list = entries;
    return DetailSecondaryScreens::section(
        Translatable::localized(titleKey),
        LazyVStack({.spacing = Sizes::spacingXS},
                   {ForEach(0, static_cast<int>(list.size()), [list, tap, identifier](int i) {
                     // Numbering starts at 0 in each section, and the prefix keeps the two apart:
                     // the first preference is "detail-suitability-preference-0", the first
                     // exclusion "detail-suitability-exclusion-0".
                     return AnyView(SectionSuitabilityContentView(list[static_cast<std::size_t>(i)],
                                                                  tap))
                         .accessibilityIdentifier(identifier + "-" + std::to_string(i));
                   })}));
  };
  std::vector<AnyView> sections;
  if (!preferences.empty()) {
    sections.push_back(section("detailview-section-suitability-preference-title", preferences,
                               "detail-suitability-preference"));
  }
  if (!exclusions.empty()) {
    sections.push_back(section("detailview-section-suitability-exclusion-title", exclusions,
                               "detail-suitability-exclusion"));
  }
  return DetailSecondaryScreens::page(std::move(sections));
}

AnyView SectionSuitabilityContentView::body() const {
  using Translatable::localized;
  std::vector<AnyView> rows;
  if (preference.company) {
    const auto tap = tapOpenCompanyDetail;
    // The row's action outlives this call, so it captures the id and the callback by value instead
    // of pointing back into this view.
    const std::int64_t id = preference.company->id;
    rows.emplace_back(DetailTextCellView(localized("detailcellview-company-title"),
                                         preference.company->name, "", false,
                                         [tap, id] { tap(id); }));
  }
  rows.emplace_back(
      DetailItemCellView(localized("detailcellview-created-title"), preference.createdBy()));
  rows.emplace_back(DetailWrappingCellView(
      localized("detailcellview-comments-title"), preference.comments,
      localized("detailview-detail-suitability-comments-placeholder"), false, true));
  return DetailSecondaryScreens::card(std::move(rows));
}

std::shared_ptr<UIViewController> ScreenOpener<DetailSuitabilityViewController>::open(
    const std::shared_ptr<DetailSuitabilityViewModel>& viewModel) {
  return makeViewController<DetailSuitabilityViewController>(viewModel);
}
