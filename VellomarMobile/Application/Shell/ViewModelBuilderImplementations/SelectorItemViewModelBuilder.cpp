#include "VellomarMobile/Application/Shell/StateController.h"
#include "VellomarMobile/Controls/UIKit/SelectorItemCell.h"
#include "VellomarMobile/Models/Tasks/TaskPrimaryRecord.h"
#include "VellomarMobile/Screens/Shared/RecordSummary/SearchesItemViewModel.h"

std::shared_ptr<SelectorItemViewModel> StateController::createSelectorItemViewModel(
    const SelectableItem& item, SelectorItemType selectorItemType) {
  return std::make_shared<SelectorItemViewModel>(shared_from_this(), item, selectorItemType);
}

TaskPrimaryRecord StateController::createTaskPrimaryRecord(
    const SearchesItemViewModel& searchesItem) {
  TaskPrimaryRecord record;
  switch (searchesItem.entityType) {
    case VellomarAPI::SearchRecordType::contact:
      record.contact = searchesItem.taskContact();
      break;
    case VellomarAPI::SearchRecordType::company:
      record.company = searchesItem.taskCompany();
      break;
    case VellomarAPI::SearchRecordType::job:
      record.job = searchesItem.taskJob();
      break;
    case VellomarAPI::SearchRecordType::candidate:
      record.candidate = searchesItem.taskCandidate();
      break;
  }
  return record;
}
