// A record's documents: the rows (icons, expiry), the tab's loads and
// add-document flow, and the add-document form's checks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UINavigationBar.h"
#include "Platform/UI/UITextField.h"
#include "Platform/UI/UIWindow.h"
#include "Platform/WebKit/WKWebView.h"
#include "Tests/Support/TestSupport.h"
#include "Tests/VellomarMobile/Screens/Core/Home/ShownListRows.h"
#include "Tests/VellomarMobile/Screens/Core/ScreensTestRoot.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controllers/Overlays/SelectorController.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTitleView.h"
#include "VellomarMobile/Controls/UIKit/EmptyViews.h"
#include "VellomarMobile/Controls/UIKit/SelectionButtons.h"
#include "VellomarMobile/Foundation/Formatting.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Models/Candidates/DocumentsData.h"
#include "VellomarMobile/Screens/Details/Documents/AddDocumentTitleBarView.h"
#include "VellomarMobile/Screens/Details/Documents/AddDocumentViewController.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewController.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Documents/DocumentsItemTableViewCell.h"

namespace {

using ::testing::ElementsAre;
using testsupport::drainMainLoop;
using testsupport::runMainLoopUntil;
namespace fs = std::filesystem;

// Drives a record's documents tab from the icon of one row, through the page's loads, to the form
// that adds a file. In the tab's tests a page gets a loader that logs each request and then takes
// its outcome from the fixture, so a test sets the outcome first, triggers the load and lets the
// main loop run before it checks anything. The form's tests work on real files in a temporary
// folder: a form starts in the checking state and reaches its verdict on the main loop, which has
// to be waited for. The form reads its document types from the current user and its choices from
// the root's shared selector.
DocumentAttachment attachment(std::int64_t id, std::string fileType,
                              std::optional<Date> expiresAt = std::nullopt) {
  // The id decides both the name and the URL, so id 7 is "cv-7.pdf" whatever the file type says.
  // Tests recognise a row by that name.
  return {.id = id,
          .category = "Resume",
          .fileName = "cv-" + std::to_string(id) + ".pdf",
          .fileType = std::move(fileType),
          .fileUrl = "https://api.example.com/v1/documents/" + std::to_string(id),
          .expiresAt = expiresAt,
          .createdAt = Date(),
          .createdBy = CreatedBy{"Ava", "Stone", ""}};
}

TEST(DocumentIcon, MediaTypesPickTheirIcons) {
  // The match is exact about case and about the whole PDF type: "IMAGE/PNG" and a PDF type with a
  // charset behind it both fall back to the generic icon. "image/word" fits the image and the word
  // rule alike and gets the image icon, so the image rule has to win.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"image/png", "icon_image"},
      {"image/jpeg", "icon_image"},
      {"IMAGE/PNG", "icon_generic"},
      {"application/pdf", "icon_pdf"},
      {"application/pdf; charset=binary", "icon_generic"},
      {"application/msword", "icon_word"},
      {"application/vnd.openxmlformats-officedocument.wordprocessingml.document", "icon_word"},
      {"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", "icon_generic"},
      {"text/plain", "icon_generic"},
      {"", "icon_generic"},
      {"image/word", "icon_image"},
  };
  for (const auto& [type, icon] : cases) {
    EXPECT_EQ(DocumentIcon::forFileType(type).imageName, icon) << type;
  }
}

// Holds the outcome of the next load in `failure`, `held` and `answer`; the page's loader reads
// them anew at each request, so a test can change them between two loads of the same page.
class DocumentsTest : public ::testing::Test {
 protected:
  // Candidates and jobs get different categories, so that a form which took the wrong list would
  // show it.
  DocumentsTest() {
    CurrentUser me;
    me.candidateAttachmentCategories = {{"Resume"}, {"Cover Letter"}};
    me.jobAttachmentCategories = {{"Job Spec"}};
    test.api->currentUser = me;
  }

  // Steps by calendar days, with a negative count going back, on the calendar of the root's date
  // controller. Each call starts from the current instant, so two calls with the same count give
  // two different dates; keep the result when it has to be compared later.
  Date daysFromNow(int days) {
    const auto& calendar = test.root->dateController()->calendar;
    return calendar.dateByAdding(Calendar::Component::day, days, Date::now()).value();
  }

  // Makes the page of candidate 42 with a loader that answers from the fixture. The loader
  // captures `this`, so a page must not outlive the test that made it.
  std::shared_ptr<DetailDocumentsPageViewModel> makePage() {
    return makeViewModel<DetailDocumentsPageViewModel>(
        test.root, DocumentsRecord{42, "Jordan Avery", VellomarAPI::SearchRecordType::candidate},
        [this](std::int64_t id, int offset, int limit, bool refresh) {
          // Logged before the outcome is chosen, so a failed or a held load counts as well. The
          // first load reads "42 0 100": record, offset, limit; a refresh adds its word at the
          // end.
          calls.push_back(std::to_string(id) + " " + std::to_string(offset) + " " +
                          std::to_string(limit) + (refresh ? " refresh" : ""));
          // A set failure wins over `held`, and `held` over `answer`. It stays set, so later loads
          // fail too until the test clears it.
          if (failure)
            return AnyPublisher<DocumentsData, NetworkError>(
                Fail<DocumentsData, NetworkError>(*failure));
          // A passthrough subject replays nothing: the page must have asked for its load before
          // the test sends, or the answer is lost.
          if (held) return held->eraseToAnyPublisher();
          // Answers with the documents as they stand at the time of the request, which is why
          // tests change `answer` before they trigger a load.
          return AnyPublisher<DocumentsData, NetworkError>(
              Just(answer).setFailureType<NetworkError>());
        },
        3);
  }

  ScreensTestRoot test;
  DocumentsData answer;
  // While set, every load ends with this error.
  std::optional<NetworkError> failure;
  // Answers the loads while set, when the test sends it.
  std::shared_ptr<PassthroughSubject<DocumentsData, NetworkError>> held;
  // One entry per load, in the order asked for.
  std::vector<std::string> calls;
};

TEST_F(DocumentsTest, ExpiryOfTodayReadsExpiresAndOfYesterdayExpired) {
  // This expiry is no longer in the future by the time it is checked, and yet the row must not
  // count as expired: the comparison goes by day, not by instant.
  auto today =
      test.root->createDocumentsItemViewModel(attachment(1, "application/pdf", Date::now()));
  auto yesterday =
      test.root->createDocumentsItemViewModel(attachment(2, "application/pdf", daysFromNow(-1)));
  auto never = test.root->createDocumentsItemViewModel(attachment(3, "application/pdf"));
  EXPECT_FALSE(today->isExpired);
  EXPECT_TRUE(yesterday->isExpired);
  // Joined from the first and last name that attachment() fills in; its empty third value leaves
  // no trace in the text.
  EXPECT_EQ(today->createdBy, "Ava Stone");

  // One card is bound to several documents in turn, as a table does with a reused cell, so each
  // bind has to undo what the one before it left behind.
  auto card = makeView<DocumentsItemCellView>();
  EXPECT_TRUE(card->stackExpireView()->isHidden());
  card->bind(never, nullptr);
  EXPECT_TRUE(card->stackExpireView()->isHidden());  // a fresh card without expiry
  card->bind(today, nullptr);
  EXPECT_FALSE(card->stackExpireView()->isHidden());
  EXPECT_EQ(card->expireTextView()->currentTitle(), "Expires");
  EXPECT_EQ(card->expireTextView()->backgroundColor(), Colors::expiresTextBackground());
  card->bind(yesterday, nullptr);
  EXPECT_EQ(card->expireTextView()->currentTitle(), "Expired");
  EXPECT_EQ(card->expireTextView()->currentTitleColor(), Colors::expiredTextColor());
  card->bind(never, nullptr);  // reused: the date hides, the badge is blank
  EXPECT_TRUE(card->expireDateView()->isHidden());
  // A blank badge may have no title or an empty one; both pass.
  EXPECT_EQ(card->expireTextView()->currentTitle().value_or(""), "");
  // The name proves that the last bind did take over the new document and did not merely hide the
  // expiry.
  EXPECT_EQ(card->documentNameView()->text(), "cv-3.pdf");
}

TEST_F(DocumentsTest, TheTabLoadsOnePageAndARefreshReplacesTheRows) {
  // The attachments are optional: without a list in place there would be nothing for the loop
  // below to push into.
  answer.attachments = std::vector<DocumentAttachment>{};
  for (int i = 1; i <= 5; ++i) answer.attachments->push_back(attachment(i, "application/pdf"));
  auto page = makePage();
  auto controller = makeViewController<DetailDocumentsPageViewController>(page);
  // Before the first answer the page must not claim that there are no documents.
  EXPECT_TRUE(controller->emptyView()->isHidden());
  // The test starts no search itself: making the page and loading its view has to be enough for
  // exactly one load.
  controller->loadViewIfNeeded();
  drainMainLoop();
  EXPECT_THAT(calls, ElementsAre("42 0 100"));
  EXPECT_EQ(page->searchState.get().total(), 5);
  EXPECT_EQ(page->leadingTitleTexts.get().front(), "Documents (5) - Latest");
  EXPECT_EQ(controller->sectionTitleView(0)->leadingTitleView()->text(), "Documents (5) - Latest");
  EXPECT_TRUE(controller->emptyView()->isHidden());

  // Going from five documents to three tells the outcomes apart: rows that were appended would
  // count 8, an ignored answer would leave 5, and a replacement gives 3.
  answer.attachments->resize(3);
  // Starts the load by itself, with the refresh flag that the log shows below.
  page->updateRefreshing(true);
  drainMainLoop();
  EXPECT_THAT(calls, ElementsAre("42 0 100", "42 0 100 refresh"));
  EXPECT_EQ(page->searchState.get().count(), 3);
  EXPECT_EQ(page->searchState.get().total(), 3);
  EXPECT_EQ(page->leadingTitleTexts.get().front(), "Documents (3) - Latest");
  EXPECT_EQ(controller->sectionTitleView(0)->leadingTitleView()->text(), "Documents (3) - Latest");

  // No attachments: the empty documents state, no title.
  answer.attachments.reset();
  // An answer without a list is a success with zero documents, not a failure, and it has to clear
  // the three rows shown so far.
  page->searchRefresh();
  drainMainLoop();
  EXPECT_EQ(page->searchState.get().total(), 0);
  // The title keeps its place in the list with an empty text, so front() remains valid here.
  EXPECT_EQ(page->leadingTitleTexts.get().front(), "");
  EXPECT_FALSE(controller->emptyView()->isHidden());
}

// A refresh keeps the documents on screen until its answer: meanwhile the
// list moves under a finger.
TEST_F(DocumentsTest, TheListMovesUnderAFingerWhileARefreshLoads) {
  answer.attachments = std::vector<DocumentAttachment>{};
  // Thirty rows give the list some length to move through.
  for (int i = 1; i <= 30; ++i) answer.attachments->push_back(attachment(i, "application/pdf"));
  auto page = makePage();
  auto controller = makeViewController<DetailDocumentsPageViewController>(page);
  auto window = showListPage(controller);
  settleListWindow(*window);
  ASSERT_EQ(page->searchState.get().count(), 30);

  // Set after the first load was answered, so that the refresh alone is kept waiting.
  held = std::make_shared<PassthroughSubject<DocumentsData, NetworkError>>();
  page->updateRefreshing(true);
  settleListWindow(*window);
  // Without a load under way the drag below would prove nothing about a refresh.
  ASSERT_TRUE(page->isBusy.get());
  expectListMovesUnderAFinger(*controller->tableView(), *window);
  // The value brings the documents and the finish ends the load; the busy flag is checked after
  // both.
  held->send(answer);
  held->sendFinished();
  settleListWindow(*window);
  EXPECT_FALSE(page->isBusy.get());
}

// The documents come in one load and the list asks for no page of its own.
// Eighty documents flicked to their end while a refresh is on its way:
// wherever its answer lands, the rows shown show the refreshed documents,
// each at its own row, and nothing more is loaded.
TEST_F(DocumentsTest, DocumentsFlickedToTheirEndShowARefreshWheneverItLands) {
  // Eighty documents with consecutive ids. The page starts with 1 to 80 and the refresh brings 101
  // to 180, so no old row can pass for a refreshed one.
  const auto documents = [](int first) {
    std::vector<DocumentAttachment> list;
    for (int id = first; id < first + 80; ++id) list.push_back(attachment(id, "application/pdf"));
    return list;
  };
  // Each landing gets its own clock, page and window, so that no scroll position carries over from
  // the one before.
  for (const PageLanding landing : everyPageLanding) {
    // Declared ahead of the scope that animates by it: locals go in reverse order, so the clock is
    // still there when that scope ends.
    TestScheduler clock;
    UITesting::ScopedAnimationScheduler scoped(clock);
    answer.attachments = documents(1);
    // The subject of the previous landing would otherwise catch this page's first load, and nobody
    // would ever answer it.
    held.reset();
    // Cleared so that the two entries expected at the end are those of this landing alone.
    calls.clear();
    auto page = makePage();
    auto controller = makeViewController<DetailDocumentsPageViewController>(page);
    auto window = showListPage(controller);
    UITableView& table = *controller->tableView();
    ListOnTheClock list{clock, *window, table};
    list.turns();
    ASSERT_EQ(page->searchState.get().count(), 80);
    // From here on a load waits, and the refresh stays open until the landing callback answers it.
    held = std::make_shared<PassthroughSubject<DocumentsData, NetworkError>>();
    page->searchRefresh();
    list.turns();
    ASSERT_TRUE(page->isBusy.get());
    list.expectPagesOnAfterALanding(
        landing,
        [&] {
          // The new documents are put in place at the moment of the landing, so until then the
          // page can have nothing but the old ones.
          answer.attachments = documents(101);
          held->send(answer);
          held->sendFinished();
        },
        [] { return false; },
        [&](const IndexPath& row) {
          // A row without a cell on screen, or with a cell of another kind, gives null here and
          // counts as not showing its document.
          const auto cell =
              std::dynamic_pointer_cast<DocumentsItemTableViewCell>(table.cellForRow(row));
          // Row 0 must show "cv-101.pdf" and row 79 "cv-180.pdf": the right document at the wrong
          // row fails too.
          return cell && cell->viewModel &&
                 cell->viewModel->documentName == "cv-" + std::to_string(101 + row.row) + ".pdf";
        });
    // Eighty documents fit into the one load of 100, so reaching the end must add no third entry.
    EXPECT_THAT(calls, ElementsAre("42 0 100", "42 0 100 refresh"));
    // The main loop is shared by all landings; it is reset so that work left over from this one
    // does not run in the next.
    RunLoop::main().reset();
  }
}

TEST_F(DocumentsTest, AFailedLoadShowsOneToastAndKeepsTheList) {
  // Recording has to be on before the failure, or its toast would not be counted.
  test.recordToasts();
  answer.attachments = std::vector<DocumentAttachment>{attachment(1, "image/png")};
  auto page = makePage();
  page->search();
  drainMainLoop();
  // Set once the first load has succeeded, so there is a row that the failed refresh could wrongly
  // remove.
  failure = NetworkError::serverError(500, "down");
  page->searchRefresh();
  drainMainLoop();
  EXPECT_EQ(test.toasts.size(), 1u);
  EXPECT_EQ(page->searchState.get().total(), 1);
  // A failure has to end the busy state just as an answer does.
  EXPECT_FALSE(page->isBusy.get());
}

TEST_F(DocumentsTest, TheDocumentsRowAsksForThePickerEveryTime) {
  auto page = makePage();
  std::vector<bool> published;
  CancellableSet subscriptions;
  // The publisher starts with the current state, which dropFirst() skips, so `published` holds
  // changes made by the taps and the dismissal alone.
  page->displayState.publisher()
      .dropFirst()
      .sink([&](const auto& state) { published.push_back(state.has_value()); })
      .store(subscriptions);
  page->documentActionTapped();
  // The state already has its value, and still the second tap must publish again. If equal values
  // were filtered out, the picker could not be opened a second time.
  page->documentActionTapped();  // the picker was cancelled in between
  // A dismissal clears the display state, the false at the end of the list, and leaves the
  // selected item reset as well.
  page->childViewModelDidDismiss(DismissMode::manual);
  EXPECT_THAT(published, ElementsAre(true, true, false));
  EXPECT_FALSE(page->selectedItem.get().isSelected());
  EXPECT_EQ(page->selectedItem.get().dismissMode, DismissMode::none);

  // The form takes its subtitle and record type from the page's record. The file need not exist,
  // as its check is not looked at here.
  auto form = page->createAddDocumentViewModel(URL::fileURLWithPath("/tmp/cv.pdf"));
  EXPECT_EQ(form->subtitleBar(), "Jordan Avery");
  EXPECT_EQ(form->recordType, VellomarAPI::SearchRecordType::candidate);
  EXPECT_EQ(form->presentingViewModel(), page);
  // Sets the state again, so that there is something for Cancel to clear. Cancel reaches the page
  // because the page is the form's presenting view model.
  page->documentActionTapped();
  form->titleBarLeadingButtonTapped();  // Cancel
  EXPECT_FALSE(page->displayState.get());
}

// Adds files of a chosen size on disk, since the form looks at the file itself for its verdict.
class AddDocumentTest : public DocumentsTest {
 protected:
  void SetUp() override { fs::create_directories(folder); }
  // Runs after a failed assertion too, so the files do not pile up.
  void TearDown() override { fs::remove_all(folder); }

  // Makes a file of `size` bytes in the test's folder. It is created empty first because
  // resize_file needs an existing file; growing it fills it with zeros, so even a file over the
  // limit needs no content written.
  URL file(const std::string& name, std::uintmax_t size) {
    const fs::path path = folder / name;
    std::ofstream(path).close();
    fs::resize_file(path, size);
    return URL::fileURLWithPath(path.string());
  }

  // Makes a form for the file and returns its verdict. The form must start in the checking state
  // with the file's name already shown. Should the wait end without a verdict, checking() is
  // returned and the caller's comparison fails.
  AddDocumentViewModel::CheckingState checked(const URL& url) {
    auto form = test.root->createAddDocumentViewModel("Jordan Avery", url,
                                                      VellomarAPI::SearchRecordType::candidate);
    EXPECT_EQ(form->checkingState.get(), AddDocumentViewModel::CheckingState::checking());
    EXPECT_EQ(form->fileName.get(), url.lastPathComponent());
    runMainLoopUntil([&] {
      return form->checkingState.get() != AddDocumentViewModel::CheckingState::checking();
    });
    return form->checkingState.get();
  }

  // Of this process alone: the screens' tests run in several at once.
  fs::path folder = fs::path(FileManager::defaultManager()->temporaryDirectory().path()) /
                    ("add-document-tests-" + std::to_string(getpid()));
};

TEST_F(AddDocumentTest, SizeAndTypeChecks) {
  using State = AddDocumentViewModel::CheckingState;
  // 25 × 1024 × 1024 bytes. The limit itself is still accepted and one byte more is refused.
  constexpr std::uintmax_t limit = 26'214'400;
  EXPECT_EQ(checked(file("report.pdf", limit)), State::valid());
  // The two flags of invalidate() tell what passed, the size first and the type second: here the
  // size failed and the type is fine.
  EXPECT_EQ(checked(file("big.pdf", limit + 1)), State::invalidate(false, true));
  // Ten bytes pass the size check, but the extension is compared with its case, so "PDF" is
  // refused where "pdf" is accepted.
  EXPECT_EQ(checked(file("REPORT.PDF", 10)), State::invalidate(true, false));
  // Both checks run and report; a failed size does not hide a refused type.
  EXPECT_EQ(checked(file("big.heic", limit + 1)), State::invalidate(false, false));
  EXPECT_EQ(checked(file("notes.ws", 10)), State::valid());
  for (const char* name : {"photo.jpeg", "archive.tar.gz", "README"}) {
    EXPECT_EQ(checked(file(name, 10)), State::invalidate(true, false)) << name;
  }
  // A folder or a missing file has no size to check.
  fs::create_directories(folder / "folder.pdf");
  // The type is judged by the name alone, so a folder or a missing file called .pdf passes that
  // half and fails on the size.
  EXPECT_EQ(checked(URL::fileURLWithPath((folder / "folder.pdf").string())),
            State::invalidate(false, true));
  EXPECT_EQ(checked(URL::fileURLWithPath((folder / "gone.pdf").string())),
            State::invalidate(false, true));
}

TEST_F(AddDocumentTest, ChoosingADocumentTypeFillsTheField) {
  // Left in the shared selector before the form exists. The form must react to later choices and
  // not to the value it finds there.
  test.root->selectorController()->selectedOption =
      SelectorChoice{SelectorChoice::chooseDocumentType{{"Stale"}}};
  auto form = test.root->createAddDocumentViewModel("Jordan Avery", file("cv.pdf", 10),
                                                    VellomarAPI::SearchRecordType::candidate);
  auto screen = makeViewController<AddDocumentViewController>(form);
  screen->loadViewIfNeeded();
  drainMainLoop();
  EXPECT_FALSE(form->selectedAttachmentCategory.get());  // not taken over
  // The two candidate categories in their order; the job's "Job Spec" must not be among them.
  EXPECT_THAT(form->attachmentCategories(),
              ElementsAre(AttachmentCategory{"Resume"}, AttachmentCategory{"Cover Letter"}));

  // The same kind of choice, now made while the form is listening, is taken over.
  test.root->selectorController()->selectedOption =
      SelectorChoice{SelectorChoice::chooseDocumentType{{"Cover Letter"}}};
  drainMainLoop();
  EXPECT_EQ(form->selectedAttachmentCategory.get(), AttachmentCategory{"Cover Letter"});
  EXPECT_EQ(screen->documentSelectDocumentTypeField()->text(), "Cover Letter");
  // Nothing uploads a document: Upload stays disabled.
  EXPECT_FALSE(screen->titleBar()->trailingButton()->button()->isEnabled());

  test.root->selectorController()->selectedOption = std::nullopt;  // reset: kept
  drainMainLoop();
  EXPECT_EQ(form->selectedAttachmentCategory.get(), AttachmentCategory{"Cover Letter"});

  // Another file keeps the chosen type.
  form->updateNewFileURL(file("other.doc", 10));
  // The first file was valid already: wait for the new one's check.
  EXPECT_TRUE(runMainLoopUntil([&] {
    return form->fileName.get() == "other.doc" &&
           form->checkingState.get() == AddDocumentViewModel::CheckingState::valid();
  }));
  EXPECT_EQ(form->selectedAttachmentCategory.get(), AttachmentCategory{"Cover Letter"});
}

TEST_F(AddDocumentTest, TheExpiryDateComesFromTheDatePickerOfItsRow) {
  // One selector serves all screens of the root, so the form has to tell its own date from one
  // meant for somebody else.
  const auto selector = test.root->selectorController();
  auto form = test.root->createAddDocumentViewModel("Jordan Avery", file("cv.pdf", 10),
                                                    VellomarAPI::SearchRecordType::candidate);
  auto screen = makeViewController<AddDocumentViewController>(form);
  screen->loadViewIfNeeded();
  drainMainLoop();
  EXPECT_EQ(screen->documentSelectExpiryDateField()->text(), "");

  // A date chosen in a selector another screen opened is not this form's.
  selector->choose(SelectorChoice{SelectorChoice::date{daysFromNow(3)}});
  drainMainLoop();
  EXPECT_FALSE(form->selectedExpiryDate.get());

  // Tapping the row is what makes the next date this form's own. The message is read before the
  // main loop runs again, so it has to be posted during the tap.
  screen->documentSelectExpiryDateView()->sendActions(UIControl::Event::touchUpInside());
  const auto message = selector->selectorMessage.get();
  ASSERT_TRUE(message);
  EXPECT_TRUE(std::holds_alternative<SelectorOption::chooseDate>(message->option.value));
  drainMainLoop();
  // Kept in a constant because a second daysFromNow(30) would be a slightly later instant and the
  // comparison below would fail.
  const Date expiry = daysFromNow(30);
  selector->choose(SelectorChoice{SelectorChoice::date{expiry}});
  drainMainLoop();
  EXPECT_EQ(form->selectedExpiryDate.get(), expiry);
  EXPECT_EQ(screen->documentSelectExpiryDateField()->text(),
            Formatting::shortDateTimeDateOnlyFormatter()->string(expiry));

  // Closed without a choice: the date stays, and a later date is not taken.
  screen->documentSelectExpiryDateView()->sendActions(UIControl::Event::touchUpInside());
  drainMainLoop();
  selector->cancel();
  drainMainLoop();
  // The cancel ended the form's claim, so this date, five days ahead, must not replace the one
  // thirty days ahead.
  selector->choose(SelectorChoice{SelectorChoice::date{daysFromNow(5)}});
  drainMainLoop();
  EXPECT_EQ(form->selectedExpiryDate.get(), expiry);

  // Removing the date empties the row.
  screen->documentSelectExpiryDateView()->sendActions(UIControl::Event::touchUpInside());
  drainMainLoop();
  // A date choice without a date means removal, unlike cancel(), which leaves the date alone. The
  // row was tapped again first because the cancelled selector no longer counts.
  selector->choose(SelectorChoice{SelectorChoice::date{std::nullopt}});
  drainMainLoop();
  EXPECT_FALSE(form->selectedExpiryDate.get());
  EXPECT_EQ(screen->documentSelectExpiryDateField()->text(), "");
}

TEST_F(AddDocumentTest, AnAcceptedFileThePreviewCannotDrawSaysSo) {
  struct Case {
    const char* name;
    bool previewed;
    // Plain text by default, so most cases hold bytes that do not match their extension; the
    // damaged PDF brings its own beginning of a PDF.
    const char* bytes = "Some bytes of the file";
  };
  // Of the six files the text file alone can be drawn. The order matters, since the logged errors
  // are looked up by position at the end.
  for (const Case c :
       {Case{"notes.docx", false}, Case{"sheet.xlsx", false}, Case{"bundle.zip", false},
        Case{"animation.gif", false}, Case{"notes.txt", true},
        Case{"damaged.pdf", false, "%PDF-1.4 and then nothing"}}) {
    const URL url = file(c.name, 0);
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the form opens the file.
    std::ofstream(url.path()) << c.bytes;
    auto form = test.root->createAddDocumentViewModel("Jordan Avery", url,
                                                      VellomarAPI::SearchRecordType::candidate);
    auto screen = makeViewController<AddDocumentViewController>(form);
    screen->loadViewIfNeeded();
    // Until the preview drew the file or gave up on it.
    ASSERT_TRUE(runMainLoopUntil([&] {
      // Either outcome ends the wait: the web view has content, or the label saying that there is
      // no preview has appeared.
      return screen->previewWebView()->contentKind() != WKWebView::ContentKind::none ||
             !screen->previewUnavailableLabel()->isHidden();
    })) << c.name;
    drainMainLoop();
    // Label and web view exclude each other: exactly one of them is visible for each file.
    EXPECT_EQ(screen->previewUnavailableLabel()->isHidden(), c.previewed) << c.name;
    EXPECT_EQ(screen->previewWebView()->isHidden(), !c.previewed) << c.name;
    EXPECT_EQ(screen->previewUnavailableLabel()->text(),
              Translatable::localized("add-document-preview-unavailable"));
  }
  // Each file it could not draw is logged, the PDF with the PDF reader's
  // reason.
  const auto errors = test.agent->errors();
  // Six files less the one that was drawn. Asserted, because the lines below index up to 4, the
  // damaged PDF.
  ASSERT_EQ(errors.size(), 5u);
  EXPECT_EQ(errors[0].localizedDescription, "The web view cannot show this file.");
  EXPECT_EQ(errors[4].localizedDescription,
            "The web view cannot show this file. (PDF document is damaged)");
}

// The form pushed over another screen in a phone-sized window: the panel
// of a refused file stands 150 points below the bar with its illustration
// drawn; a valid file's preview is one and a half times as high as the screen
// is wide; nothing breaks a constraint on the way.
TEST_F(AddDocumentTest, TheFormAndThePanelStandAtTheirPlaces) {
  std::vector<std::string> broken;
  // Installed before the window exists, so the first layout is watched as well. The handler holds
  // a reference to the local list and is taken out again before that list goes.
  NSLayoutConstraint::setDiagnosticsHandler([&](const std::string& m) { broken.push_back(m); });
  auto window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  // An empty controller lies at the bottom, so the form is pushed over something, as in the app.
  auto navigation = std::make_shared<NavigationController>(std::make_shared<UIViewController>());
  window->setRootViewController(navigation);
  window->makeKeyAndVisible();
  // Two turns, because work on the main loop can ask for a new layout and a layout can put new
  // work on the loop.
  auto settle = [&] {
    for (int turn = 0; turn < 2; ++turn) {
      RunLoop::main().runUntilIdle();
      window->layoutIfNeeded();
    }
  };
  // Pushes a form for the file without animation and waits for its verdict before the layout
  // settles, since the verdict decides whether the panel or the preview is shown.
  auto open = [&](const URL& url) {
    auto form = test.root->createAddDocumentViewModel("Jordan Avery", url,
                                                      VellomarAPI::SearchRecordType::candidate);
    auto screen = makeViewController<AddDocumentViewController>(form);
    navigation->pushViewController(screen, false);
    runMainLoopUntil([&] {
      return form->checkingState.get() != AddDocumentViewModel::CheckingState::checking();
    });
    settle();
    return screen;
  };

  auto refused = open(file("big.pdf", 26'214'401));
  const auto& bar = navigation->navigationBar();
  // Converted to window coordinates, like the panel below; in their own coordinates the two could
  // not be compared.
  const CGFloat barBottom = bar->convertTo(bar->bounds(), nullptr).maxY();
  const auto& panel = refused->validDocumentsView();
  EXPECT_FALSE(panel->isHidden());
  EXPECT_TRUE(refused->containerView()->isHidden());
  const CGRect place = panel->convertTo(panel->bounds(), nullptr);
  EXPECT_EQ(place.origin.y, barBottom + 150);
  EXPECT_EQ(place.origin.x, 24);
  // A margin of 24 on both sides leaves 342 of the 390 points.
  EXPECT_EQ(place.width(), 390 - 48);
  const auto illustration = subviewsOf<UIImageView>(*panel);
  ASSERT_FALSE(illustration.empty());
  EXPECT_TRUE(illustration.front()->image());
  EXPECT_GT(illustration.front()->bounds().height(), 0);
  // The picture has to take up some height, but no more than 260 points.
  EXPECT_LE(illustration.front()->bounds().height(), 260);

  // Back to the empty controller, so that the second form stands where the first one did.
  navigation->popViewController(false);
  auto valid = open(file("cv.pdf", 10));
  EXPECT_TRUE(valid->validDocumentsView()->isHidden());
  EXPECT_FALSE(valid->containerView()->isHidden());
  // 585 points, one and a half times the width of 390.
  EXPECT_EQ(valid->documentPreviewView()->bounds().height(), 390 * 1.5);

  NSLayoutConstraint::setDiagnosticsHandler(nullptr);
  EXPECT_THAT(broken, ::testing::IsEmpty());
  window.reset();
}

}  // namespace
