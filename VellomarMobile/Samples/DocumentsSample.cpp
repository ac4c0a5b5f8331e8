/*
 * Runs the document list, viewer and add-document form of a candidate on made-up data and tells
 * each step through a Report callback. makeRootViewController builds the chain: a preview root
 * gets an API facade that answers from a fixed list, then a screen with the list page goes into a
 * navigation, and that into the app's root. The files the list points to are written to the
 * temporary folder, so a selected row opens from disk. The screen reports searches and opened
 * documents, the navigation delegate reports the form, and a texts reporter watches the window.
 * The facade must be on the root before the screen is built.
 */
#include "VellomarMobile/Samples/DocumentsSample.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Foundation/Calendar.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Reactive/PublisherTransforming.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Support/Files/SamplePDF.h"
#include "VellomarMobile/Application/Shell/PreviewRoots.h"
#include "VellomarMobile/Application/Shell/RootViewController.h"
#include "VellomarMobile/Application/Shell/RootViewModel.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controllers/API/APIController.h"
#include "VellomarMobile/Controllers/DateController.h"
#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageTableView.h"
#include "VellomarMobile/Controls/UIKit/Binding.h"
#include "VellomarMobile/Controls/UIKit/EmptyViews.h"
#include "VellomarMobile/Controls/UIKit/UIViewLayout.h"
#include "VellomarMobile/Controls/UIKit/ViewController.h"
#include "VellomarMobile/Models/Candidates/DocumentsData.h"
#include "VellomarMobile/Samples/SampleDelegates.h"
#include "VellomarMobile/Screens/Details/Documents/AddDocumentViewController.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewController.h"
#include "VellomarMobile/Screens/Details/Documents/DetailDocumentsPageViewModel.h"
#include "VellomarMobile/Screens/Details/Documents/DocumentViewerViewController.h"

namespace DocumentsSample {
namespace {

using Report = DocumentsSample::Report;

// A PDF of three pages, each with a coloured band and its number in large
// letters, so that a look at the screen tells the pages apart.
std::string documentsSamplePDF() {
  // One fill colour per page, as red, green and blue from 0 to 1, ready to stand before the PDF
  // operator "rg". The loop bound and this array must keep the same length.
  const char* colours[] = {"0.16 0.42 0.85", "0.85 0.33 0.16", "0.20 0.62 0.33"};
  std::vector<std::string> pages;
  for (int page = 0; page < 3; ++page) {
    char stream[256];
    // PDF heights count upward, so the band fills y 640 to 792 and the page number, with its
    // baseline at 690, lies inside it in white; the second text at 560 falls below the band and is
    // black. The result is well under 256 characters; snprintf would cut a longer one short and
    // lose its closing operators.
    std::snprintf(stream, sizeof stream,
                  "%s rg 0 640 612 152 re f BT /F1 64 Tf 1 1 1 rg 60 690 Td (PAGE %d) Tj ET "
                  "BT /F1 28 Tf 0 0 0 rg 60 560 Td (Sample resume) Tj ET",
                  colours[page], page + 1);
    // Page 0 gives "(PAGE 1)", page 2 "(PAGE 3)". The buffer is copied into a string here, so the
    // next turn may fill it anew.
    pages.emplace_back(stream);
  }
  return samplePDF(pages);
}

// Writes the files the sample's documents point to; answers their URLs by name.
URL documentsSampleFile(const std::string& name, const Data& data) {
  const URL folder = FileManager::defaultManager()->temporaryDirectory();
  // The name is the only part of the path that varies, so two documents need different names to
  // have separate files.
  const URL file = URL::fileURLWithPath(folder.path() + "/" + name);
  data.write(file);
  return file;
}

// Builds six records that differ in file type, expiry and creator. The dates are counted from now,
// so the expiry cases stay the same on whatever day the sample runs.
std::vector<DocumentAttachment> documentsSampleAttachments(const Calendar& calendar) {
  const Date now = Date::now();
  // Negative counts go back in time. If the calendar can't work out the date, now stands in, so a
  // record always gets a date.
  const auto day = [&](int days) {
    return calendar.dateByAdding(Calendar::Component::day, days, now).value_or(now);
  };
  const CreatedBy ava{"Ava", "Stone", ""};
  const CreatedBy liam{"Liam", "Chen", ""};
  UIImage::Bitmap bitmap{.width = 240, .height = 160, .pixels = {}};
  // The pixels must exist before the loops write them by index; the last index is 159 * 240 + 239
  // = 38399, one below the size of 38400.
  bitmap.pixels.resize(240 * 160);
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < 240; ++x) {
      // A disc around x 170, y 50 with a squared radius of 600, about 24 pixels: at y 50, x 194
      // gives 576 and is inside, x 195 gives 625 and is not.
      const bool sun = (x - 170) * (x - 170) + (y - 50) * (y - 50) < 600;
      // The edge goes from y 110 at x 0 to y 81 at x 119 (119 / 4 is 29 in whole numbers), then
      // starts again at 110 from x 120, which makes two equal slopes.
      const bool hill = y > 110 - (x % 120) / 4;
      bitmap.pixels[static_cast<std::size_t>(y * 240 + x)] =
          sun ? 0xfff2b632u : (hill ? 0xff3a8c4fu : 0xff8fc3ebu);
    }
  }
  const URL pdf = documentsSampleFile("Sample_Resume.pdf", Data::fromString(documentsSamplePDF()));
  // Should the encoding fail, empty data is written in place of the image and the record still
  // gets its URL.
  const URL png = documentsSampleFile("Portfolio_Cover.png",
                                      UIImage::fromBitmap(bitmap)->pngData().value_or(Data()));
  const URL text = documentsSampleFile(
      "Interview_Notes.txt",
      Data::fromString("Interview notes\n\nStrong communicator; available from next month.\n"));
  // Only the path is made here and nothing is written to it. Records 2, 4 and 5 share it, as
  // documents whose file isn't there.
  const URL missing = URL::fileURLWithPath(
      FileManager::defaultManager()->temporaryDirectory().path() + "/not-downloaded");
  // The expiry dates cover 30 days ahead, yesterday, this very moment and none at all; the last
  // record also has a creator without a name.
  return {
      {.id = 1,
       .category = "Resume",
       .fileName = "Sample_Resume.pdf",
       .fileType = "application/pdf",
       .fileUrl = pdf.absoluteString(),
       .expiresAt = day(30),
       .createdAt = day(-3),
       .createdBy = ava},
      {.id = 2,
       .category = "Reference",
       .fileName = "Reference_Letter_From_Previous_Employer.docx",
       .fileType = "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
       .fileUrl = missing.absoluteString(),
       .expiresAt = day(-1),
       .createdAt = day(-40),
       .createdBy = liam},
      {.id = 3,
       .category = "Portfolio",
       .fileName = "Portfolio_Cover.png",
       .fileType = "image/png",
       .fileUrl = png.absoluteString(),
       .expiresAt = now,
       .createdAt = day(-10),
       .createdBy = ava},
      {.id = 4,
       .category = "Certificate",
       .fileName = "First_Aid.jpeg",
       .fileType = "image/jpeg",
       .fileUrl = missing.absoluteString(),
       .expiresAt = std::nullopt,
       .createdAt = day(-100),
       .createdBy = liam},
      {.id = 5,
       .category = "Timesheet",
       .fileName = "Timesheet_March.xlsx",
       .fileType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
       .fileUrl = missing.absoluteString(),
       .expiresAt = std::nullopt,
       .createdAt = day(-20),
       .createdBy = ava},
      {.id = 6,
       .category = "Notes",
       .fileName = "Interview_Notes.txt",
       .fileType = "text/plain",
       .fileUrl = text.absoluteString(),
       .expiresAt = std::nullopt,
       .createdAt = day(-1),
       .createdBy = CreatedBy{}},
  };
}

// The facade of the sample: the candidate's documents answer from above.
class DocumentsSampleAPI : public APIController {
 public:
  using APIController::APIController;

  // Filled by makeRootViewController before the root gets the facade, so the first fetch already
  // finds the records.
  std::vector<DocumentAttachment> attachments;

  // The candidate, offset, limit and refresh flag are all ignored: every call answers with the
  // whole list at once and then completes. The failure type is there to match the overridden
  // signature; no error is ever sent.
  AnyPublisher<DocumentsData, NetworkError> candidateDetailDocumentsPublisher(std::int64_t, int,
                                                                              int, bool) override {
    return Just(DocumentsData{.attachments = attachments}).setFailureType<NetworkError>();
  }
};

// Places the "Add Document" button above the list page and turns what the page model publishes
// into reports and an opened viewer.
class DocumentsSampleController : public ViewController {
  UI_TYPE_NAME(DocumentsSampleController)

 public:
  DocumentsSampleController(PreviewRoot root, Report report)
      : root_(std::move(root)), report_(std::move(report)) {
    // The page model keeps the closure below, so a weak pointer is captured and the model alone
    // doesn't keep the root alive; root_ does that for as long as this controller lives.
    std::weak_ptr<AnyStateController> weakRoot = root_;
    page_ = makeViewModel<DetailDocumentsPageViewModel>(
        root_, DocumentsRecord{1001, "Jordan Avery", VellomarAPI::SearchRecordType::candidate},
        [weakRoot](std::int64_t id, int offset, int limit, bool refresh) {
          // The facade is looked up at each fetch and not stored, so the one set on the root at
          // that time answers.
          auto root = weakRoot.lock();
          return root->apiController()->candidateDetailDocumentsPublisher(id, offset, limit,
                                                                          refresh);
        },
        3);
    pageController_ = makeViewController<DetailDocumentsPageViewController>(page_);
  }

  UIStatusBarStyle statusBarStyle() const override { return UIStatusBarStyle::lightContent; }

  void viewDidLoad() override {
    ViewController::viewDidLoad();
    view()->setBackgroundColor(Colors::backgroundLists());
    // The button's action holds the model weakly too, and a tap after the model is gone does
    // nothing.
    auto add = outlinedActionButton("Add Document", {4, 16, 4, 16},
                                    [weak = std::weak_ptr<DetailDocumentsPageViewModel>(page_)] {
                                      if (auto page = weak.lock()) page->addDocumentButtonTapped();
                                    });
    add->setAccessibilityIdentifier("documents-sample-add");
    // Containment follows UIKit's order: addChild first, then the child's view is placed, and
    // didMove once it is in position.
    addChild(pageController_);
    const auto& list = pageController_->view();
    // Both views must be in the hierarchy before the constraints are activated, since a constraint
    // needs a common ancestor for its two views.
    addConstrainedSubviews(*view(), {add, list});
    const auto& safe = view()->safeAreaLayoutGuide();
    NSLayoutConstraint::activate({
        add->topAnchor().constraintEqualTo(safe->topAnchor(), Sizes::spacingS),
        add->trailingAnchor().constraintEqualTo(view()->trailingAnchor(), -Sizes::spacingM),
        add->heightAnchor().constraintEqualToConstant(36),
        list->topAnchor().constraintEqualTo(add->bottomAnchor(), Sizes::spacingS),
        list->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
        list->trailingAnchor().constraintEqualTo(view()->trailingAnchor()),
        list->bottomAnchor().constraintEqualTo(view()->bottomAnchor()),
    });
    pageController_->didMove(this);
    bindReports();
  }

 private:
  // Called at the end of viewDidLoad, when the child page is in place, because a selection touches
  // the page's table and presents from this controller.
  void bindReports() {
    follow(
        page_->searchState.publisher(), *this,
        [](DocumentsSampleController& self, const DocumentsSearchState& state) {
          // Other search states pass without a report, so "documents N" is told only for a
          // finished search with results.
          if (std::holds_alternative<DocumentsSearchState::found>(state.value)) {
            self.report_("documents " + std::to_string(state.total()));
          }
        },
        nextTurn());
    // The first value is the selection as it stands when following starts, not a tap, so it is
    // dropped. Later values that clear the selection, or hold an item other than a document row,
    // open nothing.
    follow(
        page_->selectedItem.publisher().dropFirst(), *this,
        [](DocumentsSampleController& self, const DetailPageSelectedItem& selected) {
          if (!selected.isSelected()) return;
          if (auto row = std::dynamic_pointer_cast<DocumentsItemViewModel>(selected.item)) {
            self.openDocument(*row);
          }
        },
        nextTurn());
  }

  // The viewer tells when it has drawn the document.
  class Viewer : public DocumentViewerViewController {
   public:
    // The base is initialised before name_, so it is given the name while the parameter is still
    // whole; only then is the parameter moved into the member.
    Viewer(std::string name, URLRequest request, Report report)
        : DocumentViewerViewController(name, std::move(request)),
          name_(std::move(name)),
          report_(std::move(report)) {}
    // The base handles the end of loading first, so the report comes after its work is done.
    void didFinish(WKWebView& webView, const WKNavigation& navigation) override {
      DocumentViewerViewController::didFinish(webView, navigation);
      report_("finished " + name_ + " pages " + std::to_string(webView.pageCount()));
    }

   private:
    std::string name_;
    Report report_;
  };

  void openDocument(const DocumentsItemViewModel& row) {
    // A row whose address can't be parsed is left alone: no report, no viewer, and its selection
    // stays.
    const auto url = URL::fromString(row.fileUrl);
    if (!url) return;
    // Told before the viewer is presented, so "viewing" comes ahead of that document's "finished".
    report_("viewing " + row.documentName);
    // The list shows no lasting selection once the document is open.
    const auto& table = pageController_->pageTableView();
    if (auto selected = table->indexPathForSelectedRow()) table->deselectRow(*selected, false);
    present(std::make_shared<Viewer>(row.documentName, URLRequest(*url), report_), true);
  }

  // Declared first and so destroyed last: the page model and its controller are released while
  // this controller still holds the root.
  PreviewRoot root_;
  Report report_;
  std::shared_ptr<DetailDocumentsPageViewModel> page_;
  std::shared_ptr<DetailDocumentsPageViewController> pageController_;
};

// Tells the checks of the add-document forms that open.
class DocumentsSampleNavigationDelegate : public UINavigationControllerDelegate {
 public:
  explicit DocumentsSampleNavigationDelegate(Report report) : report_(std::move(report)) {}

  // Runs for each controller the navigation shows. One that isn't the form counts as "form closed"
  // only when the form was shown just before, so the sample's own first screen is not reported.
  void didShow(UINavigationController& navigation, UIViewController& shown, bool) override {
    auto* form = dynamic_cast<AddDocumentViewController*>(&shown);
    if (!form) {
      if (formShown_) report_("form closed");
      formShown_ = false;
      return;
    }
    formShown_ = true;
    // Drops the subscriptions to an earlier form, so that its model can't report alongside the new
    // one.
    subscriptions_.clear();
    const auto model = form->viewModel;
    // The subscriptions outlive the form, as they are cleared only when the next one shows. With a
    // weak pointer the sink doesn't hold on to the model of a closed form.
    std::weak_ptr<AddDocumentViewModel> weak = model;
    Report report = report_;
    model->checkingState.publisher()
        .receive(AnyScheduler::main())
        .sink([weak, report](const AddDocumentViewModel::CheckingState& state) {
          auto model = weak.lock();
          // A check still under way is skipped, so a report carries a verdict and not a passing
          // state.
          if (!model || state.kind == AddDocumentViewModel::CheckingState::Kind::checking) return;
          std::string verdict = "valid";
          if (state.kind == AddDocumentViewModel::CheckingState::Kind::invalidate) {
            // With a bad size and a bad type the verdict is "both"; with a bad size alone,
            // "too-large". What remains is an invalid file of valid size, hence "wrong-type".
            verdict = !state.validSize && !state.validType ? "both"
                      : !state.validSize                   ? "too-large"
                                                           : "wrong-type";
          }
          report("form " + model->fileName.get() + " " + verdict);
        })
        .store(subscriptions_);
    // Before a type is chosen the value is empty and nothing is told.
    model->selectedAttachmentCategory.publisher()
        .receive(AnyScheduler::main())
        .sink([report](const std::optional<AttachmentCategory>& category) {
          if (category) report("type " + category->category);
        })
        .store(subscriptions_);
    (void)navigation;
  }

 private:
  Report report_;
  // True while the form is the controller shown last.
  bool formShown_ = false;
  CancellableSet subscriptions_;
};

class DocumentsSampleNavigation : public NavigationController {
  UI_TYPE_NAME(DocumentsSampleNavigation)

 public:
  using NavigationController::NavigationController;
  // UIKit's navigation controllers don't own their delegate, so this field keeps it alive as long
  // as the navigation.
  std::shared_ptr<DocumentsSampleNavigationDelegate> navigationDelegate;
};

// The app's root with the sample's navigation as its screen, so that the
// form's document-type sheet shows as it does in the app.
class DocumentsSampleRoot : public RootViewController {
  UI_TYPE_NAME(DocumentsSampleRoot)

 public:
  DocumentsSampleRoot(const PreviewRoot& root, std::shared_ptr<UIViewController> screen)
      : RootViewController(root->createRootViewModel(), root),
        root_(root),
        screen_(std::move(screen)) {}

  // Set after construction, because the reporter's closure needs a weak pointer to the finished
  // root controller.
  std::unique_ptr<SampleDelegates::SettledTextsReporter> texts;

 protected:
  // The state is ignored: whichever one the root is in, the same navigation is its screen.
  std::shared_ptr<UIViewController> makeScreen(const RootState&) override { return screen_; }

 private:
  PreviewRoot root_;
  std::shared_ptr<UIViewController> screen_;
};

}  // namespace

std::shared_ptr<UIViewController> makeRootViewController(Report report) {
  auto root = makePreviewRoot();
  // The root is about to be handed this facade, so the facade takes an unowned reference to it and
  // not a shared one, which would tie the two in a cycle.
  auto api = std::make_shared<DocumentsSampleAPI>(root->unowned());
  api->attachments = documentsSampleAttachments(root->dateController()->calendar);
  CurrentUser me;
  me.user.id = 1;
  me.user.firstName = "Ava";
  me.user.lastName = "Stone";
  me.candidateAttachmentCategories = {{"Resume"}, {"Cover Letter"}, {"Reference"}};
  // The user is set before the facade goes to the root, so whatever is built from the root
  // afterwards finds Ava Stone and the three categories in place.
  api->currentUser = me;
  root->setAPIController(api);
  auto screen = std::make_shared<DocumentsSampleController>(root, report);
  auto navigation = std::make_shared<DocumentsSampleNavigation>(screen);
  navigation->navigationDelegate = std::make_shared<DocumentsSampleNavigationDelegate>(report);
  navigation->setDelegate(navigation->navigationDelegate);
  auto top = std::make_shared<DocumentsSampleRoot>(root, navigation);
  // Everything the window shows, the sheets and the viewer included.
  std::weak_ptr<DocumentsSampleRoot> weak = top;
  // The root controller owns the reporter and the reporter owns this closure, so a strong pointer
  // here would keep all of them alive for good.
  top->texts = std::make_unique<SampleDelegates::SettledTextsReporter>(
      [weak]() -> UIView* {
        auto self = weak.lock();
        // The loaded check comes first because in UIKit asking for the view would load it. Until
        // the view is loaded and in a window, the answer is null.
        return self && self->isViewLoaded() ? self->view()->window() : nullptr;
      },
      report);
  return top;
}

std::string registerClasses() {
  // The function itself is passed, not its result, so no file is written and no controller built
  // until it is called.
  return SampleDelegates::registerSample("documents", makeRootViewController);
}

}  // namespace DocumentsSample
