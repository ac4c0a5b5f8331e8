/*
 * Builds the form as nested stacks and writes the model's values into it. containerView() is the
 * root: it pulls in the name label, the two selection rows and the preview through their
 * accessors, which make a view once and keep it. A tap on a row goes to the view model, which asks
 * the selector; the choice comes back through the model's published values to the show methods,
 * which set the text of the row's field. The fields have accessors of their own for this, apart
 * from the rows that display them.
 */
#include "VellomarMobile/Screens/Details/Documents/AddDocumentViewController.h"

#include <string>
#include <vector>

#include "Platform/UI/NSAttributedString.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UITextField.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"
#include "VellomarMobile/Controls/UIKit/FormSection.h"
#include "VellomarMobile/Foundation/Translatable.h"

// The add-document screen's form: the file's name and the document type
// and expiry date rows over the preview, and what keeps them current.

namespace {

// A row's field, showing the placeholder in the disabled text colour while
// nothing is chosen.
std::shared_ptr<UITextField> placeholderField(const std::string& placeholder) {
  // A plain placeholder carries no colour of its own, so the colour travels as an attribute of the
  // string.
  auto field = textEntryField();
  field->setAttributedPlaceholder(NSAttributedString(
      placeholder, {{NSAttributedString::Key::foregroundColor, Colors::textDisabled()}}));
  return field;
}

}  // namespace

const std::shared_ptr<UILabel>& AddDocumentViewController::documentNameContentView() {
  if (!documentNameContentView_) {
    // The text starts as the name the model holds now and showFileName replaces it later, so the
    // label is right whichever of the two happens first.
    documentNameContentView_ = fluent(std::make_shared<UILabel>())
                                   .withText(viewModel->fileName.get())
                                   .withFont(Fonts::textEntry())
                                   .withTextColor(Colors::textPrimary())
                                   .withMaxLines(1)
                                   .get();
    // Cutting in the middle keeps both ends of a long name, so the extension stays in view:
    // "annual-report-for-the-board.pdf" may show as "annual-re…board.pdf".
    documentNameContentView_->setLineBreakMode(NSLineBreakMode::byTruncatingMiddle);
  }
  return documentNameContentView_;
}

// Both the row and showDocumentType come here; whichever is first makes the field, and the other
// gets the same one.
const std::shared_ptr<UITextField>& AddDocumentViewController::documentSelectDocumentTypeField() {
  if (!documentSelectDocumentTypeField_) {
    documentSelectDocumentTypeField_ =
        placeholderField(Translatable::localized("add-document-select-document-type-placeholder"));
  }
  return documentSelectDocumentTypeField_;
}

const std::shared_ptr<UIButton>& AddDocumentViewController::documentSelectDocumentTypeView() {
  if (!documentSelectDocumentTypeView_) {
    // The action holds the model weakly, so the button does not prolong the model's life and a tap
    // after the model is gone does nothing.
    std::weak_ptr<AddDocumentViewModel> weak = viewModel;
    // entryTextView gets true here, for the type the form requires, and false in the expiry date
    // row.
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
        placeholderField(Translatable::localized("add-document-select-expiry-date-placeholder"));
  }
  return documentSelectExpiryDateField_;
}

const std::shared_ptr<UIButton>& AddDocumentViewController::documentSelectExpiryDateView() {
  if (!documentSelectExpiryDateView_) {
    std::weak_ptr<AddDocumentViewModel> weak = viewModel;
    // A tap may open nothing: selectExpiryDate returns at once while the selector still has a
    // message up.
    documentSelectExpiryDateView_ =
        entryTextView(Translatable::localized("add-document-select-expiry-date-title"), false,
                      documentSelectExpiryDateField(), UIAction::make([weak](UIAction&) {
                        if (auto model = weak.lock()) model->selectExpiryDate();
                      }));
    documentSelectExpiryDateView_->setAccessibilityIdentifier("add-document-expiry-date");
  }
  return documentSelectExpiryDateView_;
}

// Asking for the container also builds the preview and its spinner, so this has to come before the
// spinner is started or stopped.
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
    // The side margins belong to this inner stack and not to the outer container, which leaves the
    // preview free to span the full width.
    auto form = fluent(std::make_shared<UIStackView>())
                    .withAxis(NSLayoutConstraint::Axis::vertical)
                    .withSpacing(Sizes::spacingS)
                    .withArrangedSubviews({details})
                    .withLayoutMarginsRelativeArrangement(true)
                    .withDirectionalLayoutMargins({0, Sizes::spacingXS, 0, Sizes::spacingXS})
                    .get();
    // The heading sits in a stack of its own to get the same side margins as the form above, while
    // the preview below it has none.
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
    // The outer stack adds a margin at the top alone; the spacing between its three parts comes
    // from withSpacing.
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

void AddDocumentViewController::showFileName(const std::string& name) {
  documentNameContentView()->setText(name);
}

// A cleared date becomes an empty text, which brings the field's placeholder back.
void AddDocumentViewController::showExpiryDate(const std::optional<Date>& date) {
  documentSelectExpiryDateField()->setText(AddDocumentViewModel::expiryDateText(date));
}

void AddDocumentViewController::showDocumentType(
    const std::optional<AttachmentCategory>& category) {
  // Unlike the date, an empty value leaves the field as it is: before the first choice the
  // placeholder stays, and after one the last category's name remains.
  if (!category) return;
  documentSelectDocumentTypeField()->setText(category->category);
  // Upload stays disabled: the service takes no documents.
}
