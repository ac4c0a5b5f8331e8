#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Models/User/AttachmentCategory.h"
#include "VellomarMobile/Screens/Selector/SelectorView.h"

// The selector sheet's document-type list: the offered categories in their
// order, each under its name as the service sent it, in a scrolling list.
// The category the sheet opened with is checked when it is offered under
// exactly that name (letter case counts). A tap writes `chooseDocumentType`
// with the row's category, also on the checked row; the check mark does
// not move.
class SelectorView::DocumentTypeSelector : public View {
 public:
  // One category's row; `attachmentCategory` is the list's current one.
  class DocumentTypeView : public View {
   public:
    DocumentTypeView(AttachmentCategory type, std::optional<AttachmentCategory> attachmentCategory,
                     std::function<void(const AttachmentCategory&)> onSelected);

    AnyView body() const override;

    const AttachmentCategory type;
    const std::optional<AttachmentCategory> attachmentCategory;
    const std::function<void(const AttachmentCategory&)> onSelected;
  };

  // A name offered twice shows once, at its first place.
  DocumentTypeSelector(Selection selectedOption, std::optional<AttachmentCategory> initial,
                       std::vector<AttachmentCategory> attachmentCategories);

  AnyView body() const override;

  // Writes `chooseDocumentType` carrying the category.
  void select(const AttachmentCategory& category) const;

  Selection selectedOption;
  const std::vector<AttachmentCategory> attachmentCategories;

 private:
  std::optional<AttachmentCategory> attachmentCategory_;
};
