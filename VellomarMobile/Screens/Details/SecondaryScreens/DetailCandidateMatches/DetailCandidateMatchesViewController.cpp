#include "VellomarMobile/Screens/Details/SecondaryScreens/DetailCandidateMatches/DetailCandidateMatchesViewController.h"

#include <string>
#include <utility>

#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/SwiftUI/DetailRows/DetailCardCellView.h"
#include "VellomarMobile/Controls/SwiftUI/SectionTitleView.h"
#include "VellomarMobile/Controls/UIKit/DeclarativeBridge.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Shared/Openers/CandidateDetailOpener.h"

void DetailCandidateMatchesViewController::viewDidLoad() {
  DetailSecondaryOpeningViewController::viewDidLoad();
  constrainToEdges(embed(DetailCandidateMatchesView(viewModel), *this), *view());
  viewModel->getCandidateMatches(0);
}

std::shared_ptr<UIViewController> DetailCandidateMatchesViewController::detailViewController(
    const CandidateItem& candidate) {
  return screenOver<CandidateDetailViewController>(
      viewModel->createDetailCandidateViewModel(candidate));
}

DetailCandidateMatchesView::DetailCandidateMatchesView(
    std::shared_ptr<DetailCandidateMatchesViewModel> viewModel)
    : viewModel_(this, std::move(viewModel)) {}

AnyView DetailCandidateMatchesView::body() const {
  const auto& model = viewModel_.get();
  std::weak_ptr<DetailCandidateMatchesViewModel> weak = model;
  return Content(
      model->matchingCandidateCount, model->candidateMatches.get(), model->loadState.get(),
      [weak](const CandidateItem& candidate) {
        if (auto model = weak.lock()) model->tapOpenCandidateRecord(candidate);
      },
      [weak](std::size_t index) {
        if (auto model = weak.lock()) model->loadMoreIfNeeded(index);
      });
}

AnyView DetailCandidateMatchesView::Content::emptyState() const {
  if (loadState == LoadState::loading) {
    return AnyView(ProgressView())
        .padding(EdgeSet::vertical(), Sizes::spacingM)
        .frame({.maxWidth = infinity})
        .accessibilityIdentifier("candidate-matches-progress");
  }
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
  AnyView list = emptyState();
  if (!candidateMatches.empty()) {
    column.push_back(SectionTitleView(Translatable::localized(
        "candidate-matches-detailview-section-title", std::to_string(matchingCandidateCount))));
    const auto rows = candidateMatches;
    const auto tap = tapOpenCandidateRecord;
    const auto appeared = loadMoreIfNeeded;
    // Rows go by position: two pages may hold one candidate.
    list = LazyVStack({ForEach(0, static_cast<int>(rows.size()), [rows, tap, appeared](int i) {
      const auto index = static_cast<std::size_t>(i);
      const auto& row = rows[index];
      const CandidateItem& candidate = row->candidate;
      return AnyView(DetailCardCellView(row->avatarViewModel,
                                        Formattable::salutationName(candidate),
                                        Formattable::employment(candidate),
                                        Formattable::cityStateCountry(candidate)))
          .contentShape(Rectangle())
          .onTapGesture(1, [tap, candidate] { tap(candidate); })
          .onAppear([appeared, index] { appeared(index); })
          .accessibilityIdentifier("candidate-match-" + std::to_string(i));
    })});
  }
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
