/*
 * Lays out the empty states of a search page and switches between them. A base view stacks an
 * image over two labels, and two subclasses fill it with their own image, texts and line limits.
 * SearchesDetailPageEmptyView places both at the same spot and, once bound, follows the page's
 * search state and shows at most one of them. Each state sets the visibility of both views, so
 * nothing depends on the state before it.
 */
#include "VellomarMobile/Screens/Home/Searches/SearchesDetailPage/SearchesDetailPageEmptyView.h"

#include <utility>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/UI/UITapGestureRecognizer.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentImageView.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/StringHelpers.h"
#include "VellomarMobile/Foundation/Translatable.h"

SearchesDetailPageEmptyStateView::SearchesDetailPageEmptyStateView(const std::string& image,
                                                                   const std::string& title,
                                                                   int titleLines,
                                                                   const std::string& subtitle,
                                                                   int subtitleLines) {
  // The image resists compression at required priority on both axes, so long texts cannot squeeze
  // it; the aspect fit keeps its proportions within the fixed height set below.
  imageView_ = fluent(std::make_shared<UIImageView>())
                   .withImageNamed(image, UIImage::RenderingMode::alwaysOriginal)
                   .withCompressionResistance(
                       UILayoutPriority::required(),
                       {NSLayoutConstraint::Axis::horizontal, NSLayoutConstraint::Axis::vertical})
                   .withContentMode(UIView::ContentMode::scaleAspectFit);
  titleView_ = fluent(std::make_shared<UILabel>())
                   .withText(title)
                   .withFont(Fonts::textTitle())
                   .withTextColor(Colors::textSecondary())
                   .withTextAlignment(NSTextAlignment::center)
                   .withMaxLines(titleLines);
  subtitleView_ = fluent(std::make_shared<UILabel>())
                      .withText(subtitle)
                      .withFont(Fonts::textSubtitle())
                      .withTextColor(Colors::textSecondary())
                      .withTextAlignment(NSTextAlignment::center)
                      .withMaxLines(subtitleLines);
  // The texts wrap at the width the view may take, whatever they showed
  // before (a label that wraps at its own last width could not widen for a
  // longer term).
  titleView_->setPreferredMaxLayoutWidth(Sizes::emptyViewWidth);
  subtitleView_->setPreferredMaxLayoutWidth(Sizes::emptyViewWidth);
  stackView_ = fluent(std::make_shared<UIStackView>())
                   .withAxis(NSLayoutConstraint::Axis::vertical)
                   .withDistribution(UIStackView::Distribution::fill)
                   .withSpacing(Sizes::spacingS)
                   .withAlignment(UIStackView::Alignment::center)
                   .withArrangedSubviews({imageView_, titleView_, subtitleView_});
  // The stack has to be in the view before its constraints are activated, because anchors can be
  // tied together only under a common ancestor.
  addConstrainedSubviews(*this, {stackView_});
  // The stack is pinned to all four edges, so the view takes its size from its content. The width
  // has an upper limit but no fixed value, which lets short texts give a narrower view.
  NSLayoutConstraint::activate({
      stackView_->topAnchor().constraintEqualTo(topAnchor()),
      stackView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
      stackView_->trailingAnchor().constraintEqualTo(trailingAnchor()),
      stackView_->bottomAnchor().constraintEqualTo(bottomAnchor()),
      imageView_->heightAnchor().constraintEqualToConstant(Sizes::emptyListsImageViewHeight),
      widthAnchor().constraintLessThanOrEqualToConstant(Sizes::emptyViewWidth),
  });
}

// The title gets its real text in setSearch(). It may take two lines because it contains the
// searched term, while the fixed subtitle is kept to one.
SearchesDetailPageEmptySearchView::SearchesDetailPageEmptySearchView()
    : SearchesDetailPageEmptyStateView("illustration_emptystate_telescope",
                                       std::string(String::preLayout), 2,
                                       Translatable::localized("emptysearchview-text"), 1) {}

// The term is passed to the localized title as its argument, and the bare term is kept for
// search().
void SearchesDetailPageEmptySearchView::setSearch(const std::string& search) {
  titleView()->setText(Translatable::localized("emptysearchview-title", search));
  search_ = search;
}

SearchesDetailPageEmptyRecentRecordsView::SearchesDetailPageEmptyRecentRecordsView()
    : SearchesDetailPageEmptyStateView("illustration_emptystate_error",
                                       Translatable::localized("emptyrecentrecordsview-title"), 1,
                                       Translatable::localized("emptyrecentrecordsview-text"), 2) {}

SearchesDetailPageEmptyView::SearchesDetailPageEmptyView(
    std::shared_ptr<SearchesDetailPageViewModel> viewModel)
    : BindableView(std::move(viewModel)),
      recentRecordsView_(std::make_shared<SearchesDetailPageEmptyRecentRecordsView>()),
      emptySearchView_(std::make_shared<SearchesDetailPageEmptySearchView>()) {
  // Both views stay in the hierarchy for good and are switched by hiding, so their constraints are
  // set up once.
  addConstrainedSubviews(*this, {recentRecordsView_, emptySearchView_});
  // Top and centre are fixed here, while width and height come from the content of each view.
  NSLayoutConstraint::activate({
      recentRecordsView_->topAnchor().constraintEqualTo(topAnchor(),
                                                        Sizes::emptySearchViewPaddingTop),
      recentRecordsView_->centerXAnchor().constraintEqualTo(centerXAnchor()),
      emptySearchView_->topAnchor().constraintEqualTo(topAnchor(),
                                                      Sizes::emptySearchViewPaddingTop),
      emptySearchView_->centerXAnchor().constraintEqualTo(centerXAnchor()),
  });
}

void SearchesDetailPageEmptyView::bind(std::shared_ptr<SearchesDetailPageViewModel> model) {
  // The model is dereferenced right after the base call, so it must not be null.
  BindableView::bind(model);
  follow(model->searchState.publisher(), *this, &SearchesDetailPageEmptyView::updateBackgroundView,
         nextTurn());
  auto tap = std::make_shared<UITapGestureRecognizer>();
  // The cast is needed because the target and the method have to belong to the same type, and
  // hideKeyboard is named here as a member of PageViewModel.
  tap->addTarget(std::static_pointer_cast<PageViewModel>(model), &PageViewModel::hideKeyboard);
  addGestureRecognizer(tap);
}

void SearchesDetailPageEmptyView::updateBackgroundView(const SearchesSearchState& state) {
  if (const auto* recent = std::get_if<SearchesSearchState::recent>(&state.value)) {
    emptySearchView_->setHidden(true);
    // One recent record is enough to hide the message; the view appears for an empty list.
    recentRecordsView_->setHidden(!recent->records.empty());
  } else if (const auto* found = std::get_if<SearchesSearchState::found>(&state.value)) {
    // A result with 3 records hides the view and one with 0 shows it. The title is updated in both
    // cases, so it matches the result's term whenever the view is visible.
    emptySearchView_->setHidden(state.count() != 0);
    emptySearchView_->setSearch(found->result.filter);
    recentRecordsView_->setHidden(true);
  } else {
    // In the remaining states, such as a search still running, neither message applies, so
    // "nothing found" does not show before there is a result.
    emptySearchView_->setHidden(true);
    recentRecordsView_->setHidden(true);
  }
}
