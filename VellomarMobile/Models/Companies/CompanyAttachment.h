#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/CodingKey.h"
#include "Platform/GraphQL/GraphQLEnum.h"
#include "VellomarAPI/Sources/Schema/Enums/CompanyAttachmentTypeEnum.h"
#include "VellomarMobile/Models/GraphQLExtensions.h"
#include "VellomarMobile/Models/User/WireValueCoding.h"

// A company attachment's type is coded as its wire value ("TERMS").
template <>
struct Coding<VellomarAPI::CompanyAttachmentTypeEnum>
    : WireValueCoding<VellomarAPI::CompanyAttachmentTypeEnum> {};

// What a record of the service must offer to be read as a company
// attachment. The terms-attachment selection set of the company detail query
// offers it as it is.
template <class Source>
concept CompanyAttachmentProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.typeEnum() } -> std::convertible_to<GraphQLEnum<VellomarAPI::CompanyAttachmentTypeEnum>>;
  { source.category() } -> std::convertible_to<std::string>;
  { source.fileName() } -> std::convertible_to<std::string>;
  { source.fileType() } -> std::convertible_to<std::string>;
  { source.fileUrl() } -> std::convertible_to<std::string>;
};

// The document that holds a company's terms of business, which the company
// terms screen downloads from `fileUrl` and shows under `fileName`. Texts as
// the service sent them.
//
// Coded as {"id", "typeEnum", "category", "fileName", "fileType",
// "fileUrl"}, all required, the type as its wire value.
struct CompanyAttachment {
  std::int64_t id = 0;
  VellomarAPI::CompanyAttachmentTypeEnum typeEnum = VellomarAPI::CompanyAttachmentTypeEnum::other;
  std::string category{};
  std::string fileName{};
  std::string fileType{};
  std::string fileUrl{};

  // A type this app does not know yet (the service added it later) is read
  // as `other`: the document is kept, but not taken for the terms.
  template <CompanyAttachmentProtocol Source>
  static CompanyAttachment from(const Source& source) {
    using VellomarAPI::CompanyAttachmentTypeEnum;
    GraphQLEnum<CompanyAttachmentTypeEnum> type = source.typeEnum();
    return {.id = source.id(),
            .typeEnum = toSchemaEnum<CompanyAttachmentTypeEnum>(type),
            .category = source.category(),
            .fileName = source.fileName(),
            .fileType = source.fileType(),
            .fileUrl = source.fileUrl()};
  }
  template <CompanyAttachmentProtocol Source>
  static std::optional<CompanyAttachment> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &CompanyAttachment::id},
                      CodingKey{"typeEnum", &CompanyAttachment::typeEnum},
                      CodingKey{"category", &CompanyAttachment::category},
                      CodingKey{"fileName", &CompanyAttachment::fileName},
                      CodingKey{"fileType", &CompanyAttachment::fileType},
                      CodingKey{"fileUrl", &CompanyAttachment::fileUrl}};
  }
};
