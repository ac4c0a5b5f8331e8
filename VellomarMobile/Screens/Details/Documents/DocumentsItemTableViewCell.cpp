/*
 * Builds the card of one document row and fills it from a DocumentsItemViewModel. The constructor
 * makes the views once and arranges them in three stacked lines; bind then only rewrites their
 * texts, colours and visibility, so one card can serve many rows. For that reason each thing a row
 * may lack, such as an expiry, needs its own handling in bind, or the previous row's value would
 * stay on screen. The icon comes from DocumentIcon::forFileType, and the avatar from the row's own
 * avatar view model.
 */
#include "VellomarMobile/Screens/Details/Documents/DocumentsItemTableViewCell.h"

#include <utility>

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Fonts.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/AvatarViewModel.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentButton.h"
#include "VellomarMobile/Controls/UIKit/FluentImageView.h"
#include "VellomarMobile/Controls/UIKit/FluentLabel.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FormKitRules.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Foundation/StringHelpers.h"
#include "VellomarMobile/Screens/Details/Documents/DocumentsItemViewModel.h"

// The row's cell, made in the cell's source so that the row's view model
// reads no view.
TableViewCellConfiguration DocumentsItemViewModel::configuration() const {
  return TableViewCellConfiguration::of<DocumentsItemTableViewCell>();
}

namespace {

// Makes a one-line label holding placeholder text until bind replaces it. With resistsCompression
// the label keeps its full width when the line is tight, and the labels beside it are cut instead.
std::shared_ptr<UILabel> documentsItemLabel(const UIFont& font, const UIColor& color,
                                            bool resistsCompression = false) {
  auto label = fluent(std::make_shared<UILabel>())
                   .withText(std::string(String::preLayout))
                   .withFont(font)
                   .withTextColor(color)
                   .withMaxLines(1)
                   .get();
  if (resistsCompression) {
    label->setContentCompressionResistancePriority(UILayoutPriority::required(),
                                                   NSLayoutConstraint::Axis::horizontal);
  }
  return label;
}

// Lays views side by side. Pass centred for lines that mix an icon or avatar with text; otherwise
// the stack keeps its default alignment.
std::shared_ptr<UIStackView> documentsItemRow(std::vector<std::shared_ptr<UIView>> views,
                                              bool centred) {
  auto row = fluent(std::make_shared<UIStackView>())
                 .withAxis(NSLayoutConstraint::Axis::horizontal)
                 .withSpacing(Sizes::spacingXXS)
                 .withArrangedSubviews(std::move(views))
                 .get();
  if (centred) row->setAlignment(UIStackView::Alignment::center);
  return row;
}

}  // namespace

// The view model goes straight to the base; the body only builds views and reads nothing from it.
DocumentsItemCellView::DocumentsItemCellView(std::shared_ptr<DocumentsItemViewModel> viewModel,
                                             HeightChanged heightChanged)
    : StackedCardCellView(std::move(viewModel), std::move(heightChanged)) {
  documentCategoryView_ = documentsItemLabel(Fonts::cardTitle(), Colors::textPrimary());
  // A button serves as the badge because it gives a title with insets, a background and rounded
  // corners in one view. User interaction is off, so touches on it don't trigger the button.
  expireTextView_ =
      fluent(std::make_shared<UIButton>(UIButton::ButtonType::custom))
          .withTitle(std::string(String::preLayout), UIControl::State::normal())
          .withTitleFont(Fonts::textCaption())
          .withTitleColor(Colors::expiresTextColor(), UIControl::State::normal())
          .withBackgroundColor(UIColor::clear())
          .withUserInteraction(false)
          .withInsets({Sizes::spacingXXXS, Sizes::spacingXS, Sizes::spacingXXXS, Sizes::spacingXS},
                      0)
          .withCornerRadius(Sizes::radiusM)
          .withHeightConstraint(Sizes::textCellExpireHeight)
          .get();
  // At required priority the badge keeps its width, as the date label does, so a long category is
  // shortened before the expiry.
  expireTextView_->setContentCompressionResistancePriority(UILayoutPriority::required(),
                                                           NSLayoutConstraint::Axis::horizontal);
  expireDateView_ = documentsItemLabel(Fonts::cardOverdueTime(), Colors::textSecondary(), true);
  stackExpireView_ = documentsItemRow({expireTextView_, expireDateView_}, false);
  // Hidden until bind finds an expiry date, so the placeholder badge never shows on a row without
  // one.
  stackExpireView_->setHidden(true);
  auto stackCategoryView =
      documentsItemRow({documentCategoryView_, horizontalSpacer(), stackExpireView_}, false);

  documentIconView_ = fluent(std::make_shared<UIImageView>())
                          .withTemplateImageNamed("icon_image", Colors::jobApplicationPrimary())
                          .withContentMode(UIView::ContentMode::scaleAspectFit)
                          .withWidthConstraint(Sizes::documentIconSize)
                          .get();
  documentNameView_ = documentsItemLabel(Fonts::cardSubtitle(), Colors::textPrimary());
  documentNameView_->setLineBreakMode(NSLineBreakMode::byTruncatingMiddle);
  auto stackDocumentView = documentsItemRow({documentIconView_, documentNameView_}, true);

  avatarView_ = std::make_shared<AvatarView>(nullptr, AvatarStyle::person, Sizes::avatarXS, false);
  userNameView_ = documentsItemLabel(Fonts::cardPriority(), Colors::textSecondary());
  spacerCreateView_ = horizontalSpacer();
  uploadDateView_ = documentsItemLabel(Fonts::cardOverdueTime(), Colors::textSecondary(), true);
  auto stackCreateView =
      documentsItemRow({avatarView_, userNameView_, spacerCreateView_, uploadDateView_}, true);

  fluent(stackLines({stackCategoryView, stackDocumentView, stackCreateView}, Sizes::spacingXS))
      .withCompressionResistance(
          UILayoutPriority::required(),
          {NSLayoutConstraint::Axis::horizontal, NSLayoutConstraint::Axis::vertical});
  // Keeps a gap between the creator's name and the upload date. The date resists compression, so a
  // long name gives way rather than running up against it.
  NSLayoutConstraint::activate({
      spacerCreateView_->widthAnchor().constraintGreaterThanOrEqualToConstant(Sizes::spacingL),
  });
}

void DocumentsItemCellView::bind(std::shared_ptr<DocumentsItemViewModel> model,
                                 HeightChanged heightChanged) {
  // The model is passed on as a copy because the lines below still read it; heightChanged isn't
  // used again and is moved.
  BindableCellView::bind(model, std::move(heightChanged));
  // Without a model the views keep whatever they showed before.
  if (!model) return;
  documentCategoryView_->setText(model->documentCategory);
  // An empty expiresAt means the document has no expiry. The date view is shown again explicitly
  // because the other branch may have hidden it for an earlier row.
  if (!model->expiresAt.empty()) {
    stackExpireView_->setHidden(false);
    expireDateView_->setHidden(false);
    expireDateView_->setText(model->expiresAt);
    // Wording, text colour and background all follow isExpired and must change together: true
    // gives "Expired" in the expired colours, false gives "Expires" in the others.
    expireTextView_->setTitle(model->isExpired ? "Expired" : "Expires", UIControl::State::normal());
    expireTextView_->setTitleColor(
        model->isExpired ? Colors::expiredTextColor() : Colors::expiresTextColor(),
        UIControl::State::normal());
    expireTextView_->setBackgroundColor(model->isExpired ? Colors::expiredTextBackground()
                                                         : Colors::expiresTextBackground());
  } else {
    // Clears what an earlier row may have left: with no title and a clear background the badge
    // draws nothing.
    expireDateView_->setHidden(true);
    expireDateView_->setText(std::string());
    expireTextView_->setTitle(std::string(), UIControl::State::normal());
    expireTextView_->setBackgroundColor(UIColor::clear());
  }
  documentNameView_->setText(model->documentName);
  userNameView_->setText(model->createdBy);
  uploadDateView_->setText(model->createdAt);
  // A hidden view takes no space in a stack, so without a creator's name the line closes up over
  // the avatar.
  avatarView_->setHidden(model->createdBy.empty());
  const auto avatar = model->avatarViewModel();
  // The view is bound before loading starts, so it is already attached to the avatar model when
  // loadAvatar runs.
  avatarView_->bind(avatar);
  avatar->loadAvatar();
  setDocumentIcon(model->fileType);
}

// Changes only the image and tint; the width constraint set in the constructor stays in force.
void DocumentsItemCellView::setDocumentIcon(const std::string& fileType) {
  const DocumentIcon icon = DocumentIcon::forFileType(fileType);
  fluent(documentIconView_).withTemplateImageNamed(icon.imageName, icon.tint);
}
