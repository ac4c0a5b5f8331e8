#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Reactive/Cancellable.h"
#include "Platform/UI/UIView.h"
#include "VellomarMobile/Controls/UIKit/Redactable.h"

// A custom view that shows one view model.
//
// Subclasses override bind(), call the base first, then subscribe to the
// view model on the main queue with closures that hold the view weakly and
// keep the cancellables in notifierSubscriptions. Views are made with
// makeView<View>(viewModel, ...), which binds the initial view model once
// the view is shared, so that the subclass's bind() runs.
template <class ViewModel>
class BindableView : public UIView, public RedactableView {
 public:
  explicit BindableView(std::shared_ptr<ViewModel> viewModel = nullptr)
      : initialViewModel_(std::move(viewModel)) {}

  std::shared_ptr<ViewModel> viewModel;
  CancellableSet notifierSubscriptions;

  bool isRedacted() const { return isRedacted_; }
  // Covers or clears every part of redactables(); the view itself gets no
  // overlay.
  void setRedacted(bool isRedacted) {
    isRedacted_ = isRedacted;
    redactAll(redactables(), isRedacted);
  }
  // The parts that show placeholders, read anew each time.
  virtual std::vector<Redactable> redactables() const { return {}; }

  virtual void bind(std::shared_ptr<ViewModel> model) { viewModel = std::move(model); }

  void didInit() {
    if (initialViewModel_) bind(std::exchange(initialViewModel_, nullptr));
  }

 private:
  std::shared_ptr<ViewModel> initialViewModel_;
  bool isRedacted_ = false;
};

// Gives a cell's card its look: the cell fill, rounded, with the card
// shadow (BindableView.cpp).
void styleCellCardLayer(CALayer& card);

// The card view inside a table or collection cell, bound again for every row
// the cell shows and unbound when the cell is reused.
template <class ViewModel>
class BindableCellView : public UIView, public RedactableView {
  UI_TYPE_NAME(BindableCellView)

 public:
  using HeightChanged = std::function<void()>;

  explicit BindableCellView(std::shared_ptr<ViewModel> viewModel = nullptr,
                            HeightChanged heightChanged = nullptr)
      : viewHeightChanged(std::move(heightChanged)), initialViewModel_(std::move(viewModel)) {
    styleCellCardLayer(layer());
  }

  std::shared_ptr<ViewModel> viewModel;
  // Called by the view after its own height changed.
  HeightChanged viewHeightChanged;
  CancellableSet notifierSubscriptions;

  bool isRedacted() const { return isRedacted_; }
  void setRedacted(bool isRedacted) {
    isRedacted_ = isRedacted;
    redactAll(redactables(), isRedacted);
  }
  virtual std::vector<Redactable> redactables() const { return {}; }

  // Takes the row's view model and height callback (none clears an earlier
  // one); earlier subscriptions stay until unbind().
  virtual void bind(std::shared_ptr<ViewModel> model, HeightChanged heightChanged) {
    viewModel = std::move(model);
    viewHeightChanged = std::move(heightChanged);
  }

  // Drops the subscriptions, the view model and the height callback.
  virtual void unbind() {
    notifierSubscriptions.clear();
    viewModel = nullptr;
    viewHeightChanged = nullptr;
  }

  // Binds the initial view model, keeping the initial callback.
  void didInit() {
    if (initialViewModel_) bind(std::exchange(initialViewModel_, nullptr), viewHeightChanged);
  }

 private:
  std::shared_ptr<ViewModel> initialViewModel_;
  bool isRedacted_ = false;
};

// Makes a bindable view and binds the view model it was given.
template <class View, class... Args>
std::shared_ptr<View> makeView(Args&&... args) {
  auto view = std::make_shared<View>(std::forward<Args>(args)...);
  view->didInit();
  return view;
}
