#pragma once

#include <concepts>
#include <optional>
#include <ranges>
#include <tuple>
#include <vector>

#include "Platform/Foundation/CodingKey.h"
#include "VellomarMobile/Models/Shared/DocumentAttachment.h"

// What a record of the service must offer to be read as one page of a
// record's documents. The record selection sets of the four documents
// queries offer it as they are.
template <class Source>
concept DocumentsDataProtocol = requires(const Source& source) {
  { *source.projectedAttachments() } -> std::ranges::input_range;
  requires DocumentAttachmentProtocol<
      std::ranges::range_value_t<decltype(*source.projectedAttachments())>>;
};

// One page of a candidate's, contact's, company's or job's documents, in
// the service's order; none when the service sent no list, empty when it
// sent an empty one. Coded as {"attachments": [...]}, written only when
// present and read back as none when missing or null.
struct DocumentsData {
  std::optional<std::vector<DocumentAttachment>> attachments{};

  // Throws DecodingError when a date of an attachment is not a date-time
  // (see `serviceDate`).
  template <DocumentsDataProtocol Source>
  static DocumentsData from(const Source& source) {
    DocumentsData page;
    if (const auto& attachments = source.projectedAttachments()) {
      page.attachments.emplace();
      for (const auto& attachment : *attachments) {
        page.attachments->push_back(DocumentAttachment::from(attachment));
      }
    }
    return page;
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"attachments", &DocumentsData::attachments}};
  }
};
