#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageViewModel.h"

// The thin types that name one record's tab: its view model (`Base` in
// the record's colour) and its controller (`Base` over that view model,
// known by the name `Name`).

template <class Base, ViewModelColorType Color>
class RecordTabViewModel : public Base {
 public:
  using Base::Base;
  std::optional<ViewModelColorType> viewModelColorType() const override { return Color; }
};

// A text written as a template argument: a type's name, a part of a key.
template <std::size_t Size>
struct RecordTabName {
  constexpr RecordTabName(const char (&text)[Size]) { std::copy_n(text, Size, value); }
  constexpr std::string_view view() const { return {value, Size - 1}; }
  char value[Size];
};

template <class Base, class ViewModel, RecordTabName Name>
class RecordTabViewController : public Base {
 public:
  static constexpr std::string_view kTypeName = Name.view();

  explicit RecordTabViewController(std::shared_ptr<ViewModel> viewModel)
      : Base(std::move(viewModel)) {}

  std::string_view typeName() const override { return kTypeName; }
};
