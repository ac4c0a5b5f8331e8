#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/CodingKey.h"
#include "Platform/Foundation/Date.h"
#include "VellomarMobile/Models/Shared/CreatedBy.h"
#include "VellomarMobile/Models/Shared/DocumentFilter.h"
#include "VellomarMobile/Models/Shared/ServiceDate.h"

// What a record of the service must offer to be read as a document
// attachment. The attachment selection sets of the four documents queries
// offer it as they are. The dates are the service's date-time texts.
template <class Source>
concept DocumentAttachmentProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.category() } -> std::convertible_to<std::string>;
  { source.fileName() } -> std::convertible_to<std::string>;
  { source.fileType() } -> std::convertible_to<std::string>;
  { source.fileUrl() } -> std::convertible_to<std::string>;
  { source.expiresAt() } -> std::convertible_to<std::optional<std::string>>;
  { source.createdAt() } -> std::convertible_to<std::string>;
  { source.createdBy() } -> CreatedByProtocol;
};

// One document attached to a candidate, contact, company or job.
//
// Coded with one key per field in field order ("id", "category", "fileName",
// "fileType", "fileUrl", "expiresAt", "createdAt", "createdBy"), the dates
// in the coder's date form; "expiresAt" is written only when there is an
// expiry and reads back as none when missing or null; every other key is
// required.
struct DocumentAttachment {
  std::int64_t id = 0;
  // The category as the service names it ("Cover Letter").
  std::string category{};
  // With its extension.
  std::string fileName{};
  // A media type, such as "image/png".
  std::string fileType{};
  // Where the file is downloaded from; kept as text.
  std::string fileUrl{};
  // None for a document that never expires.
  std::optional<Date> expiresAt{};
  Date createdAt{};
  CreatedBy createdBy{};

  // Throws DecodingError when a date text is not a date-time (see
  // `serviceDate`); an empty expiry text is such a text, not "no expiry".
  template <DocumentAttachmentProtocol Source>
  static DocumentAttachment from(const Source& source) {
    DocumentAttachment attachment{.id = source.id(),
                                  .category = source.category(),
                                  .fileName = source.fileName(),
                                  .fileType = source.fileType(),
                                  .fileUrl = source.fileUrl()};
    if (std::optional<std::string> expiresAt = source.expiresAt()) {
      attachment.expiresAt = serviceDate(*expiresAt);
    }
    attachment.createdAt = serviceDate(source.createdAt());
    attachment.createdBy = CreatedBy::from(source.createdBy());
    return attachment;
  }
  template <DocumentAttachmentProtocol Source>
  static std::optional<DocumentAttachment> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  bool isHaveExpiresDate() const { return expiresAt.has_value(); }
  // The expiry as a short date without time; empty without an expiry.
  std::string expiresAtValue() const;
  // The creation as a short date without time.
  std::string createdAtValue() const;
  // Whether the document expired before the day of `now` in the calendar
  // (an expiry at any time today is not past yet). A document without an
  // expiry never expires.
  bool checkIsExpired(const Calendar& calendar, Date now = Date::now()) const;

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &DocumentAttachment::id},
                      CodingKey{"category", &DocumentAttachment::category},
                      CodingKey{"fileName", &DocumentAttachment::fileName},
                      CodingKey{"fileType", &DocumentAttachment::fileType},
                      CodingKey{"fileUrl", &DocumentAttachment::fileUrl},
                      CodingKey{"expiresAt", &DocumentAttachment::expiresAt},
                      CodingKey{"createdAt", &DocumentAttachment::createdAt},
                      CodingKey{"createdBy", &DocumentAttachment::createdBy}};
  }

  friend bool operator==(const DocumentAttachment&, const DocumentAttachment&) = default;
};
