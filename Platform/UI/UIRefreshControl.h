#pragma once

#include <memory>
#include <optional>

#include "Platform/UI/NSAttributedString.h"
#include "Platform/UI/UIControl.h"

class UIActivityIndicatorView;
class UILabel;

// Pull to refresh: put in a scroll view (UIScrollView::setRefreshControl),
// it shows above the content when the user pulls the content down, and once
// the pull passes the trigger distance it starts refreshing and sends
// valueChanged. It spins until endRefreshing.
class UIRefreshControl : public UIControl {
  UI_TYPE_NAME(UIRefreshControl)

 public:
  static constexpr CGFloat height = 60;
  // How far past its top the content must be pulled.
  static constexpr CGFloat triggerDistance = 80;

  UIRefreshControl();
  ~UIRefreshControl() override;

  bool isRefreshing() const { return refreshing_; }
  // Shows the control refreshing (sends nothing).
  void beginRefreshing();
  void endRefreshing();
  const std::optional<NSAttributedString>& attributedTitle() const { return title_; }
  void setAttributedTitle(std::optional<NSAttributedString> title);

  // The scroll view tells how far the content is pulled past its top.
  void pulled(CGFloat distance);

  void layoutSubviews() override;
  void tintColorDidChange() override;
  std::string debugDescription() const override;

 private:
  void refresh();

  bool refreshing_ = false;
  bool armed_ = true;
  CGFloat pull_ = 0;
  std::optional<NSAttributedString> title_;
  std::shared_ptr<UIActivityIndicatorView> spinner_;
  std::shared_ptr<UILabel> titleLabel_;
};
