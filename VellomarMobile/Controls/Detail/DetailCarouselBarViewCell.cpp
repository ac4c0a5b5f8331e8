/*
 * Draws one item of the carousel bar: a content area above a thin line, with subclasses that put a
 * label or an icon in the area. Selection and highlight set on the cell are written to its view
 * model, whose two flags are followed as a pair and come back to handleSelectionHighlightUpdate.
 * That method colours the line here and is overridden to colour the label or icon too. Because the
 * flags live in the view model, a reused cell takes on the state of the item it is bound to next.
 */
#include "VellomarMobile/Controls/Detail/DetailCarouselBarViewCell.h"

#include <tuple>
#include <utility>

#include "Platform/Reactive/PublisherCombining.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentImageView.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"

DetailCarouselBarViewCell::DetailCarouselBarViewCell(const CGRect& frame)
    : LazyBindableCollectionViewCell(frame),
      cellView_(fluent(std::make_shared<UIView>()).withBackgroundColor(UIColor::clear())),
      indicatorView_(std::make_shared<UIView>()) {
  const auto& content = contentView();
  addConstrainedSubviews(*content, {cellView_, indicatorView_});
  // Content area and line together are exactly carouselBarHeight tall, since the area's height
  // leaves out the line's. The minimum width, an icon with a margin on both sides, has less than
  // required priority, so a narrower fixed item width can override it without a constraint
  // conflict.
  NSLayoutConstraint::activate({
      cellView_->topAnchor().constraintEqualTo(content->topAnchor()),
      cellView_->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
      cellView_->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
      fluent(cellView_->widthAnchor().constraintGreaterThanOrEqualToConstant(
                 Sizes::spacingM + Sizes::carouselBarIconHeight + Sizes::spacingM))
          .withPriority(UILayoutPriority::defaultHigh())
          .withIdentifier("DetailCarouselBarViewCell-Width")
          .get(),
      cellView_->heightAnchor().constraintEqualToConstant(Sizes::carouselBarHeight -
                                                          Sizes::carouselBarIndicatorHeight),
      indicatorView_->topAnchor().constraintEqualTo(cellView_->bottomAnchor()),
      indicatorView_->heightAnchor().constraintEqualToConstant(Sizes::carouselBarIndicatorHeight),
      indicatorView_->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
      indicatorView_->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
      indicatorView_->bottomAnchor().constraintEqualTo(content->bottomAnchor()),
  });
}

void DetailCarouselBarViewCell::setSelectedColor(const UIColor& color) {
  selectedColor_ = color;
  // Repaints at once, as a new colour changes no flag and would otherwise not show until the next
  // selection or highlight. This uses the cell's own flags, not those of the view model.
  handleSelectionHighlightUpdate(isSelected(), isHighlighted());
}

void DetailCarouselBarViewCell::setUnselectedColor(const UIColor& color) {
  unselectedColor_ = color;
  handleSelectionHighlightUpdate(isSelected(), isHighlighted());
}

void DetailCarouselBarViewCell::setSelected(bool selected) {
  LazyBindableCollectionViewCell::setSelected(selected);
  // Writing the flag to the view model is what leads to the repaint, through the pair followed in
  // bind. A cell not yet bound just keeps its own flag.
  if (viewModel) viewModel->isSelected = selected;
}

void DetailCarouselBarViewCell::setHighlighted(bool highlighted) {
  LazyBindableCollectionViewCell::setHighlighted(highlighted);
  if (viewModel) viewModel->isHighlighted = highlighted;
}

void DetailCarouselBarViewCell::bind(std::shared_ptr<DetailCarouselBarItemViewModel> model,
                                     HeightChanged heightChanged) {
  // The base class has to take the model first, because the next statement reads its publishers
  // through viewModel; the model must therefore not be null.
  LazyBindableCollectionViewCell::bind(std::move(model), std::move(heightChanged));
  // Following both flags together hands each update the full state: when a finger lifts from a
  // selected item, the pair goes from (true, true) to (true, false) and the item stays active.
  follow(viewModel->isSelected.publisher().combineLatest(viewModel->isHighlighted.publisher()),
         *this, [](DetailCarouselBarViewCell& self, const std::tuple<bool, bool>& flags) {
           self.handleSelectionHighlightUpdate(std::get<0>(flags), std::get<1>(flags));
         });
}

void DetailCarouselBarViewCell::handleSelectionHighlightUpdate(bool isSelected,
                                                               bool isHighlighted) {
  const bool active = isSelected || isHighlighted;
  // An inactive line turns clear instead of being hidden, so it keeps its height and the layout
  // does not move.
  indicatorView_->setBackgroundColor(active ? selectedColor_ : UIColor::clear());
}

DetailCarouselBarTextViewCell::DetailCarouselBarTextViewCell(const CGRect& frame)
    : DetailCarouselBarViewCell(frame),
      titleLabel_(fluent(std::make_shared<UILabel>())
                      .withFont(Fonts::carouselMenuTitle())
                      .withTextAlignment(NSTextAlignment::center)
                      .withBackgroundColor(UIColor::clear())) {
  const auto& content = contentView();
  addConstrainedSubviews(*cellView(), {titleLabel_});
  // The label is centred in the whole cell, line included. Its side constraints are minimum
  // margins, so a longer title pushes a self-sizing cell wider instead of touching its edges.
  NSLayoutConstraint::activate({
      titleLabel_->centerXAnchor().constraintEqualTo(content->centerXAnchor()),
      titleLabel_->centerYAnchor().constraintEqualTo(content->centerYAnchor()),
      titleLabel_->leadingAnchor().constraintGreaterThanOrEqualTo(content->leadingAnchor(),
                                                                  Sizes::spacingM),
      titleLabel_->trailingAnchor().constraintLessThanOrEqualTo(content->trailingAnchor(),
                                                                -Sizes::spacingM),
  });
}

void DetailCarouselBarTextViewCell::handleSelectionHighlightUpdate(bool isSelected,
                                                                   bool isHighlighted) {
  // The base call paints the line; an override that leaves it out would lose the mark under the
  // active item.
  DetailCarouselBarViewCell::handleSelectionHighlightUpdate(isSelected, isHighlighted);
  titleLabel_->setTextColor(isSelected || isHighlighted ? selectedColor() : unselectedColor());
}

DetailCarouselBarImageViewCell::DetailCarouselBarImageViewCell(const CGRect& frame)
    : DetailCarouselBarViewCell(frame),
      imageView_(fluent(std::make_shared<UIImageView>()).withBackgroundColor(UIColor::clear())) {
  addConstrainedSubviews(*cellView(), {imageView_});
  // The icon gets a fixed square whatever the image's own size, and is centred in the area above
  // the line, not in the whole cell.
  NSLayoutConstraint::activate({
      imageView_->centerXAnchor().constraintEqualTo(cellView()->centerXAnchor()),
      imageView_->centerYAnchor().constraintEqualTo(cellView()->centerYAnchor()),
      imageView_->widthAnchor().constraintEqualToConstant(Sizes::carouselBarIconHeight),
      imageView_->heightAnchor().constraintEqualToConstant(Sizes::carouselBarIconHeight),
  });
}

void DetailCarouselBarImageViewCell::handleSelectionHighlightUpdate(bool isSelected,
                                                                    bool isHighlighted) {
  DetailCarouselBarViewCell::handleSelectionHighlightUpdate(isSelected, isHighlighted);
  // The tint shows because the bar supplies its icons as template images; an image rendered in its
  // original colours would ignore it.
  imageView_->setTintColor(isSelected || isHighlighted ? selectedColor() : unselectedColor());
}
