/*
 * Puts the scrolling form and the error panel into the root view and shows one of them or neither,
 * as the model's checkingState says. viewDidLoad() builds the views and applies the state of that
 * moment, and bind() follows the later changes. A passed check shows the form and loads the
 * preview; a failed one shows the panel with the results for size and type. The form's texts
 * follow their own published values, independent of the check.
 */
#include "VellomarMobile/Screens/Details/Documents/AddDocumentViewController.h"

#include "Platform/Reactive/PublisherFiltering.h"
#include "Platform/UI/UIActivityIndicatorView.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UIStackView.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/EmptyViews.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Screens/Details/Documents/AddDocumentTitleBarView.h"

// The colour comes from the model that presented this screen; without a model or a presenter it is
// nullopt.
std::optional<UIColor> AddDocumentViewController::navigationBarColor() const {
  const auto presenting = viewModel ? viewModel->presentingViewModel() : nullptr;
  return presenting ? presenting->navigationBarColor() : std::nullopt;
}

std::shared_ptr<UIView> AddDocumentViewController::titleBarView() {
  return titleBar();
}

const std::shared_ptr<AddDocumentTitleBarView>& AddDocumentViewController::titleBar() {
  if (!titleBar_) titleBar_ = makeView<AddDocumentTitleBarView>(viewModel);
  return titleBar_;
}

const std::shared_ptr<ValidDocumentsView>& AddDocumentViewController::validDocumentsView() {
  if (!validDocumentsView_) {
    // The panel takes the model as its DocumentsViewModel base, so the panel and the screen work
    // on one and the same object.
    validDocumentsView_ =
        makeView<ValidDocumentsView>(std::shared_ptr<DocumentsViewModel>(viewModel));
    validDocumentsView_->setHidden(true);
  }
  return validDocumentsView_;
}

void AddDocumentViewController::viewDidLoad() {
  BindableViewController::viewDidLoad();
  const auto& root = view();
  root->setBackgroundColor(Colors::backgroundSecondary());
  auto scroll = std::make_shared<UIScrollView>();
  scroll->setContentInsetAdjustmentBehavior(UIScrollView::ContentInsetAdjustmentBehavior::always);
  scroll->setShowsVerticalScrollIndicator(false);
  scroll->setKeyboardDismissMode(UIScrollView::KeyboardDismissMode::onDrag);
  addConstrainedSubviews(*scroll, {containerView()});
  constrainToEdges(containerView(), *scroll);
  // The error panel stands at a fixed place of the screen, over the hidden
  // form: tied to the root view, it lives in the root view.
  addConstrainedSubviews(*root, {scroll, validDocumentsView()});
  // The leading inset and the centring together fix the panel's right side too: 24 in from the
  // left means 24 in from the right. The preview's height is a constant worked out from the width
  // at load time, so a root 390 wide gives 585.
  NSLayoutConstraint::activate({
      scroll->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor()),
      scroll->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
      scroll->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
      scroll->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
      validDocumentsView()->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor(),
                                                          Sizes::emptyViewTopOffset),
      validDocumentsView()->leadingAnchor().constraintEqualTo(root->leadingAnchor(),
                                                              Sizes::spacingL),
      validDocumentsView()->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
      documentPreviewView()->heightAnchor().constraintEqualToConstant(root->bounds().size.width *
                                                                      1.5),
  });
  previewProgressView_->startAnimating();
  // The check may have ended before the screen was loaded; this shows its result without waiting
  // for another change.
  apply(viewModel->checkingState.get());
}

void AddDocumentViewController::bind() {
  followAddDocumentRequests(viewModel->displayState);
  // Repeated states are dropped, yet a second valid file still reloads the preview, because the
  // model publishes checking before it publishes a result.
  follow(viewModel->checkingState.publisher().removeDuplicates(), *this,
         &AddDocumentViewController::apply, nextTurn());
  follow(viewModel->fileName.publisher().removeDuplicates(), *this,
         &AddDocumentViewController::showFileName, nextTurn());
  follow(viewModel->selectedExpiryDate.publisher().removeDuplicates(), *this,
         &AddDocumentViewController::showExpiryDate, nextTurn());
  follow(viewModel->selectedAttachmentCategory.publisher().removeDuplicates(), *this,
         &AddDocumentViewController::showDocumentType, nextTurn());
}

void AddDocumentViewController::apply(const AddDocumentViewModel::CheckingState& state) {
  // A state that arrives before the views exist is dropped, as viewDidLoad applies the current one
  // itself.
  if (!isViewLoaded()) return;
  using Kind = AddDocumentViewModel::CheckingState::Kind;
  switch (state.kind) {
    case Kind::checking:
      // Both are hidden during the check, so the form or the error of an earlier file does not
      // stand for the new one.
      validDocumentsView()->setHidden(true);
      containerView()->setHidden(true);
      break;
    case Kind::valid:
      validDocumentsView()->setHidden(true);
      containerView()->setHidden(false);
      reloadPreview();
      break;
    case Kind::invalidate:
      validDocumentsView()->setHidden(false);
      // The panel gets both results, as either can fail alone: a small file of an unsupported type
      // gives true for the size and false for the type.
      validDocumentsView()->updateErrorUI(state.validSize, state.validType);
      containerView()->setHidden(true);
      break;
  }
}

// Sets the URL and nothing else; the model's own subscription then checks the file and its states
// come back through apply().
void AddDocumentViewController::showAddDocumentViewController(const URL& fileURL) {
  viewModel->updateNewFileURL(fileURL);
}

std::shared_ptr<UIViewController> ScreenOpener<AddDocumentViewController>::open(
    const std::shared_ptr<AddDocumentViewModel>& viewModel) {
  return makeViewController<AddDocumentViewController>(viewModel);
}
