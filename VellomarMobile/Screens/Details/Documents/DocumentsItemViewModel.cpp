/*
 * Turns a document attachment into the finished texts of one row and picks the icon for its media
 * type. The texts are constants set at construction, so a changed attachment needs a new row.
 */
#include "VellomarMobile/Screens/Details/Documents/DocumentsItemViewModel.h"

#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/Overlays/DependencyProtocols.h"
#include "VellomarMobile/Foundation/Formattable.h"
#include "VellomarMobile/Models/Shared/DocumentAttachment.h"

DocumentsItemViewModel::DocumentsItemViewModel(DocumentsItemDependencies dependencies,
                                               const DocumentAttachment& attachment, Date now)
    : DetailPageItemAvatarViewModel(
          ItemDependencies(dependencies),
          AvatarConfiguration{.url = attachment.createdBy.avatarUrl,
                              .initials = Formattable::initials(attachment.createdBy),
                              .style = AvatarStyle::person}),
      documentCategory(attachment.category),
      expiresAt(attachment.expiresAtValue()),
      fileType(attachment.fileType),
      documentName(attachment.fileName),
      createdBy(Formattable::fullName(attachment.createdBy)),
      createdAt(attachment.createdAtValue()),
      fileUrl(attachment.fileUrl) {
  // Expiry is judged once, against now: a row kept past midnight holds its answer until it is made
  // again.
  isExpired = attachment.checkIsExpired(
      dependencies.get<HasDateController>().dateController()->calendar, now);
}

DocumentIcon DocumentIcon::forFileType(const std::string& fileType) {
  if (fileType.find("image/") != std::string::npos) {
    return {"icon_image", Colors::documentImageIcon()};
  }
  if (fileType == "application/pdf") return {"icon_pdf", Colors::documentPdfIcon()};
  // Matches both "application/msword" and the longer "wordprocessingml" type, while
  // "application/vnd.ms-excel" falls through to the generic icon.
  if (fileType.find("word") != std::string::npos) return {"icon_word", Colors::documentWordIcon()};
  return {"icon_generic", Colors::documentGeneralIcon()};
}
