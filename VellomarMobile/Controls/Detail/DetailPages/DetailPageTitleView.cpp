/*
 * Builds a section header and keeps it in step with the page's view model. The constructor creates
 * the subviews, lays them out and decides once what this section shows. didInit then subscribes to
 * the view model's busy state, titles and background flag, and sends taps on the trailing title
 * back with the section's index. It has to run after a shared_ptr owns the view, because the tap
 * handler reaches the view through weak_from_this, which is empty during construction.
 */
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTitleView.h"

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "Platform/UI/UIActivityIndicatorView.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentImageView.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"

namespace {

// The title of the header's section, when the list has one.
const std::string* detailPageTitleAt(const std::vector<std::string>& texts,
                                     std::int64_t sectionIndex) {
  // The sign is checked before the cast to an unsigned index. With two titles, sections 0 and 1
  // give a pointer, while -1 and 2 give null. The pointer leads into the caller's list, so it must
  // be used before that list changes or goes away.
  if (sectionIndex >= 0 && sectionIndex < static_cast<std::int64_t>(texts.size())) {
    return &texts[static_cast<std::size_t>(sectionIndex)];
  }
  std::cout << "Section Index range error" << std::endl;
  return nullptr;
}

}  // namespace

const CGFloat DetailPageTitleView::defaultLeadingTitleSpacing = Sizes::spacingXS;

DetailPageTitleView::DetailPageTitleView(std::shared_ptr<DetailPageViewModel> viewModel,
                                         std::int64_t sectionIndex, CGFloat leadingTitleSpacing)
    : viewModel_(std::move(viewModel)),
      sectionIndex_(sectionIndex),
      leadingTitleView_(fluent(std::make_shared<UILabel>())
                            .withTextColor(Colors::textSecondary())
                            .withFont(Fonts::listSectionHeader())),
      trailingTitleView_(fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom))
                             .withTitleColor(Colors::textSecondary(), UIControl::State::normal())
                             .withTitleFont(Fonts::listSectionHeader())),
      trailingTitleImage_(fluent(std::make_shared<UIImageView>())
                              .withTemplateSystemImage("arrowtriangle.down.fill", std::nullopt)
                              .withWidthConstraint(Sizes::statusBarIconHeight)
                              .withHeightConstraint(Sizes::statusBarIconHeight)
                              .withTintColor(Colors::textSecondary())),
      progressView_(
          std::make_shared<UIActivityIndicatorView>(UIActivityIndicatorView::Style::medium)) {
  addConstrainedSubviews(
      *this, {leadingTitleView_, progressView_, trailingTitleView_, trailingTitleImage_});
  // The leading title's top and bottom constraints give the header its height, and the trailing
  // title and arrow are only centred on it. The "greater than or equal" constraint keeps a gap
  // between the two titles while letting the trailing one sit at the far edge. The identifiers
  // name those constraints in Auto Layout's log messages.
  NSLayoutConstraint::activate({
      leadingTitleView_->topAnchor().constraintEqualTo(topAnchor(), Sizes::spacingM),
      leadingTitleView_->leadingAnchor().constraintEqualTo(leadingAnchor(), leadingTitleSpacing),
      leadingTitleView_->bottomAnchor().constraintEqualTo(bottomAnchor(), -Sizes::spacingXS),
      progressView_->centerXAnchor().constraintEqualTo(centerXAnchor()),
      progressView_->centerYAnchor().constraintEqualTo(centerYAnchor()),
      fluent(trailingTitleView_->leadingAnchor().constraintGreaterThanOrEqualTo(
                 leadingTitleView_->trailingAnchor(), Sizes::spacingM))
          .withIdentifier("DetailPageTitleView-TrailingTitleView-Leading")
          .get(),
      fluent(
          trailingTitleView_->centerYAnchor().constraintEqualTo(leadingTitleView_->centerYAnchor()))
          .withIdentifier("DetailPageTitleView-TrailingTitleView-CenterY")
          .get(),
      trailingTitleImage_->leadingAnchor().constraintEqualTo(trailingTitleView_->trailingAnchor(),
                                                             Sizes::spacingXXS),
      trailingTitleImage_->centerYAnchor().constraintEqualTo(trailingTitleView_->centerYAnchor()),
      trailingTitleImage_->trailingAnchor().constraintEqualTo(trailingAnchor(), -Sizes::spacingXS),
  });
  // Worked out once, here: a later change of hasFilter does not alter a header already made. With
  // a filter, section 0 shows the trailing title and section 1 hides it. Hidden views keep their
  // constraints, so they still take up room beside the leading title.
  const bool hidden = !viewModel_->hasFilter() || sectionIndex_ > 0;
  trailingTitleView_->setHidden(hidden);
  trailingTitleImage_->setHidden(hidden);
  // Alpha is used because UIActivityIndicatorView by default changes its own hidden state when it
  // starts and stops; alpha 0 keeps it unseen in the other sections even while it animates.
  progressView_->setAlpha(sectionIndex_ == 0 ? 1 : 0);
}

void DetailPageTitleView::didInit() {
  std::weak_ptr<NSObject> weak = weak_from_this();
  // The button belongs to this view and holds the action, so capturing a strong pointer would make
  // a cycle that keeps the view alive.
  auto self = [weak] { return std::static_pointer_cast<DetailPageTitleView>(weak.lock()); };
  trailingTitleView_->addAction(UIAction::make([self](UIAction&) {
                                  if (auto view = self()) {
                                    view->viewModel_->trailingTitleTapped(view->sectionIndex_);
                                  }
                                }),
                                UIControl::Event::touchUpInside());
  // A section title made for a reused or new section shows its text at once.
  follow(viewModel_->isBusy, *this, [](DetailPageTitleView& view, bool busy) {
    // Skips both starting and stopping during a refresh. The check runs when isBusy is delivered;
    // a change of isRefreshing alone does not run it again.
    if (view.viewModel_->isRefreshing.get()) return;
    if (busy) {
      view.progressView_->startAnimating();
    } else {
      view.progressView_->stopAnimating();
    }
  });
  follow(viewModel_->leadingTitleTexts, *this,
         [](DetailPageTitleView& view, const std::vector<std::string>& texts) {
           if (const auto* text = detailPageTitleAt(texts, view.sectionIndex_)) {
             view.leadingTitleView_->setText(*text);
           }
         });
  follow(viewModel_->trailingTitleTexts, *this,
         [](DetailPageTitleView& view, const std::vector<std::string>& texts) {
           if (const auto* text = detailPageTitleAt(texts, view.sectionIndex_)) {
             // UIKit also uses the normal title for other control states that have no title of
             // their own.
             view.trailingTitleView_->setTitle(*text, UIControl::State::normal());
           }
         });
  // The flag belongs to the page, not to the section, so headers of different sections change
  // their background together.
  follow(viewModel_->isTitleEmpty, *this, [](DetailPageTitleView& view, bool empty) {
    view.setBackgroundColor(empty ? UIColor::clear() : Colors::backgroundLists());
  });
}
