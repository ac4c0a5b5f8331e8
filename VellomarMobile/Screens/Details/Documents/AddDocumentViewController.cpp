#include "VellomarMobile/Screens/Details/Documents/AddDocumentViewController.h"

#include <utility>

#include "Platform/Net/URLRequest.h"
#include "Platform/Reactive/PublisherFiltering.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentScrollView.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FluentTextInput.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Controls/UIKit/FormSection.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"

// MARK: Title bar

const std::shared_ptr<UIButton>& AddDocumentTitleBarView::backButton() {
  if (!backButton_) {
    std::weak_ptr<AddDocumentTitleBarView> weak =
        std::static_pointer_cast<AddDocumentTitleBarView>(shared_from_this());
    backButton_ =
        fluent(std::make_shared<UIButton>())
            .withTitle(Translatable::localized("general-cancel"), UIControl::State::normal())
            .withTitleColor(Colors::textInverse(), UIControl::State::normal())
            .withTitleFont(Fonts::titleBarButton())
            .withAction([weak](UIControl*) {
              auto self = weak.lock();
              if (self && self->viewModel) self->viewModel->titleBarLeadingButtonTapped();
            })
            .get();
    backButton_->setContentCompressionResistancePriority(UILayoutPriority::required(),
                                                         NSLayoutConstraint::Axis::horizontal);
    backButton_->setAccessibilityIdentifier("add-document-cancel");
  }
  return backButton_;
}

const std::shared_ptr<UILabel>& AddDocumentTitleBarView::subtitleLabel() {
  if (!subtitleLabel_) {
    subtitleLabel_ = fluent(std::make_shared<UILabel>())
                         .withText(viewModel ? viewModel->subtitleBar().value_or("") : "")
                         .withTextColor(Colors::textRecords())
                         .withFont(Fonts::titleBarSubTitle())
                         .get();
  }
  return subtitleLabel_;
}

const std::shared_ptr<UIStackView>& AddDocumentTitleBarView::titleStackView() {
  if (!titleStackView_) {
    auto title = fluent(std::make_shared<UILabel>())
                     .withText(Translatable::localized("add-document-title"))
                     .withTextColor(Colors::textInverse())
                     .withFont(Fonts::titleBarTitle())
                     .get();
    titleStackView_ = fluent(std::make_shared<UIStackView>())
                          .withAxis(NSLayoutConstraint::Axis::vertical)
                          .withAlignment(UIStackView::Alignment::center)
                          .withArrangedSubviews({title, subtitleLabel()})
                          .get();
  }
  return titleStackView_;
}

const std::shared_ptr<ActionLoadingButton>& AddDocumentTitleBarView::trailingButton() {
  if (!trailingButton_) {
    std::weak_ptr<AddDocumentTitleBarView> weak =
        std::static_pointer_cast<AddDocumentTitleBarView>(shared_from_this());
    trailingButton_ = std::make_shared<ActionLoadingButton>(
        Translatable::localized("general-upload"), Colors::textInverse(),
        Colors::backgroundPrimary(), UIAction::make([weak](UIAction&) {
          auto self = weak.lock();
          if (self && self->viewModel) self->viewModel->titleBarTrailingButtonTapped();
        }));
    trailingButton_->setAccessibilityIdentifier("add-document-upload");
  }
  return trailingButton_;
}

void AddDocumentTitleBarView::enableUpload(bool enabled) {
  trailingButton()->enableActionButton(enabled);
}

// MARK: Screen

std::optional<UIColor> AddDocumentViewController::navigationBarColor() const {
  const auto presenting = viewModel ? viewModel->presentingViewModel() : nullptr;
  return presenting ? presenting->navigationBarColor() : std::nullopt;
}

const std::shared_ptr<AddDocumentTitleBarView>& AddDocumentViewController::titleBar() {
  if (!titleBar_) titleBar_ = makeView<AddDocumentTitleBarView>(viewModel);
  return titleBar_;
}

const std::shared_ptr<UILabel>& AddDocumentViewController::documentNameContentView() {
  if (!documentNameContentView_) {
    documentNameContentView_ = fluent(std::make_shared<UILabel>())
                                   .withText(viewModel->fileName.get())
                                   .withFont(Fonts::textEntry())
                                   .withTextColor(Colors::textPrimary())
                                   .withMaxLines(1)
                                   .get();
    documentNameContentView_->setLineBreakMode(NSLineBreakMode::byTruncatingMiddle);
  }
  return documentNameContentView_;
}

const std::shared_ptr<UITextField>& AddDocumentViewController::documentSelectDocumentTypeField() {
  if (!documentSelectDocumentTypeField_) {
    documentSelectDocumentTypeField_ = fluent(textEntryField())
                                           .withPlaceholder(Translatable::localized(
                                               "add-document-select-document-type-placeholder"))
                                           .withPlaceholderColor(Colors::textDisabled())
                                           .get();
  }
  return documentSelectDocumentTypeField_;
}

const std::shared_ptr<UIButton>& AddDocumentViewController::documentSelectDocumentTypeView() {
  if (!documentSelectDocumentTypeView_) {
    std::weak_ptr<AddDocumentViewModel> weak = viewModel;
    documentSelectDocumentTypeView_ =
        entryTextView(Translatable::localized("add-document-select-document-type-title"), true,
                      documentSelectDocumentTypeField(), UIAction::make([weak](UIAction&) {
                        if (auto model = weak.lock()) model->selectDocumentType();
                      }));
    documentSelectDocumentTypeView_->setAccessibilityIdentifier("add-document-type");
  }
  return documentSelectDocumentTypeView_;
}

const std::shared_ptr<UITextField>& AddDocumentViewController::documentSelectExpiryDateField() {
  if (!documentSelectExpiryDateField_) {
    documentSelectExpiryDateField_ =
        fluent(textEntryField())
            .withPlaceholder(Translatable::localized("add-document-select-expiry-date-placeholder"))
            .withPlaceholderColor(Colors::textDisabled())
            .get();
  }
  return documentSelectExpiryDateField_;
}

const std::shared_ptr<UIButton>& AddDocumentViewController::documentSelectExpiryDateView() {
  if (!documentSelectExpiryDateView_) {
    std::weak_ptr<AddDocumentViewModel> weak = viewModel;
    documentSelectExpiryDateView_ =
        entryTextView(Translatable::localized("add-document-select-expiry-date-title"), false,
                      documentSelectExpiryDateField(), UIAction::make([weak](UIAction&) {
                        if (auto model = weak.lock()) model->selectExpiryDate();
                      }));
    documentSelectExpiryDateView_->setAccessibilityIdentifier("add-document-expiry-date");
  }
  return documentSelectExpiryDateView_;
}

const std::shared_ptr<WKWebView>& AddDocumentViewController::previewWebView() {
  if (!previewWebView_) {
    previewWebView_ = std::make_shared<WKWebView>();
    // The preview shows the file; it takes no touches.
    previewWebView_->setUserInteractionEnabled(false);
    previewWebView_->setBackgroundColor(Colors::backgroundPrimary());
    previewWebView_->setNavigationDelegate(std::static_pointer_cast<WKNavigationDelegate>(
        std::static_pointer_cast<AddDocumentViewController>(shared_from_this())));
  }
  return previewWebView_;
}

const std::shared_ptr<UILabel>& AddDocumentViewController::previewUnavailableLabel() {
  if (!previewUnavailableLabel_) {
    previewUnavailableLabel_ =
        fluent(std::make_shared<UILabel>())
            .withText(Translatable::localized("add-document-preview-unavailable"))
            .withFont(Fonts::textEntry())
            .withTextColor(Colors::textSecondary())
            .withTextAlignment(NSTextAlignment::center)
            .withMaxLines(0)
            .get();
    previewUnavailableLabel_->setHidden(true);
  }
  return previewUnavailableLabel_;
}

void AddDocumentViewController::showPreviewUnavailable(bool unavailable) {
  previewProgressView_->stopAnimating();
  previewUnavailableLabel()->setHidden(!unavailable);
  previewWebView()->setHidden(unavailable);
}

void AddDocumentViewController::didFinish(WKWebView&, const WKNavigation&) {
  showPreviewUnavailable(false);
}

void AddDocumentViewController::didFailProvisionalNavigation(WKWebView&, const WKNavigation&,
                                                             const WKError&) {
  showPreviewUnavailable(true);
}

void AddDocumentViewController::didFail(WKWebView&, const WKNavigation&, const WKError&) {
  showPreviewUnavailable(true);
}

const std::shared_ptr<UIView>& AddDocumentViewController::documentPreviewView() {
  if (!documentPreviewView_) {
    documentPreviewView_ =
        fluent(std::make_shared<UIView>()).withBackgroundColor(Colors::backgroundPrimary()).get();
    previewProgressView_ = std::make_shared<UIActivityIndicatorView>();
    addConstrainedSubviews(*documentPreviewView_,
                           {previewWebView(), previewProgressView_, previewUnavailableLabel()});
    NSLayoutConstraint::activate(fill(*previewWebView(), *documentPreviewView_));
    NSLayoutConstraint::activate({
        previewUnavailableLabel()->topAnchor().constraintEqualTo(documentPreviewView_->topAnchor(),
                                                                 Sizes::spacingL),
        previewUnavailableLabel()->leadingAnchor().constraintEqualTo(
            documentPreviewView_->leadingAnchor(), Sizes::spacingM),
        previewUnavailableLabel()->trailingAnchor().constraintEqualTo(
            documentPreviewView_->trailingAnchor(), -Sizes::spacingM),
        previewProgressView_->centerXAnchor().constraintEqualTo(
            documentPreviewView_->centerXAnchor()),
        previewProgressView_->topAnchor().constraintEqualTo(documentPreviewView_->topAnchor(),
                                                            Sizes::spacingM),
    });
  }
  return documentPreviewView_;
}

const std::shared_ptr<UIStackView>& AddDocumentViewController::containerView() {
  if (!containerView_) {
    auto nameTitle =
        fluent(std::make_shared<UILabel>())
            .withText(Translatable::localized("add-document-select-document-name-title"))
            .withFont(Fonts::listFieldTitle())
            .withTextColor(Colors::textSecondary())
            .withMaxLines(1)
            .get();
    auto nameStack = fluent(std::make_shared<UIStackView>())
                         .withAxis(NSLayoutConstraint::Axis::vertical)
                         .withSpacing(Sizes::spacingXXS)
                         .withArrangedSubviews({nameTitle, documentNameContentView()})
                         .get();
    auto details = formSection(
        Translatable::localized("add-document-form-section-document-details"),
        std::vector<std::shared_ptr<UIView>>{nameStack, documentSelectDocumentTypeView(),
                                             documentSelectExpiryDateView()});
    auto form = fluent(std::make_shared<UIStackView>())
                    .withAxis(NSLayoutConstraint::Axis::vertical)
                    .withSpacing(Sizes::spacingS)
                    .withArrangedSubviews({details})
                    .withLayoutMarginsRelativeArrangement(true)
                    .withDirectionalLayoutMargins({0, Sizes::spacingXS, 0, Sizes::spacingXS})
                    .get();
    auto previewTitle =
        fluent(std::make_shared<UIStackView>())
            .withAxis(NSLayoutConstraint::Axis::vertical)
            .withArrangedSubviews({sectionTitle(
                Translatable::localized("add-document-form-section-preview-document"))})
            .withLayoutMarginsRelativeArrangement(true)
            .withDirectionalLayoutMargins({0, Sizes::spacingXS, 0, Sizes::spacingXS})
            .get();
    auto previewForm = fluent(std::make_shared<UIStackView>())
                           .withAxis(NSLayoutConstraint::Axis::vertical)
                           .withSpacing(Sizes::spacingML)
                           .withArrangedSubviews({documentPreviewView()})
                           .get();
    containerView_ = fluent(std::make_shared<UIStackView>())
                         .withAxis(NSLayoutConstraint::Axis::vertical)
                         .withSpacing(Sizes::spacingML)
                         .withArrangedSubviews({form, previewTitle, previewForm})
                         .withLayoutMarginsRelativeArrangement(true)
                         .withDirectionalLayoutMargins({Sizes::spacingML, 0, 0, 0})
                         .get();
  }
  return containerView_;
}

const std::shared_ptr<ValidDocumentsView>& AddDocumentViewController::validDocumentsView() {
  if (!validDocumentsView_) {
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
  titleBar()->enableUpload(false);
  previewProgressView_->startAnimating();
  apply(viewModel->checkingState.get());
}

void AddDocumentViewController::bind() {
  followAddDocumentRequests(viewModel->displayState);
  follow(viewModel->checkingState.publisher().removeDuplicates(), *this,
         &AddDocumentViewController::apply, AnyScheduler::main());
  follow(viewModel->fileName.publisher().removeDuplicates(), *this, documentNameContentView(),
         AnyScheduler::main());
  follow(
      viewModel->selectedExpiryDate.publisher().removeDuplicates(), *this,
      [](AddDocumentViewController& self, const std::optional<Date>& date) {
        self.documentSelectExpiryDateField()->setText(
            date ? Formatting::shortDateTimeDateOnlyFormatter()->string(*date) : "");
      },
      AnyScheduler::main());
  follow(
      viewModel->selectedAttachmentCategory.publisher().removeDuplicates(), *this,
      [](AddDocumentViewController& self, const std::optional<AttachmentCategory>& category) {
        if (!category) return;
        self.documentSelectDocumentTypeField()->setText(category->category);
        // Upload stays disabled: the service takes no documents.
      },
      AnyScheduler::main());
}

void AddDocumentViewController::apply(const AddDocumentViewModel::CheckingState& state) {
  if (!isViewLoaded()) return;
  using Kind = AddDocumentViewModel::CheckingState::Kind;
  switch (state.kind) {
    case Kind::checking:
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
      validDocumentsView()->updateErrorUI(state.validSize, state.validType);
      containerView()->setHidden(true);
      break;
  }
}

void AddDocumentViewController::reloadPreview() {
  // Only a file that passed its checks is read, in the web view's background.
  previewProgressView_->stopAnimating();
  previewUnavailableLabel()->setHidden(true);
  previewWebView()->setHidden(false);
  previewWebView()->load(URLRequest(viewModel->fileURL.get()));
}

void AddDocumentViewController::showAddDocumentViewController(const URL& fileURL) {
  viewModel->updateNewFileURL(fileURL);
}

std::shared_ptr<UIViewController> ScreenOpener<AddDocumentViewController>::open(
    const std::shared_ptr<AddDocumentViewModel>& viewModel) {
  return makeViewController<AddDocumentViewController>(viewModel);
}
