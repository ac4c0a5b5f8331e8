/*
 * Layers BindableViewController, typed on the record's own view model, over
 * RecordDetailViewControllerBase, so a kind's screen reads its model's own members without casts
 * while the shared behaviour stays in the base, which knows the model as a RecordDetailViewModel.
 */
#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "VellomarMobile/Controls/UIKit/BindableViewController.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailViewControllerBase.h"
#include "VellomarMobile/Screens/Details/Record/RecordDetailViewModel.h"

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
