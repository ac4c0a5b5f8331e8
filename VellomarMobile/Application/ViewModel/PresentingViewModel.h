#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <vector>

#include "VellomarMobile/Application/ViewModel/BaseViewModel.h"
#include "VellomarMobile/Application/ViewModel/DismissMode.h"
#include "VellomarMobile/Application/ViewModel/FloatingActionsViewModel.h"
#include "VellomarMobile/Application/ViewModel/MenuActionButtonViewModel.h"
#include "VellomarMobile/Application/ViewModel/ViewModelColorType.h"
#include "VellomarMobile/Models/Shared/FloatingActionType.h"

class UIColor;

// A view model that presents child screens: it wears the colour of its
// record kind, drives the floating action menu of its screen and hears when
// a child it presented was dismissed.
class PresentingViewModel : public BaseViewModel,
                            public FloatingActionsViewModel,
                            public DetailCommandActionButtonViewModel {
 public:
  PresentingViewModel() = default;

  // The entries of the floating action menu; the screen shows its floating
  // action button for a non-empty list.
  Published<std::vector<FloatingActionType>> floatingActionItems{this, {}};
  // True while the floating action menu is expanded.
  Published<bool> displayFloatingState{this, false};

  // The record kind whose colour the screen wears; none here.
  virtual std::optional<ViewModelColorType> viewModelColorType() const { return std::nullopt; }
  // The colour of the screen's navigation bar; none for the default.
  virtual std::optional<UIColor> navigationBarColor() const;
  // A child of this view model was closed.
  virtual void childViewModelDidDismiss(DismissMode mode);
  // An enabled entry of the floating menu was picked.
  virtual void floatingActionButtonTapped(const FloatingActionType& type);

  // Expands or collapses the floating action menu.
  void floatingActionButtonTapped() override;
  void hideFloatingActionView() override;
  void menuActionButtonTapped() override;
};

// The object as the presenting view model of a screen it opens: itself when
// it is a presenting view model, else none.
template <class T>
std::shared_ptr<PresentingViewModel> asPresentingViewModel(T& object) {
  if constexpr (std::derived_from<T, BaseViewModel>) {
    return std::dynamic_pointer_cast<PresentingViewModel>(object.shared_from_this());
  } else {
    return nullptr;
  }
}
