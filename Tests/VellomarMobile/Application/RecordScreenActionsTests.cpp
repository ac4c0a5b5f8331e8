/*
 * Checks what a screen gains from the add-document and task-editor templates, with the sheet and
 * the view-model builder replaced by recording fakes. The adopting class supplies the builder, the
 * record and the tap handlers, and the templates call back into it. The sheet leaves itself in a
 * static pointer, which a test takes over after opening it. The builder answers with strings that
 * spell out its arguments, so one comparison covers the whole chain of calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/URL.h"
#include "Platform/UI/UIImage.h"
#include "VellomarAPI/Sources/Schema/Enums/SearchRecordType.h"
#include "VellomarMobile/Application/ViewModel/AddDocumentActionSheetViewModel.h"
#include "VellomarMobile/Application/ViewModel/TaskEntryCreateViewModelProtocol.h"
#include "VellomarMobile/Foundation/Translatable.h"

namespace {

using VellomarAPI::SearchRecordType;

// Shows nothing: remembers the sheet it was asked to show.
class RecordingSheet : public std::enable_shared_from_this<RecordingSheet> {
 public:
  struct Action {
    std::string title;
    std::shared_ptr<UIImage> icon;
    std::function<void()> action;
  };
  explicit RecordingSheet(std::optional<std::string> title) : title(std::move(title)) {}
  void add(Action action) { actions.push_back(std::move(action)); }
  // shared_from_this() needs a sheet already owned by a shared_ptr; otherwise it throws
  // std::bad_weak_ptr. The static pointer then keeps the sheet alive once its maker lets go.
  void show() { shown = shared_from_this(); }

  std::optional<std::string> title;
  std::vector<Action> actions;
  // One slot for the whole program: a test has to empty it, or the sheet and whatever its rows
  // capture would live on into later tests.
  static inline std::shared_ptr<RecordingSheet> shown;
};

// Stands in for the view-model builder: names what it was asked to make.
struct Builder {
  std::string createAddDocumentViewModel(const std::string& subtitle, const URL& fileURL,
                                         SearchRecordType type,
                                         const std::shared_ptr<PresentingViewModel>& presenting) {
    // A null presenter is recorded too, so the size of the list counts calls.
    presentedBy.push_back(presenting);
    return "document form: " + subtitle + ", " + fileURL.lastPathComponent() + ", " +
           std::string(rawValue(type));
  }
  // The prefix shows that the search item passed through this step before the editor was made:
  // "company 42" becomes "primary company 42", then "task editor for primary company 42".
  std::string createTaskPrimaryRecord(const std::string& searchItem) {
    return "primary " + searchItem;
  }
  std::string createTaskEntryCreateViewModel(
      const std::string& primaryRecord, const std::shared_ptr<PresentingViewModel>& presenting) {
    presentedBy.push_back(presenting);
    return "task editor for " + primaryRecord;
  }
  // Weakly: the screens own their builder.
  std::vector<std::weak_ptr<PresentingViewModel>> presentedBy;
};

class CompanyLocationsViewModel
    : public PresentingViewModel,
      public AddDocumentActionSheetViewModel<CompanyLocationsViewModel, RecordingSheet>,
      public TaskEntryCreateViewModelProtocol<CompanyLocationsViewModel> {
 public:
  std::shared_ptr<Builder> viewModelBuilder() const { return builder; }
  std::string addDocumentSubtitle() const { return "Acme Pty Ltd"; }
  SearchRecordType entityType() const { return SearchRecordType::company; }
  // The shared summary of the record.
  std::shared_ptr<std::string> searchItem() const {
    return std::make_shared<std::string>("company 42");
  }

  void cameraActionTapped() { tapped.push_back("camera"); }
  void photoLibraryActionTapped() { tapped.push_back("photo library"); }
  void documentActionTapped() { tapped.push_back("documents"); }

  std::shared_ptr<Builder> builder = std::make_shared<Builder>();
  // Filled in call order, so it shows which handler ran and when.
  std::vector<std::string> tapped;
};

TEST(AddDocumentActionSheet, OffersCameraPhotoLibraryAndDocumentsInThatOrder) {
  auto screen = makeViewModel<CompanyLocationsViewModel>();
  screen->openAddDocumentActionSheet();
  // Moving the sheet out of the static slot leaves this local as the owner that the lifetime check
  // below releases.
  auto sheet = std::exchange(RecordingSheet::shown, nullptr);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->title, Translatable::localized("actionsheet-add-document-title"));
  // Fatal on a mismatch, because the lines below index into the list.
  ASSERT_EQ(sheet->actions.size(), 3u);
  EXPECT_EQ(sheet->actions[0].title,
            Translatable::localized("actionsheet-add-document-camera-action"));
  EXPECT_EQ(sheet->actions[2].title,
            Translatable::localized("actionsheet-add-document-documents-action"));
  for (const auto& action : sheet->actions) EXPECT_TRUE(action.icon) << action.title;
  // Running the rows in order also pins down the middle one, whose title is not compared above.
  for (const auto& action : sheet->actions) action.action();
  EXPECT_EQ(screen->tapped, (std::vector<std::string>{"camera", "photo library", "documents"}));

  // The rows keep the screen alive while the sheet exists.
  std::weak_ptr<CompanyLocationsViewModel> weak = screen;
  // From here only the closures in the rows can hold the screen.
  screen.reset();
  EXPECT_FALSE(weak.expired());
  // Destroying the sheet destroys its closures. A screen that also held its sheet would form a
  // cycle and fail the next check.
  sheet.reset();
  EXPECT_TRUE(weak.expired());
}

TEST(AddDocumentActionSheet, TheFormIsForThisRecordAndPresentedByThisScreen) {
  auto screen = makeViewModel<CompanyLocationsViewModel>();
  EXPECT_EQ(screen->createAddDocumentViewModel(URL::fileURLWithPath("/tmp/terms.pdf")),
            "document form: Acme Pty Ltd, terms.pdf, COMPANY");
  ASSERT_EQ(screen->builder->presentedBy.size(), 1u);
  // lock() gives null for a screen that is gone, so this needs the same screen, still alive.
  EXPECT_EQ(screen->builder->presentedBy[0].lock(), screen);
}

TEST(TaskEntryCreate, TheEditorStartsFromThisRecordAndIsPresentedByThisScreen) {
  auto screen = makeViewModel<CompanyLocationsViewModel>();
  EXPECT_EQ(screen->createTaskEntryCreateViewModel(), "task editor for primary company 42");
  ASSERT_EQ(screen->builder->presentedBy.size(), 1u);
  EXPECT_EQ(screen->builder->presentedBy[0].lock(), screen);
}

// An adopter that is no presenting view model opens its editor presented by nobody.
struct PlainAdopter : TaskEntryCreateViewModelProtocol<PlainAdopter> {
  std::shared_ptr<Builder> viewModelBuilder() const { return builder; }
  std::shared_ptr<std::string> searchItem() const { return std::make_shared<std::string>("job 7"); }
  std::shared_ptr<Builder> builder = std::make_shared<Builder>();
};

TEST(TaskEntryCreate, AnAdopterThatPresentsNothingPassesNoPresenter) {
  // Lives on the stack with no shared_ptr owner, so it could not hand out a shared pointer to
  // itself.
  PlainAdopter adopter;
  EXPECT_EQ(adopter.createTaskEntryCreateViewModel(), "task editor for primary job 7");
  // Shows that the builder was called at all, before the null entry is read.
  ASSERT_EQ(adopter.builder->presentedBy.size(), 1u);
  EXPECT_EQ(adopter.builder->presentedBy[0].lock(), nullptr);
}

}  // namespace
