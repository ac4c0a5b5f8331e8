#pragma once

#include <memory>
#include <string>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "VellomarMobile/Controls/UIKit/AvatarView.h"
#include "VellomarMobile/Controls/UIKit/TableViewCell.h"

class DocumentsItemViewModel;

// The card of one document, in three lines: the category with an expiry
// badge ("Expires" or "Expired") and date at the end; the file-type icon
// and the file name (cut in the middle, so its start and extension show);
// the creator's avatar and name with the upload date at the end. Every text
// reads "DUMMY" until the first row is bound.
class DocumentsItemCellView : public StackedCardCellView<DocumentsItemViewModel> {
  UI_TYPE_NAME(DocumentsItemCellView)

 public:
  explicit DocumentsItemCellView(std::shared_ptr<DocumentsItemViewModel> viewModel = nullptr,
                                 HeightChanged heightChanged = nullptr);

  void bind(std::shared_ptr<DocumentsItemViewModel> model, HeightChanged heightChanged) override;
  // Sets the icon of a media type (DocumentIcon).
  void setDocumentIcon(const std::string& fileType);

  const std::shared_ptr<UILabel>& documentCategoryView() const { return documentCategoryView_; }
  const std::shared_ptr<UIStackView>& stackExpireView() const { return stackExpireView_; }
  const std::shared_ptr<UIButton>& expireTextView() const { return expireTextView_; }
  const std::shared_ptr<UILabel>& expireDateView() const { return expireDateView_; }
  const std::shared_ptr<UIImageView>& documentIconView() const { return documentIconView_; }
  const std::shared_ptr<UILabel>& documentNameView() const { return documentNameView_; }
  const std::shared_ptr<AvatarView>& avatarView() const { return avatarView_; }
  const std::shared_ptr<UILabel>& userNameView() const { return userNameView_; }
  const std::shared_ptr<UILabel>& uploadDateView() const { return uploadDateView_; }

 private:
  std::shared_ptr<UILabel> documentCategoryView_;
  std::shared_ptr<UIButton> expireTextView_;
  std::shared_ptr<UILabel> expireDateView_;
  std::shared_ptr<UIStackView> stackExpireView_;
  std::shared_ptr<UIImageView> documentIconView_;
  std::shared_ptr<UILabel> documentNameView_;
  std::shared_ptr<AvatarView> avatarView_;
  std::shared_ptr<UILabel> userNameView_;
  std::shared_ptr<UIView> spacerCreateView_;
  std::shared_ptr<UILabel> uploadDateView_;
};

// The table cell of one document: the card on the list background.
class DocumentsItemTableViewCell
    : public TableViewCardCell<DocumentsItemViewModel, DocumentsItemCellView> {
  UI_TYPE_NAME(DocumentsItemTableViewCell)

 public:
  using TableViewCardCell::TableViewCardCell;
};
