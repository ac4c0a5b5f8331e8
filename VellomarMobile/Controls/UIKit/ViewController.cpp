/*
 * Gives screens a common background, bar styling and document-picking flow, and reports screens
 * popped from a navigation stack. Colours and the bar appearance come from overridable methods,
 * read when the view loads or appears. A change of the add-document state opens the file picker or
 * pops the screen on top, and a picked file goes on to showAddDocumentViewController. Pops made
 * through NavigationController end in dismissViewModel, which tells the popped controller's view
 * model if one is found.
 */
#include "VellomarMobile/Controls/UIKit/ViewController.h"

#include "Platform/Reactive/Published.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/Reactive/Scheduler.h"
#include "Platform/UI/UIBarAppearance.h"
#include "Platform/UI/UIDocumentPickerViewController.h"
#include "VellomarMobile/Application/ViewModel/AddDocumentActionSheetViewModel.h"
#include "VellomarMobile/Application/ViewModel/PresentingViewModel.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/NavigationBarAppearance.h"

std::shared_ptr<UINavigationBarAppearance> ViewController::navigationBarAppearance() const {
  return standardNavigationBarAppearance();
}

UIColor ViewController::defaultNavigationBarColor() const {
  return Colors::brandPrimary();
}

UIColor ViewController::viewBackgroundColor() const {
  return Colors::backgroundPrimary();
}

void ViewController::viewDidLoad() {
  UIViewController::viewDidLoad();
  auto root = view();
  root->setBackgroundColor(viewBackgroundColor());

  // The band fills the space from the top of the view down to the safe area, behind the status and
  // navigation bars. It is added here, so views a subclass adds after calling this method lie
  // above it.
  std::shared_ptr<UIView> band =
      fluent(std::make_shared<UIView>())
          .withBackgroundColor(navigationBarColor().value_or(defaultNavigationBarColor()));
  addConstrainedSubviews(*root, {band});
  NSLayoutConstraint::activate({
      band->topAnchor().constraintEqualTo(root->topAnchor()),
      band->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      band->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      band->bottomAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor()),
  });
}

void ViewController::viewWillAppear(bool animated) {
  UIViewController::viewWillAppear(animated);
  setNeedsStatusBarAppearanceUpdate();
  // The navigation bar is shared by every screen in the stack, so each screen puts its own look
  // back whenever it appears.
  updateNavigationBar();
  updateNavigationItem();
}

void ViewController::updateNavigationBar() {
  if (auto* navigation = navigationController()) {
    setBarAppearance(*navigation, navigationBarAppearance(), false);
  }
}

void ViewController::updateNavigationItem() {
  if (navigationController()) navigationItem()->setLargeTitleDisplayMode(largeTitleDisplayMode());
}

void ViewController::hideChildViewController() {
  auto* navigation = navigationController();
  if (!navigation) return;
  const auto& stack = navigation->viewControllers();
  UIViewController* top = stack.empty() ? nullptr : stack.back().get();
  // This screen may be embedded in another controller, in which case the stack holds the container
  // and not this object. The responder chain leads to the controller hosting this view, and its
  // parent is taken as that container.
  auto* parent = parentViewController(*this);
  UIViewController* container = parent ? parent->parent() : nullptr;
  // With this screen or its container on top there is no child to close, and popping would remove
  // the screen itself. An empty stack without a container also stops here, as both pointers are
  // null.
  if (top == container || top == this) return;
  navigation->popViewController(true);
}

void ViewController::showFilePicker() {
  auto picker =
      std::make_shared<UIDocumentPickerViewController>(std::vector<UTType>{UTType::data()});
  picker->setModalPresentationStyle(UIModalPresentationStyle::formSheet);
  // shared_from_this needs a controller already owned by a shared_ptr, so this cannot be called
  // from a constructor.
  picker->setDelegate(std::static_pointer_cast<ViewController>(shared_from_this()));
  present(picker, true);
}

void ViewController::followAddDocumentRequests(
    const Published<std::optional<AddDocumentDisplayState>>& displayState) {
  // A published property sends its current value on subscription. dropFirst discards it, so an
  // initially empty state does not pop a screen; only later changes count.
  follow(
      displayState.publisher().dropFirst(), *this,
      [](ViewController& self, const std::optional<AddDocumentDisplayState>& state) {
        if (state) {
          self.showFilePicker();
        } else {
          self.hideChildViewController();
        }
      },
      nextTurn());
}

void ViewController::documentPickerDidPickDocumentsAt(UIDocumentPickerViewController&,
                                                      const std::vector<URL>& urls) {
  // Only the first file is used, however many were picked; an empty list does nothing.
  if (!urls.empty()) showAddDocumentViewController(urls.front());
}

std::shared_ptr<UIViewController> NavigationController::popViewController(bool animated) {
  auto popped = UINavigationController::popViewController(animated);
  // The view model is told after the pop, while popped still keeps the controller alive. At the
  // root nothing is popped and nothing is reported.
  if (popped) dismissViewModel(*popped);
  return popped;
}

UIViewController* parentViewController(const UIResponder& responder) {
  // The search starts after the responder, so a controller passed in never finds itself; the
  // result is the nearest controller further up, or null at the chain's end.
  for (auto* next = responder.next(); next; next = next->next()) {
    if (auto* controller = dynamic_cast<UIViewController*>(next)) return controller;
  }
  return nullptr;
}

std::shared_ptr<PresentingViewModel> toDismissable(UIViewController&) {
  throw DismissableError::NoDismissableBinding;
}

void dismissViewModel(UIViewController& controller) {
  // The try covers the callback as well as the lookup: a DismissableError from
  // childViewModelDidDismiss would be swallowed too, while other exceptions pass on to the caller.
  try {
    if (auto viewModel = toDismissable(controller)) {
      viewModel->childViewModelDidDismiss(DismissMode::autoMode);
    }
  } catch (const DismissableError&) {
    // A controller without a dismissable view model reports nothing.
  }
}
