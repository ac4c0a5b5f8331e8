#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Platform/Foundation/UUID.h"
#include "Platform/Reactive/Cancellable.h"
#include "Platform/UI/UICollectionViewCell.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/HeldControls.h"
#include "VellomarMobile/Controls/UIKit/Redactable.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

// A collection cell bound, after each dequeue, to the view model of its
// item, and cleared when the collection reuses it. Subclasses build their
// own subviews.
template <class ViewModel>
class LazyBindableCollectionViewCell : public UICollectionViewCell {
 public:
  using HeightChanged = std::function<void()>;

  explicit LazyBindableCollectionViewCell(const CGRect& frame = {}) : UICollectionViewCell(frame) {}

  std::shared_ptr<ViewModel> viewModel;
  CancellableSet notifierSubscriptions;

  // Takes the item's view model; the height callback is not kept.
  virtual void bind(std::shared_ptr<ViewModel> model, HeightChanged /*heightChanged*/) {
    viewModel = std::move(model);
  }

  void prepareForReuse() override {
    UICollectionViewCell::prepareForReuse();
    notifierSubscriptions.clear();
    viewModel = nullptr;
  }
};

// A bindable collection cell with an item identifier and the placeholder
// look over the parts it lists.
template <class ViewModel>
class CollectionViewCell : public LazyBindableCollectionViewCell<ViewModel> {
 public:
  using LazyBindableCollectionViewCell<ViewModel>::LazyBindableCollectionViewCell;

  // The item shown, as its owner names it; kept across reuse.
  std::optional<UUID> itemId;

  bool isRedacted() const { return isRedacted_; }
  // Covers or clears the parts; while covered the cell's controls are held
  // disabled, as a table cell's are (TableViewCell).
  void setRedacted(bool isRedacted) {
    isRedacted_ = isRedacted;
    redactAll(redactables(), isRedacted);
    if (isRedacted) {
      heldControls_.hold(*this);
    } else {
      heldControls_.release();
    }
  }
  virtual std::vector<Redactable> redactables() const { return {}; }
  virtual void adjustConstraints() {}

  void prepareForReuse() override {
    LazyBindableCollectionViewCell<ViewModel>::prepareForReuse();
    setRedacted(false);
  }

  static std::shared_ptr<UIView> cardView() {
    auto card = std::make_shared<UIView>();
    auto& layer = card->layer();
    layer.setBackgroundColor(Colors::cellBackground());
    layer.setCornerRadius(Sizes::radiusM);
    layer.setShadowColor(Colors::cardShadow());
    layer.setShadowRadius(4);
    layer.setShadowOffset({0, 2});
    layer.setShadowOpacity(1);
    return card;
  }
  static std::shared_ptr<UIView> dividerView() {
    return fluent(std::make_shared<UIView>()).withBackgroundColor(Colors::borderOutline());
  }

 private:
  bool isRedacted_ = false;
  HeldControls heldControls_;
};

// A cell showing a card inset in it, whose width can follow the width of
// the collection's container.
template <class ViewModel>
class CollectionViewCardCell : public CollectionViewCell<ViewModel> {
 public:
  explicit CollectionViewCardCell(const CGRect& frame = {})
      : CollectionViewCell<ViewModel>(frame), cardView(CollectionViewCell<ViewModel>::cardView()) {
    const auto& content = this->contentView();
    addConstrainedSubviews(*content, {cardView});
    NSLayoutConstraint::activate({
        fluent(cardView->topAnchor().constraintEqualTo(content->topAnchor(), Sizes::spacingXXS))
            .withPriority(UILayoutPriority::defaultHigh())
            .get(),
        fluent(
            cardView->leadingAnchor().constraintEqualTo(content->leadingAnchor(), Sizes::spacingXS))
            .withPriority(UILayoutPriority::defaultHigh())
            .get(),
        cardView->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -Sizes::spacingXS),
        cardView->bottomAnchor().constraintEqualTo(content->bottomAnchor(), -Sizes::spacingXXS),
    });
    cardWidthConstraint_ = cardView->widthAnchor().constraintEqualToConstant(2 * Sizes::spacingXS);
  }

  std::shared_ptr<UIView> cardView;

  const std::shared_ptr<NSLayoutConstraint>& cardWidthConstraint() const {
    return cardWidthConstraint_;
  }

  std::optional<CGFloat> containerWidth() const { return containerWidth_; }
  // A width makes the card that wide less its side insets; none leaves the
  // card as it is.
  void setContainerWidth(std::optional<CGFloat> width) {
    if (width) {
      cardWidthConstraint_->setConstant(*width - 2 * Sizes::spacingXS);
      cardWidthConstraint_->setActive(true);
    }
    containerWidth_ = width;
  }

 private:
  std::shared_ptr<NSLayoutConstraint> cardWidthConstraint_;
  std::optional<CGFloat> containerWidth_;
};
