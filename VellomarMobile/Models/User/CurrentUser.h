#pragma once

#include <optional>
#include <ranges>
#include <tuple>
#include <vector>

#include "Platform/Foundation/CodingKey.h"
#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Models/User/AttachmentCategory.h"
#include "VellomarMobile/Models/User/SupportCenter.h"
#include "VellomarMobile/Models/User/User.h"
#include "VellomarMobile/Models/User/WorkType.h"
#include "VellomarMobile/Models/User/Workflow.h"

// The element type of a list a record source hands out.
template <class List>
using SourceListElement = std::ranges::range_value_t<List>;

// What the service's answer about the signed-in user must offer to be read
// as a `CurrentUser`. The current-user selection set of the current-user
// query offers it as it is.
template <class Source>
concept CurrentUserProtocol = requires(const Source& source) {
  { source.user() } -> UserProtocol;
  requires SupportCenterProtocol<SourceListElement<decltype(source.supportCenters())>>;
  requires WorkTypeProtocol<SourceListElement<decltype(source.workTypes())>>;
  requires WorkflowProtocol<SourceListElement<decltype(source.workflows())>>;
  requires AttachmentCategoryProtocol<
      SourceListElement<decltype(source.candidateAttachmentCategories())>>;
  requires AttachmentCategoryProtocol<
      SourceListElement<decltype(source.contactAttachmentCategories())>>;
  requires AttachmentCategoryProtocol<
      SourceListElement<decltype(source.companyAttachmentCategories())>>;
  requires AttachmentCategoryProtocol<
      SourceListElement<decltype(source.jobAttachmentCategories())>>;
  requires AttachmentCategoryProtocol<
      SourceListElement<decltype(source.jobApplicationAttachmentCategories())>>;
  requires AttachmentCategoryProtocol<
      SourceListElement<decltype(source.placementAttachmentCategories())>>;
};

// Everything the app keeps about the signed-in user: the user's profile and
// dashboard figures, and the organisation's reference lists that screens
// need later without asking the service again. Every list keeps the
// service's order and count, duplicates and all; any may be empty.
//
// Coded with one key per field, in field order, all required.
struct CurrentUser {
  User user{};
  // The support offices the user may call.
  std::vector<SupportCenter> supportCenters{};
  std::vector<WorkType> workTypes{};
  std::vector<Workflow> workflows{};
  // The document categories offered for each kind of record.
  std::vector<AttachmentCategory> candidateAttachmentCategories{};
  std::vector<AttachmentCategory> contactAttachmentCategories{};
  std::vector<AttachmentCategory> companyAttachmentCategories{};
  std::vector<AttachmentCategory> jobAttachmentCategories{};
  std::vector<AttachmentCategory> jobApplicationAttachmentCategories{};
  std::vector<AttachmentCategory> placementAttachmentCategories{};

  template <CurrentUserProtocol Source>
  static CurrentUser from(const Source& source) {
    return {
        .user = User::from(source.user()),
        .supportCenters = fromEach<SupportCenter>(source.supportCenters()),
        .workTypes = fromEach<WorkType>(source.workTypes()),
        .workflows = fromEach<Workflow>(source.workflows()),
        .candidateAttachmentCategories =
            fromEach<AttachmentCategory>(source.candidateAttachmentCategories()),
        .contactAttachmentCategories =
            fromEach<AttachmentCategory>(source.contactAttachmentCategories()),
        .companyAttachmentCategories =
            fromEach<AttachmentCategory>(source.companyAttachmentCategories()),
        .jobAttachmentCategories = fromEach<AttachmentCategory>(source.jobAttachmentCategories()),
        .jobApplicationAttachmentCategories =
            fromEach<AttachmentCategory>(source.jobApplicationAttachmentCategories()),
        .placementAttachmentCategories =
            fromEach<AttachmentCategory>(source.placementAttachmentCategories())};
  }

  // The categories offered when a document is added to a record of this
  // kind, as stored (also when empty). Job applications and placements take
  // documents through no record screen, so no kind gives their lists.
  std::vector<AttachmentCategory> getAttachmentCategories(
      VellomarAPI::SearchRecordType entityType) const;

  // The design-time sample user, read on first use from the sample resource
  // "PreviewCurrentUser" (a stored current-user answer); none when it is
  // missing or unreadable. Assigning to it replaces the sample for the rest
  // of the process.
  static std::optional<CurrentUser>& preview();

  static auto codingKeys() {
    return std::tuple{
        CodingKey{"user", &CurrentUser::user},
        CodingKey{"supportCenters", &CurrentUser::supportCenters},
        CodingKey{"workTypes", &CurrentUser::workTypes},
        CodingKey{"workflows", &CurrentUser::workflows},
        CodingKey{"candidateAttachmentCategories", &CurrentUser::candidateAttachmentCategories},
        CodingKey{"contactAttachmentCategories", &CurrentUser::contactAttachmentCategories},
        CodingKey{"companyAttachmentCategories", &CurrentUser::companyAttachmentCategories},
        CodingKey{"jobAttachmentCategories", &CurrentUser::jobAttachmentCategories},
        CodingKey{"jobApplicationAttachmentCategories",
                  &CurrentUser::jobApplicationAttachmentCategories},
        CodingKey{"placementAttachmentCategories", &CurrentUser::placementAttachmentCategories}};
  }

 private:
  template <class Record, class List>
  static std::vector<Record> fromEach(const List& sources) {
    std::vector<Record> records;
    for (const auto& source : sources) records.push_back(Record::from(source));
    return records;
  }
};

// A current user as a stored GraphQL answer holds it:
// {"data": {"currentUser": {...}}}.
struct CurrentUserData {
  CurrentUser currentUser{};

  static auto codingKeys() {
    return std::tuple{CodingKey{"currentUser", &CurrentUserData::currentUser}};
  }
};

struct CurrentUserResponse {
  CurrentUserData data{};

  static auto codingKeys() { return std::tuple{CodingKey{"data", &CurrentUserResponse::data}}; }
};
