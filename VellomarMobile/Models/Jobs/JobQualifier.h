#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Foundation/CodingKey.h"
#include "VellomarMobile/Models/Shared/RecordLists.h"

// What a record of the service must offer to be read as one document-type
// requirement of a job. The attachment-qualifier selection set of the job
// detail query offers it as it is.
template <class Source>
concept JobAttachmentQualifierProtocol = requires(const Source& source) {
  { source.name() } -> std::convertible_to<std::string>;
  { source.isMandatory() } -> std::convertible_to<bool>;
};

// What a record of the service must offer to be read as one custom-field
// requirement of a job. The custom-field-qualifier selection set of the job
// detail query offers it as it is.
template <class Source>
concept JobCustomFieldQualifierProtocol = requires(const Source& source) {
  { source.id() } -> std::convertible_to<std::int64_t>;
  { source.name() } -> std::convertible_to<std::string>;
  { source.isMandatory() } -> std::convertible_to<bool>;
  { source.requiredValues() } -> std::convertible_to<std::optional<std::vector<std::string>>>;
};

// What a record of the service must offer to be read as a job's compliance.
// The compliance selection set of the job detail query offers it as it is.
template <class Source>
concept JobQualifierProtocol = requires(const Source& source) {
  { *source.attachmentQualifiers()->begin() } -> JobAttachmentQualifierProtocol;
  { *source.customFieldQualifiers()->begin() } -> JobCustomFieldQualifierProtocol;
};

// A requirement's row title: the name, with "*" right after it when the
// requirement is mandatory ("License*").
std::string jobQualifierTitle(const std::string& name, bool isMandatory);

// A document a candidate must provide for the job, named by its document
// type. Equal and hashed over both fields. Coded as {"name",
// "isMandatory"}, both required.
struct JobAttachmentQualifier {
  std::string name{};
  bool isMandatory = false;

  template <JobAttachmentQualifierProtocol Source>
  static JobAttachmentQualifier from(const Source& source) {
    return {source.name(), source.isMandatory()};
  }

  std::string mandatory() const { return jobQualifierTitle(name, isMandatory); }

  static auto codingKeys() {
    return std::tuple{CodingKey{"name", &JobAttachmentQualifier::name},
                      CodingKey{"isMandatory", &JobAttachmentQualifier::isMandatory}};
  }

  friend bool operator==(const JobAttachmentQualifier&, const JobAttachmentQualifier&) = default;
};

// A custom-field value a candidate must have for the job, with the values
// that satisfy it (absent and empty differ). Equal and hashed over all
// fields. Coded as {"id", "name", "isMandatory", "requiredValues"}; the
// list is written only when present and read back as none when missing or
// null, the others are required.
struct JobCustomFieldQualifier {
  std::int64_t id = 0;
  std::string name{};
  bool isMandatory = false;
  std::optional<std::vector<std::string>> requiredValues{};

  template <JobCustomFieldQualifierProtocol Source>
  static JobCustomFieldQualifier from(const Source& source) {
    JobCustomFieldQualifier qualifier;
    qualifier.id = source.id();
    qualifier.name = source.name();
    qualifier.isMandatory = source.isMandatory();
    qualifier.requiredValues = source.requiredValues();
    return qualifier;
  }

  std::string mandatory() const { return jobQualifierTitle(name, isMandatory); }
  // The required values in order, joined by ", " (an empty value keeps its
  // place); empty without values.
  std::string requiredText() const;

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &JobCustomFieldQualifier::id},
                      CodingKey{"name", &JobCustomFieldQualifier::name},
                      CodingKey{"isMandatory", &JobCustomFieldQualifier::isMandatory},
                      CodingKey{"requiredValues", &JobCustomFieldQualifier::requiredValues}};
  }

  friend bool operator==(const JobCustomFieldQualifier&, const JobCustomFieldQualifier&) = default;
};

template <>
struct std::hash<JobAttachmentQualifier> {
  std::size_t operator()(const JobAttachmentQualifier& qualifier) const noexcept;
};
template <>
struct std::hash<JobCustomFieldQualifier> {
  std::size_t operator()(const JobCustomFieldQualifier& qualifier) const noexcept;
};

// What a candidate must bring to a job: documents and custom-field values,
// each list in the service's order (absent and empty differ). Coded as
// {"attachmentQualifiers", "customFieldQualifiers"}, each written only when
// present and read back as none when missing or null.
struct JobQualifier {
  std::optional<std::vector<JobAttachmentQualifier>> attachmentQualifiers{};
  std::optional<std::vector<JobCustomFieldQualifier>> customFieldQualifiers{};

  template <JobQualifierProtocol Source>
  static JobQualifier from(const Source& source) {
    using RecordLists::mapEach;
    JobQualifier qualifier;
    qualifier.attachmentQualifiers = mapEach<JobAttachmentQualifier>(source.attachmentQualifiers());
    qualifier.customFieldQualifiers =
        mapEach<JobCustomFieldQualifier>(source.customFieldQualifiers());
    return qualifier;
  }
  template <JobQualifierProtocol Source>
  static std::optional<JobQualifier> from(const std::optional<Source>& source) {
    if (!source) return std::nullopt;
    return from(*source);
  }

  static auto codingKeys() {
    return std::tuple{CodingKey{"attachmentQualifiers", &JobQualifier::attachmentQualifiers},
                      CodingKey{"customFieldQualifiers", &JobQualifier::customFieldQualifiers}};
  }
};
