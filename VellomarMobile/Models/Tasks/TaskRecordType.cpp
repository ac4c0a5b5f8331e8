/*
 * Chooses the picker's kinds and maps each record kind to its labels, image asset and avatar
 * style. The functions hold no state and work from the enum value alone, so a new kind has to be
 * considered in each of them. The texts go through `Translatable`, while asset names are returned
 * as they stand.
 */
#include "VellomarMobile/Models/Tasks/TaskRecordType.h"

#include "VellomarMobile/Foundation/Translatable.h"

std::vector<TaskRecordType> taskRecordTypeItems() {
  std::vector<TaskRecordType> items;
  for (TaskRecordType type : allCases<TaskRecordType>()) {
    // The filter names the kinds to leave out, not those to keep: a kind added to the enum appears
    // in the picker unless it is excluded here too. The kinds that pass keep the order `allCases`
    // gives.
    if (type != TaskRecordType::application && type != TaskRecordType::placement &&
        type != TaskRecordType::opportunity) {
      items.push_back(type);
    }
  }
  return items;
}

// These keys begin with "taskattachedrecord-type-", while those of `name` below begin with
// "taskattached-record-type-". The extra hyphen makes them separate entries, so the two sets must
// not be merged or swapped.
std::string displayType(TaskRecordType type) {
  switch (type) {
    case TaskRecordType::candidate:
      return Translatable::localized("taskattachedrecord-type-candidate");
    case TaskRecordType::company:
      return Translatable::localized("taskattachedrecord-type-company");
    case TaskRecordType::contact:
      return Translatable::localized("taskattachedrecord-type-contact");
    case TaskRecordType::job:
      return Translatable::localized("taskattachedrecord-type-job");
    case TaskRecordType::application:
      return Translatable::localized("taskattachedrecord-type-application");
    case TaskRecordType::placement:
      return Translatable::localized("taskattachedrecord-type-placement");
    case TaskRecordType::opportunity:
      return Translatable::localized("taskattachedrecord-type-opportunity");
  }
  // Reached only by a value that is none of the enumerators, such as one cast from an integer; it
  // gives an empty label.
  return {};
}

std::string name(TaskRecordType type) {
  switch (type) {
    case TaskRecordType::candidate:
      return Translatable::localized("taskattached-record-type-candidate");
    case TaskRecordType::company:
      return Translatable::localized("taskattached-record-type-company");
    case TaskRecordType::contact:
      return Translatable::localized("taskattached-record-type-contact");
    case TaskRecordType::job:
      return Translatable::localized("taskattached-record-type-job");
    case TaskRecordType::application:
      return Translatable::localized("taskattached-record-type-application");
    case TaskRecordType::placement:
      return Translatable::localized("taskattached-record-type-placement");
    case TaskRecordType::opportunity:
      return Translatable::localized("taskattached-record-type-opportunities");
  }
  return {};
}

std::string icon(TaskRecordType type) {
  switch (type) {
    case TaskRecordType::candidate:
      return "icon_attached_record_type_candidate";
    case TaskRecordType::company:
      return "icon_attached_record_type_company";
    case TaskRecordType::contact:
      return "icon_attached_record_type_contact";
    case TaskRecordType::job:
      return "icon_attached_record_type_job";
    case TaskRecordType::application:
      return "icon_attached_record_type_application";
    case TaskRecordType::placement:
      return "icon_attached_record_type_placement";
    case TaskRecordType::opportunity:
      return "icon_attached_record_type_opportunity";
  }
  return {};
}

AvatarStyle avatarStyle(TaskRecordType type) {
  // Every kind not named here falls to the person style, so a new kind gets it without the warning
  // a switch could give.
  return type == TaskRecordType::company || type == TaskRecordType::job ? AvatarStyle::company
                                                                        : AvatarStyle::person;
}
