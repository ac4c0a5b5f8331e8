#pragma once

#include <cstdio>
#include <string>
#include <variant>

#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Foundation/SourceLocation.h"
#include "VellomarMobile/Models/Shared/FloatingActionType.h"

class LoggingController;

// The debug log line of a record's send-e-mail action: the person's name,
// logged from where the action was tapped (RecordDetailViewModel.cpp).
void logRecordEmailAction(LoggingController& logging, const std::string& name,
                          SourceLocation location = SourceLocation::current());

// What a record screen and its secondary screens do with the record's
// floating actions and the add-document menu: create task and the menu's
// documents row publish the child screen they need (`isShowingCreateTask`,
// `isShowingAddDocument`), add document opens the menu, send e-mail starts
// the e-mail flow. Camera and photo library are not available yet.
//
// A view model adopts it as a base, naming itself, beside
// AddDocumentActionSheetViewModel<Self>; it provides `searchItem()` (the
// record's shared summary), a published optional `displayState` of its
// `DisplayState`, and the page view model's `tapItemEmail` and
// `loggingController`. Its source includes the summary's header
// (Screens/Shared/RecordSummary/SearchesItemViewModel.h).
template <class Self>
class RecordDetailActions {
 public:
  // The record's name and kind, for the add-document form.
  std::string addDocumentSubtitle() const { return adopter().searchItem()->selectorName(); }
  VellomarAPI::SearchRecordType entityType() const { return adopter().searchItem()->entityType; }

  void cameraActionTapped() { std::puts("Camera tapped"); }
  void photoLibraryActionTapped() { std::puts("Photo Library tapped"); }
  void documentActionTapped() { adopter().displayState = Self::DisplayState::isShowingAddDocument; }

  void recordFloatingActionTapped(const FloatingActionType& type) {
    Self& self = adopter();
    // The menu has done its part: it closes as the chosen action starts.
    self.hideFloatingActionView();
    if (std::holds_alternative<FloatingActionType::createTask>(type.value)) {
      self.displayState = Self::DisplayState::isShowingCreateTask;
    } else if (std::holds_alternative<FloatingActionType::addDocument>(type.value)) {
      self.openAddDocumentActionSheet();
    } else if (const auto* email = std::get_if<FloatingActionType::sendEmail>(&type.value)) {
      // A person's name: the debug log only.
      logRecordEmailAction(*self.loggingController(), email->name);
      self.tapItemEmail(email->email);
    }
  }

 protected:
  ~RecordDetailActions() = default;

 private:
  Self& adopter() { return static_cast<Self&>(*this); }
  const Self& adopter() const { return static_cast<const Self&>(*this); }
};
