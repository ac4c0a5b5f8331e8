#pragma once

#include <memory>
#include <string>

#include "Platform/Foundation/Date.h"
#include "Platform/UI/UIColor.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageItemViewModel.h"
#include "VellomarMobile/Controls/UIKit/TableViewCellConfiguration.h"

class DateController;
struct DocumentAttachment;

// One row of a record's documents tab: the document's category, expiry,
// file type and name, and who added it when, each text worked out once when
// the row is made. Its avatar (from the base) is the creator's.
//
// Made by the view-model builder (createDocumentsItemViewModel). Main thread
// only.
class DocumentsItemViewModel : public DetailPageItemAvatarViewModel,
                               public TableViewCellConfiguring {
 public:
  using DocumentsItemDependencies =
      Dependencies<HasViewModelBuilder, AvatarViewModelBuilder, HasDateController>;

  // `now` decides whether the document has expired (before today, in the
  // date service's calendar).
  DocumentsItemViewModel(DocumentsItemDependencies dependencies,
                         const DocumentAttachment& attachment, Date now = Date::now());

  // The category as the service names it.
  const std::string documentCategory;
  // The expiry as a short date; empty without one.
  const std::string expiresAt;
  bool isExpired = false;
  // The media type, such as "image/png".
  const std::string fileType;
  const std::string documentName;
  // The creator's full name.
  const std::string createdBy;
  // The creation as a short date.
  const std::string createdAt;
  // Where the file is downloaded from.
  const std::string fileUrl;

  // The document card cell.
  TableViewCellConfiguration configuration() const override;
};

// The file icon of a media type: its asset name and colour token name,
// decided by the first that holds: an image ("image/" anywhere), a PDF
// ("application/pdf" exactly), a Word document ("word" anywhere), anything
// else. Letter case counts.
struct DocumentIcon {
  const char* imageName;
  UIColor tint;

  static DocumentIcon forFileType(const std::string& fileType);
};
