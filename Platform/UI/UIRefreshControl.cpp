/*
 * Turns two inputs, the refreshing flag and the pull distance, into the look of a spinner and a
 * title label, through refresh(). A pull that reaches the trigger starts refreshing and sends
 * valueChanged, then disarms the control until a distance of zero or less comes in. endRefreshing
 * clears the flag but does not rearm, so content still held down cannot trigger again.
 */
#include "Platform/UI/UIRefreshControl.h"

#include <algorithm>

#include "Platform/UI/UIActivityIndicatorView.h"
#include "Platform/UI/UILabel.h"

UIRefreshControl::UIRefreshControl()
    : UIControl(CGRect(0, -height, 320, height)),
      spinner_(std::make_shared<UIActivityIndicatorView>()),
      titleLabel_(std::make_shared<UILabel>()) {
  // The spinner has to stay visible while stopped, since its alpha shows how far a pull has come.
  spinner_->setHidesWhenStopped(false);
  titleLabel_->setTextAlignment(NSTextAlignment::center);
  addSubview(spinner_);
  addSubview(titleLabel_);
  refresh();
}

UIRefreshControl::~UIRefreshControl() = default;

void UIRefreshControl::beginRefreshing() {
  refreshing_ = true;
  refresh();
}

void UIRefreshControl::endRefreshing() {
  refreshing_ = false;
  refresh();
}

void UIRefreshControl::setAttributedTitle(std::optional<NSAttributedString> title) {
  title_ = std::move(title);
  titleLabel_->setAttributedText(title_);
  setNeedsLayout();
}

void UIRefreshControl::pulled(CGFloat distance) {
  pull_ = std::max(0.0, distance);
  // One refresh per pull: the content must come back before the next.
  if (pull_ <= 0) armed_ = true;
  if (armed_ && !refreshing_ && isEnabled() && pull_ >= triggerDistance) {
    // Both flags change before the actions go out, so a handler that calls endRefreshing at once
    // has the last word.
    armed_ = false;
    refreshing_ = true;
    refresh();
    sendActions(Event::valueChanged());
    return;
  }
  refresh();
}

void UIRefreshControl::refresh() {
  if (refreshing_) {
    spinner_->startAnimating();
  } else {
    spinner_->stopAnimating();
  }
  spinner_->setColor(tintColor());
  // A pull of 40 against the trigger of 80 gives 0.5; from 80 on it stays at 1.
  const CGFloat shown = refreshing_ ? 1 : std::min(1.0, pull_ / triggerDistance);
  spinner_->setAlpha(shown);
  titleLabel_->setAlpha(shown);
}

void UIRefreshControl::tintColorDidChange() {
  UIControl::tintColorDidChange();
  refresh();
}

void UIRefreshControl::layoutSubviews() {
  UIControl::layoutSubviews();
  const CGSize size = bounds().size;
  const CGSize spinner = spinner_->intrinsicContentSize();
  const CGFloat titleHeight = title_ ? 16 : 0;
  spinner_->setFrame({(size.width - spinner.width) / 2,
                      (size.height - spinner.height - titleHeight) / 2, spinner.width,
                      spinner.height});
  titleLabel_->setFrame({0, size.height - titleHeight - 4, size.width, titleHeight});
}

std::string UIRefreshControl::debugDescription() const {
  return UIControl::debugDescription() + (refreshing_ ? " refreshing" : "");
}
