#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"

// The thin types that name one record's tab: its view model (`Base` in
// the record's colour) and its controller (`Base` over that view model).

template <class Base, ViewModelColorType Color>
class RecordTabViewModel : public Base {
 public:
  using Base::Base;
  std::optional<ViewModelColorType> viewModelColorType() const override { return Color; }
};

template <class Base, class ViewModel>
class RecordTabViewController : public Base {
 public:
  explicit RecordTabViewController(std::shared_ptr<ViewModel> viewModel)
      : Base(std::move(viewModel)) {}
};
