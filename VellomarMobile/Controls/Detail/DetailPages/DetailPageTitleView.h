#pragma once

#include <cstdint>
#include <memory>

#include "Platform/Reactive/Cancellable.h"
#include "Platform/UI/UIView.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"

class DetailPageViewModel;
class UIActivityIndicatorView;
class UIButton;
class UIImageView;
class UILabel;

// The header of one section of a list page: the section's leading title,
// and on a page that offers a filter (section 0 only) a tappable trailing
// title with a small arrow; a busy indicator in the middle shows while the
// page loads (visibly in section 0 only), unless a pull-to-refresh shows
// progress instead. Its background is clear while every leading title of
// the page is empty and the list background otherwise. Texts come from the
// page's title lists at the header's own section; a section outside them
// leaves the text as it is and writes "Section Index range error".
//
// Made with makeView<DetailPageTitleView>(viewModel, sectionIndex,
// leadingTitleSpacing); it keeps its page view model alive. Main thread.
class DetailPageTitleView : public UIView {
  UI_TYPE_NAME(DetailPageTitleView)

 public:
  // The leading title's spacing from the leading edge unless told: the
  // small spacing of the app's measures (Sizes::spacingXS).
  static const CGFloat defaultLeadingTitleSpacing;

  DetailPageTitleView(std::shared_ptr<DetailPageViewModel> viewModel, std::int64_t sectionIndex = 0,
                      CGFloat leadingTitleSpacing = defaultLeadingTitleSpacing);

  const std::shared_ptr<UILabel>& leadingTitleView() const { return leadingTitleView_; }
  const std::shared_ptr<UIButton>& trailingTitleView() const { return trailingTitleView_; }
  const std::shared_ptr<UIImageView>& trailingTitleImage() const { return trailingTitleImage_; }
  const std::shared_ptr<UIActivityIndicatorView>& progressView() const { return progressView_; }
  const std::shared_ptr<DetailPageViewModel>& viewModel() const { return viewModel_; }
  std::int64_t sectionIndex() const { return sectionIndex_; }

  CancellableSet notifierSubscriptions;

  // Subscribes to the page once the view is shared (makeView).
  void didInit();

 private:
  std::shared_ptr<DetailPageViewModel> viewModel_;
  std::int64_t sectionIndex_;
  std::shared_ptr<UILabel> leadingTitleView_;
  std::shared_ptr<UIButton> trailingTitleView_;
  std::shared_ptr<UIImageView> trailingTitleImage_;
  std::shared_ptr<UIActivityIndicatorView> progressView_;
};
