/*
 * Flattens a task's optional linked record into display values once, in the constructor, and wraps
 * the matching member again as an `AnyTaskRecord` on request. One branch of an if chain supplies
 * the values: person-like members share a template, while company, job and opportunity are read
 * field by field. The branch also sets `type`, which then gives the label and avatar style and
 * later tells `getTaskRecordItem` which member to look for.
 */
#include "VellomarMobile/Screens/Home/Tasks/TasksViewModel/TaskPrimaryRecordViewModel.h"

#include <utility>

#include "VellomarMobile/Foundation/Formattable.h"

namespace {

// The names, initials, avatar and place of a person member.
template <class Person>
void taskPrimaryRecordTakePerson(TaskPrimaryRecordViewModel& model, const Person& person) {
  model.id = person.id;
  model.name = PersonFormatter::fullName(person.firstName, person.lastName);
  model.initials = PersonFormatter::initials(person.firstName, person.lastName);
  model.avatarUrl = person.avatarUrl;
  model.location = Formattable::cityStateCountry(person);
  model.isDetailAvailable = AnyTaskRecord{person}.isDetailAvailable();
  model.type = Person::type;
}

}  // namespace

TaskPrimaryRecordViewModel::TaskPrimaryRecordViewModel(std::optional<TaskPrimaryRecord> record) {
  // Without a record each field keeps its declared default: no id or type, empty texts, false
  // flags.
  if (!record) return;
  taskPrimary = std::move(record);
  const TaskPrimaryRecord& primary = *taskPrimary;
  isCompany = primary.isCompany();
  // The first member present wins even when others are set: a record with a contact and a company
  // takes its name, id and type from the contact.
  if (primary.candidate) {
    taskPrimaryRecordTakePerson(*this, *primary.candidate);
  } else if (primary.contact) {
    taskPrimaryRecordTakePerson(*this, *primary.contact);
  } else if (primary.company) {
    const TaskCompany& company = *primary.company;
    id = company.id;
    name = company.name;
    avatarUrl = company.avatarUrl;
    location = Formattable::cityStateCountry(company);
    isDetailAvailable = AnyTaskRecord{company}.isDetailAvailable();
    type = TaskRecordType::company;
  } else if (primary.job) {
    const TaskJob& job = *primary.job;
    id = job.id;
    name = job.title;
    // A job mixes sources: its title is the name, the initials are its contact's, and the picture
    // is its company's.
    initials = PersonFormatter::initials(job.contactFirstName, job.contactLastName);
    avatarUrl = job.companyAvatarUrl;
    location = Formattable::cityStateCountry(job);
    isDetailAvailable = AnyTaskRecord{job}.isDetailAvailable();
    type = TaskRecordType::job;
  } else if (primary.application) {
    taskPrimaryRecordTakePerson(*this, *primary.application);
  } else if (primary.placement) {
    taskPrimaryRecordTakePerson(*this, *primary.placement);
  } else if (primary.opportunity) {
    const TaskOpportunity& opportunity = *primary.opportunity;
    id = opportunity.id;
    // Initials, avatar address and place stay empty for an opportunity.
    name = opportunity.name;
    isDetailAvailable = AnyTaskRecord{opportunity}.isDetailAvailable();
    type = TaskRecordType::opportunity;
  }
  hasPrimary = id.has_value();
  if (type) {
    attachedType = displayType(*type);
    // The `::` is needed because the field of the same name hides the free function here.
    avatarStyle = ::avatarStyle(*type);
  }
}

std::optional<AnyTaskRecord> TaskPrimaryRecordViewModel::getTaskRecordItem() const {
  // `type` dates from construction but `taskPrimary` can be reassigned, so the member is checked
  // again: made from a contact and later given a record with only a job, this returns none.
  if (!type || !taskPrimary) return std::nullopt;
  const TaskPrimaryRecord& primary = *taskPrimary;
  switch (*type) {
    case TaskRecordType::candidate:
      if (primary.candidate) return AnyTaskRecord{*primary.candidate};
      break;
    case TaskRecordType::company:
      if (primary.company) return AnyTaskRecord{*primary.company};
      break;
    case TaskRecordType::contact:
      if (primary.contact) return AnyTaskRecord{*primary.contact};
      break;
    case TaskRecordType::job:
      if (primary.job) return AnyTaskRecord{*primary.job};
      break;
    case TaskRecordType::application:
      if (primary.application) return AnyTaskRecord{*primary.application};
      break;
    case TaskRecordType::placement:
      if (primary.placement) return AnyTaskRecord{*primary.placement};
      break;
    case TaskRecordType::opportunity:
      if (primary.opportunity) return AnyTaskRecord{*primary.opportunity};
      break;
  }
  return std::nullopt;
}
