#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTitleView.h"

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"

namespace {

// The title of the header's section, when the list has one.
const std::string* detailPageTitleAt(const std::vector<std::string>& texts,
                                     std::int64_t sectionIndex) {
  if (sectionIndex >= 0 && sectionIndex < static_cast<std::int64_t>(texts.size())) {
    return &texts[static_cast<std::size_t>(sectionIndex)];
  }
  std::cout << "Section Index range error" << std::endl;
  return nullptr;
}

}  // namespace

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
  const bool hidden = !viewModel_->hasFilter() || sectionIndex_ > 0;
  trailingTitleView_->setHidden(hidden);
  trailingTitleImage_->setHidden(hidden);
  progressView_->setAlpha(sectionIndex_ == 0 ? 1 : 0);
}

void DetailPageTitleView::didInit() {
  std::weak_ptr<NSObject> weak = weak_from_this();
  auto self = [weak] { return std::static_pointer_cast<DetailPageTitleView>(weak.lock()); };
  trailingTitleView_->addAction(UIAction::make([self](UIAction&) {
                                  if (auto view = self()) {
                                    view->viewModel_->trailingTitleTapped(view->sectionIndex_);
                                  }
                                }),
                                UIControl::Event::touchUpInside());
  viewModel_->isBusy.publisher()
      .receive(DispatchQueue::main())
      .sink([self](bool busy) {
        auto view = self();
        if (!view || view->viewModel_->isRefreshing.get()) return;
        if (busy) {
          view->progressView_->startAnimating();
        } else {
          view->progressView_->stopAnimating();
        }
      })
      .store(notifierSubscriptions);
  viewModel_->leadingTitleTexts.publisher()
      .receive(DispatchQueue::main())
      .sink([self](const std::vector<std::string>& texts) {
        auto view = self();
        if (!view) return;
        if (const auto* text = detailPageTitleAt(texts, view->sectionIndex_)) {
          view->leadingTitleView_->setText(*text);
        }
      })
      .store(notifierSubscriptions);
  viewModel_->trailingTitleTexts.publisher()
      .receive(DispatchQueue::main())
      .sink([self](const std::vector<std::string>& texts) {
        auto view = self();
        if (!view) return;
        if (const auto* text = detailPageTitleAt(texts, view->sectionIndex_)) {
          view->trailingTitleView_->setTitle(*text, UIControl::State::normal());
        }
      })
      .store(notifierSubscriptions);
  viewModel_->isTitleEmpty.publisher()
      .receive(DispatchQueue::main())
      .sink([self](bool empty) {
        if (auto view = self()) {
          view->setBackgroundColor(empty ? UIColor::clear() : Colors::backgroundLists());
        }
      })
      .store(notifierSubscriptions);
}
