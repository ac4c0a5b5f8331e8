#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "VellomarMobile/Controls/Detail/DetailHeaderCard/DetailHeaderCardViewDelegate.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPagesViewControllerBase.h"
#include "VellomarMobile/Screens/Details/Record/ChildScreens.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailViewControllerBase.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailViewModel.h"

class MenuActionButton;
class RecordDetailHeaderCardView;
class SearchRecordDetailCommandBarView;
class SearchRecordDetailTitleBarView;
class URL;

// A record screen over its own kind of view model.
template <std::derived_from<RecordDetailViewModel> ViewModel>
class RecordDetailViewController
    : public BindableViewController<ViewModel, RecordDetailViewControllerBase> {
 public:
  using Base = BindableViewController<ViewModel, RecordDetailViewControllerBase>;
  using Controllers = DetailPagesViewControllerBase::Controllers;

  explicit RecordDetailViewController(std::shared_ptr<ViewModel> viewModel)
      : Base(std::move(viewModel)) {}
};
