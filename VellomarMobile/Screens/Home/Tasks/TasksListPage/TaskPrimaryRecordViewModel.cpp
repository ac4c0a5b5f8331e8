#include "VellomarMobile/Screens/Home/Tasks/TasksListPage/TaskPrimaryRecordViewModel.h"

#include "VellomarMobile/Foundation/Formattable.h"

namespace {

template <class Member>
void taskPrimaryRecordTake(TaskPrimaryRecordViewModel& model, const Member& member) {
  model.type = Member::type;
  model.id = member.id;
  model.isDetailAvailable = member.isDetailAvailable();
}

}  // namespace

TaskPrimaryRecordViewModel::TaskPrimaryRecordViewModel(
    const std::optional<TaskPrimaryRecord>& record) {
  if (!record) return;
  taskPrimary = record;
  isCompany = record->isCompany();
  if (const auto& candidate = record->candidate) {
    taskPrimaryRecordTake(*this, *candidate);
    name = Formattable::fullName(*candidate);
    initials = Formattable::initials(*candidate);
    avatarUrl = candidate->avatarUrl;
    location = Formattable::cityStateCountry(*candidate);
  } else if (const auto& contact = record->contact) {
    taskPrimaryRecordTake(*this, *contact);
    name = Formattable::fullName(*contact);
    initials = Formattable::initials(*contact);
    avatarUrl = contact->avatarUrl;
    location = Formattable::cityStateCountry(*contact);
  } else if (const auto& company = record->company) {
    taskPrimaryRecordTake(*this, *company);
    name = company->name;
    avatarUrl = company->avatarUrl;
    location = Formattable::cityStateCountry(*company);
  } else if (const auto& job = record->job) {
    taskPrimaryRecordTake(*this, *job);
    name = job->title;
    initials = Formattable::initials(*job);
    avatarUrl = job->companyAvatarUrl;
    location = Formattable::cityStateCountry(*job);
  } else if (const auto& application = record->application) {
    taskPrimaryRecordTake(*this, *application);
    name = Formattable::fullName(*application);
    initials = Formattable::initials(*application);
    avatarUrl = application->avatarUrl;
    location = Formattable::cityStateCountry(*application);
  } else if (const auto& placement = record->placement) {
    taskPrimaryRecordTake(*this, *placement);
    name = Formattable::fullName(*placement);
    initials = Formattable::initials(*placement);
    avatarUrl = placement->avatarUrl;
    location = Formattable::cityStateCountry(*placement);
  } else if (const auto& opportunity = record->opportunity) {
    taskPrimaryRecordTake(*this, *opportunity);
    name = opportunity->name;
  }
  hasPrimary = id.has_value();
  if (type) {
    attachedType = displayType(*type);
    avatarStyle = ::avatarStyle(*type);
  }
}
