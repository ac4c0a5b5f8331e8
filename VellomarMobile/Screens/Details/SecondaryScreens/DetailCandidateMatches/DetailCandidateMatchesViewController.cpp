/*
 * Draws the candidate matches page and joins it to its view model. Loading the view asks for the
 * first page of rows; the page body then hands the current rows, count and load state to Content,
 * which draws from those values alone. Taps and appearing cards travel back to the view model
 * through the two closures.
 */
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCandidateMatches/DetailCandidateMatchesViewController.h"

#include <string>
#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/SwiftUI/SectionTitleView.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailPersonCards.h"
#include "VellomarMobile/Screens/Shared/Openers/CandidateDetailOpener.h"

void DetailCandidateMatchesViewController::viewDidLoad() {
  DetailSecondaryOpeningViewController::viewDidLoad();
  // The load state starts as loading, so the spinner is right before this request has answered.
  viewModel->getCandidateMatches(0);
}

std::shared_ptr<UIViewController> DetailCandidateMatchesViewController::detailViewController(
    const CandidateItem& candidate) {
  return screenOver<CandidateDetailViewController>(
      viewModel->createDetailCandidateViewModel(candidate));
}

AnyView DetailCandidateMatchesView::body() const {
  const auto& model = viewModel_.get();
  return Content(
      model->data.matchingCandidateCount, model->candidateMatches.get(), model->loadState.get(),
      tap<const CandidateItem&>(&DetailCandidateMatchesViewModel::tapOpenCandidateRecord),
      tap<std::size_t>(&DetailCandidateMatchesViewModel::loadMoreIfNeeded));
}

AnyView DetailCandidateMatchesView::Content::emptyState() const {
  if (loadState == LoadState::loading) {
    return AnyView(ProgressView())
        .padding(EdgeSet::vertical(), Sizes::spacingM)
        .frame({.maxWidth = infinity})
        .accessibilityIdentifier("candidate-matches-progress");
  }
  // Reached when loaded or failed. Both texts share the styling and the identifier below, so the
  // identifier alone does not tell a failure from an empty result.
  const char* key = loadState == LoadState::failed
                        ? "candidate-matches-detailview-error"
                        : "jobdetailview-detail-candidate-matches-placeholder";
  return AnyView(Text(Translatable::localized(key)))
      .font(DeclarativeFonts::textEntry())
      .foregroundColor(DeclarativeColors::textSecondary())
      .multilineTextAlignment(TextAlignment::center)
      .padding(EdgeSet::vertical(), Sizes::spacingM)
      .frame({.maxWidth = infinity})
      .accessibilityIdentifier("candidate-matches-empty");
}

AnyView DetailCandidateMatchesView::Content::body() const {
  std::vector<AnyView> column;
  // Replaced below once there are rows. The load state therefore matters just while the list is
  // empty, and a later page that fails leaves the cards in place.
  AnyView list = emptyState();
  if (!candidateMatches.empty()) {
    // The number is the job's own count, not the rows loaded: with 120 matches and one page of 50
    // in, the title says 120.
    column.push_back(SectionTitleView(Translatable::localized(
        "candidate-matches-detailview-section-title", std::to_string(matchingCandidateCount))));
    // Rows go by position: two pages may hold one candidate.
    list = DetailSecondaryScreens::personCards(
        candidateMatches, &CandidateMatchViewModel::candidate, tapOpenCandidateRecord,
        "candidate-match-", loadMoreIfNeeded);
  }
  // The title went into the column outside this scroll view, so it stays put while the cards move.
  column.push_back(
      ScrollView(Axis::vertical, false,
                 AnyView(VStack({.alignment = HorizontalAlignment::leading, .spacing = 0}, {list}))
                     .padding(EdgeSet::bottom(), Sizes::scrollInsetBottom)));
  return ZStack({.alignment = Alignment::top()},
                {AnyView(VStack({.alignment = HorizontalAlignment::leading, .spacing = 0},
                                std::move(column)))
                     .padding(EdgeSet::horizontal(), Sizes::spacingXS)})
      .background(DeclarativeColors::backgroundSecondary())
      .clipped()
      .ignoresSafeArea(SafeAreaRegions::all(), EdgeSet::bottom());
}

std::shared_ptr<UIViewController> ScreenOpener<DetailCandidateMatchesViewController>::open(
    const std::shared_ptr<DetailCandidateMatchesViewModel>& viewModel) {
  return makeViewController<DetailCandidateMatchesViewController>(viewModel);
}
