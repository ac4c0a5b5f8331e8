#pragma once

#include <memory>
#include <utility>

#include "Platform/Reactive/Published.h"

// The root of every view model: an observable object (its published
// properties announce their changes through `objectWillChange`) with a hook
// for its screen having appeared.
//
// View models are made with `makeViewModel<T>(...)`, which runs `didInit()`
// once the new object is owned by a shared_ptr: that is where a view model
// makes the subscriptions and registrations that hold it weakly.
class BaseViewModel : public ObservableObject, public std::enable_shared_from_this<BaseViewModel> {
 public:
  BaseViewModel() = default;
  BaseViewModel(const BaseViewModel&) = delete;
  BaseViewModel& operator=(const BaseViewModel&) = delete;

  // Called by the screen's view controller each time the screen has appeared.
  virtual void viewAppeared() {}

  // Called once by makeViewModel; overrides call the base first.
  virtual void didInit() {}

 protected:
  // This view model as one of its own types; only once it is shared.
  template <class Self>
  std::shared_ptr<Self> sharedAs() {
    return std::static_pointer_cast<Self>(shared_from_this());
  }
};

// Makes a view model and runs its didInit().
template <class ViewModel, class... Args>
std::shared_ptr<ViewModel> makeViewModel(Args&&... args) {
  auto viewModel = std::make_shared<ViewModel>(std::forward<Args>(args)...);
  viewModel->didInit();
  return viewModel;
}
