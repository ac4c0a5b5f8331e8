#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "Platform/Reactive/PublisherTransforming.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/Detail/DetailCarouselBarView.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagesViewControllerBase.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagesViewModel.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagingViewController.h"
#include "VellomarMobile/Controls/UIKit/BindableView.h"
#include "VellomarMobile/Controls/UIKit/ChildViewControllers.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentScrollView.h"
#include "VellomarMobile/Controls/UIKit/PopAnimator.h"

// A paged screen (see DetailPagesViewControllerBase) over its own kind of
// view model. Its header reads the tab bar, the pager, the zoom's animator
// and the fluent configurators, for the screens that build on them;
// DetailPagesViewControllerBase.h alone names them.
template <std::derived_from<DetailPagesViewModel> ViewModel>
class DetailPagesViewController
    : public BindableViewController<ViewModel, DetailPagesViewControllerBase> {
 public:
  using Base = BindableViewController<ViewModel, DetailPagesViewControllerBase>;
  using Controllers = DetailPagesViewControllerBase::Controllers;

  explicit DetailPagesViewController(std::shared_ptr<ViewModel> viewModel)
      : Base(std::move(viewModel)) {}
};
