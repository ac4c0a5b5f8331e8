#pragma once

#include <optional>
#include <string>
#include <vector>

#include "VellomarAPI/Sources/Operations/OperationDeclarations.h"
#include "VellomarAPI/Sources/Schema/Enums/PlacementTypeEnum.h"
#include "VellomarAPI/Sources/Schema/Enums/SalaryRateTypeEnum.h"

// The selection shapes that the record detail queries share. Every place that
// selects a shape declares a type of its own, named after its field, that
// derives from the shape:
//
//   struct Address : RecordSelections::AddressSelection {
//     using AddressSelection::AddressSelection;
//   };
//
// A shape with nested selection sets takes that type as its first parameter
// (`Self`), so that the nested types of every place are types of their own
// as well.
namespace VellomarAPI::RecordSelections {

// An address. The documents name `lines` a second time, after `street`; the
// response holds it once.
struct AddressSelection : SelectionSet {
  VELLOMAR_SELECTIONS(Objects::Address,
                      (std::string, id),
                      (std::string, name),
                      (std::vector<std::string>, lines),
                      (std::string, state),
                      (std::string, country),
                      (std::string, countryCode),
                      (std::string, city),
                      (std::string, postalCode),
                      (std::string, street),
                      (lines),
                      (std::string, phone),
                      (std::string, fax),
                      (std::string, url))
};

// The status of a record, over one of the status objects, with its name
// second.
template <const GraphQLObjectType& Parent>
struct StatusSelection : SelectionSet {
  VELLOMAR_SELECTIONS(Parent, (Long, id), (std::string, name), (bool, isActive), (bool, isDefault))
};

// The same status with its name last, as linked companies select it in the
// contact and company details and in a candidate's suitability.
template <const GraphQLObjectType& Parent>
struct NameLastStatusSelection : SelectionSet {
  VELLOMAR_SELECTIONS(Parent, (Long, id), (bool, isActive), (bool, isDefault), (std::string, name))
};

// A record's social profile links.
struct SocialSelection : SelectionSet {
  VELLOMAR_SELECTIONS(Objects::Social,
                      (std::string, facebookUrl),
                      (std::string, linkedInUrl),
                      (std::string, twitterUrl))
};

// A person: an owner or recruiter (object `Recruiter`), or the user who owns
// a folder (object `User`).
template <const GraphQLObjectType& Parent>
struct PersonSelection : SelectionSet {
  VELLOMAR_SELECTIONS(Parent,
                      (Long, id),
                      (std::string, firstName),
                      (std::string, lastName),
                      (std::string, avatarUrl))
};

// A folder that the record is filed in.
struct FolderSelection : SelectionSet {
  VELLOMAR_SELECTIONS(Objects::Folder,
                      (Long, id),
                      (std::string, name),
                      (std::string, createdAt),
                      (std::string, updatedAt))
};

// A folder with the user who owns it, between its two dates.
template <class Self>
struct OwnedFolderSelection : SelectionSet {
  struct Owner : PersonSelection<Objects::User> {
    using PersonSelection::PersonSelection;
  };
  VELLOMAR_SELECTIONS(Objects::Folder,
                      (Long, id),
                      (std::string, name),
                      (std::string, createdAt),
                      (Owner, owner),
                      (std::string, updatedAt))
};

// One of the record's custom fields with its value object, which holds a
// single text, a list of texts, both or neither.
template <class Self>
struct CustomFieldSelection : SelectionSet {
  struct Value : SelectionSet {
    VELLOMAR_SELECTIONS(Objects::CustomFieldValue,
                        (std::optional<std::string>, value),
                        (std::optional<std::vector<std::string>>, multiValues))
  };
  VELLOMAR_SELECTIONS(Objects::CustomField, (Long, id), (std::string, name), (Value, value))
};

// The summary of a company that another record points to, with its status
// selected as `Status` (StatusSelection or NameLastStatusSelection over
// `Objects::CompanyStatus`).
template <class Self, class Status>
struct LinkedCompanySelection : SelectionSet {
  struct CompanyStatus : Status {
    using Status::Status;
  };
  struct Address : AddressSelection {
    using AddressSelection::AddressSelection;
  };
  VELLOMAR_SELECTIONS(Objects::Company,
                      (Long, id),
                      (std::string, name),
                      (std::string, avatarUrl),
                      (std::string, city),
                      (std::string, state),
                      (std::string, country),
                      (std::optional<CompanyStatus>, companyStatus),
                      (std::optional<Address>, address))
};

// The summary of a contact that another record points to.
template <class Self>
struct LinkedContactSelection : SelectionSet {
  struct ContactStatus : StatusSelection<Objects::ContactStatus> {
    using StatusSelection::StatusSelection;
  };
  VELLOMAR_SELECTIONS(Objects::Contact,
                      (Long, id),
                      (std::string, salutation),
                      (std::string, firstName),
                      (std::string, lastName),
                      (std::string, avatarUrl),
                      (std::string, email),
                      (std::string, mobile),
                      (std::string, phone),
                      (std::string, role),
                      (std::string, employerName),
                      (std::string, city),
                      (std::string, state),
                      (std::string, country),
                      (std::optional<ContactStatus>, contactStatus))
};

// A work type: its name, placement type and salary rate period.
struct WorkTypeSelection : SelectionSet {
  VELLOMAR_SELECTIONS(Objects::WorkType,
                      (std::string, name),
                      (GraphQLEnum<PlacementTypeEnum>, placementTypeEnum),
                      (GraphQLEnum<SalaryRateTypeEnum>, salaryRateTypeEnum))
};

// An entry of a classification (a skill, a job's stage, subcategory or area):
// its id and name.
template <const GraphQLObjectType& Parent>
struct NamedEntrySelection : SelectionSet {
  VELLOMAR_SELECTIONS(Parent, (Long, id), (std::string, name))
};

}  // namespace VellomarAPI::RecordSelections
