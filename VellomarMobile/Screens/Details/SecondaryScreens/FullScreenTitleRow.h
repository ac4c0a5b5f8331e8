#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Controls/UIKit/BindableViewController.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"

// The bar of the record's full-screen views (the photo, the profile
// video), light on black: 8 points in, a close cross as wide as a title
// bar button, the title in the middle, an empty view as wide as the close
// button that keeps the title centred, and 8 points to the edge, 52 points
// high.
struct FullScreenTitleRow {
  std::shared_ptr<UIStackView> row;
  std::shared_ptr<UIButton> closeButton;
  std::shared_ptr<UILabel> titleLabel;

  // `close` runs on a tap of the cross; the button carries `identifier`.
  static FullScreenTitleRow make(const std::string& title, const std::string& identifier,
                                 std::function<void()> close);
};

// The title row of a full-screen view, made on first use from the view
// model's title; its cross calls the screen's dismissView() while the
// screen lives. `Screen` derives from this and names the cross with
// `closeButtonIdentifier`.
template <class Screen>
class FullScreenTitled {
 public:
  const std::shared_ptr<UIStackView>& mainTitleBarView() { return titleRow().row; }
  const std::shared_ptr<UIButton>& leadingButton() { return titleRow().closeButton; }
  const std::shared_ptr<UILabel>& mainTitleLabel() { return titleRow().titleLabel; }

 protected:
  const FullScreenTitleRow& titleRow() {
    if (!titleRow_) {
      auto& screen = static_cast<Screen&>(*this);
      std::weak_ptr<Screen> weak = std::static_pointer_cast<Screen>(screen.shared_from_this());
      titleRow_ =
          FullScreenTitleRow::make(screen.viewModel->title, Screen::closeButtonIdentifier, [weak] {
            if (auto self = weak.lock()) self->dismissView();
          });
    }
    return *titleRow_;
  }

 private:
  std::optional<FullScreenTitleRow> titleRow_;
};

// A record's full-screen view (the photo, the profile video), presented
// over the screen below it: a black backdrop (`backgroundView`) over the
// whole view, first in it, under the title row, with a clear bar and view background so that the
// screen below shows while the view comes and goes; the navigation bar hides while it shows.
// `Screen` is the view itself (see FullScreenTitled).
template <class ViewModel, class Screen>
class FullScreenViewController : public BindableViewController<ViewModel>,
                                 public FullScreenTitled<Screen> {
 public:
  using Base = BindableViewController<ViewModel>;
  using Base::Base;

  std::optional<UIColor> navigationBarColor() const override { return UIColor::clear(); }
  UIColor viewBackgroundColor() const override { return UIColor::clear(); }

  const std::shared_ptr<UIView>& backgroundView() {
    if (!backgroundView_) {
      backgroundView_ = std::make_shared<UIView>();
      backgroundView_->setBackgroundColor(UIColor::black());
    }
    return backgroundView_;
  }

  void viewDidLoad() override {
    Base::viewDidLoad();
    const auto& root = this->view();
    addConstrainedSubviews(*root, {backgroundView()});
    constrainToEdges(backgroundView(), *root, ViewPinning::allEdges());
  }
  void viewWillAppear(bool animated) override {
    Base::viewWillAppear(animated);
    if (auto* navigation = this->navigationController())
      navigation->setNavigationBarHidden(true, animated);
  }
  void viewWillDisappear(bool animated) override {
    Base::viewWillDisappear(animated);
    if (auto* navigation = this->navigationController())
      navigation->setNavigationBarHidden(false, animated);
  }

 private:
  std::shared_ptr<UIView> backgroundView_;
};
