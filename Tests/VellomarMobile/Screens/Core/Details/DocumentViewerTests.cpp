// The full-screen document viewer: its bar, the one load of its request,
// the spinner until the web view is done, and what it does when a document
// cannot be shown here.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/Foundation/FileManager.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIWindow.h"
#include "Platform/WebKit/WKWebView.h"
#include "Tests/Support/Files/SamplePDF.h"
#include "Tests/Support/TestSupport.h"
#include "VellomarMobile/Foundation/Translatable.h"
#include "VellomarMobile/Screens/Details/Documents/DocumentViewerViewController.h"

namespace {

namespace fs = std::filesystem;
using testsupport::runMainLoopUntil;

// Each test has a visible window with a bare presenter as its root. A test writes a document with
// file, hands the request to show, and then runs the main loop until the web view is done.
class DocumentViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window->setRootViewController(presenter);
    window->makeKeyAndVisible();
  }
  // Does nothing when a test wrote no file, as a missing folder is not an error here.
  void TearDown() override { fs::remove_all(folder); }

  // The bytes are written in binary mode so that they arrive unchanged. The stream is a temporary,
  // closed at the end of its statement, so the file is complete before its request is returned.
  URLRequest file(const std::string& name, const std::string& bytes) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return URLRequest(URL::fileURLWithPath((folder / name).string()));
  }

  // Presents a viewer of the request and lays it out.
  std::shared_ptr<DocumentViewerViewController> show(const std::string& title, URLRequest request) {
    auto viewer = std::make_shared<DocumentViewerViewController>(title, std::move(request));
    // Presented without animation, then drained and laid out, so the viewer has its size and has
    // begun to load on return. The load itself is not waited for.
    presenter->present(viewer, false);
    testsupport::drainMainLoop();
    window->layoutIfNeeded();
    return viewer;
  }

  // The message shown over the document, if any.
  static std::optional<std::string> message(DocumentViewerViewController& viewer) {
    // A hidden label does not count, so a message that is in the view but not shown still gives
    // nullopt.
    for (const auto& label : UITesting::findViews<UILabel>(viewer.view())) {
      if (label.get() != nullptr && !label->isHidden() &&
          label->text() == Translatable::localized("error-network-problem")) {
        return label->text();
      }
    }
    return std::nullopt;
  }

  // The process id keeps test processes running side by side out of each other's files.
  fs::path folder = fs::path(FileManager::defaultManager()->temporaryDirectory().path()) /
                    ("document-viewer-tests-" + std::to_string(getpid()));
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<UIViewController> presenter = std::make_shared<UIViewController>();
};

TEST_F(DocumentViewerTest, ShowsItsDocumentUnderItsBarWithTheSpinnerUntilItHasFinished) {
  // Two page contents go into the PDF, which is where the page count of 2 below comes from.
  auto viewer =
      show("Daniel_Okafor_CV.pdf",
           file("cv.pdf", samplePDF({"0 0 1 rg 0 0 612 792 re f", "1 0 0 rg 0 0 612 792 re f"})));
  EXPECT_EQ(presenter->presentedViewController(), viewer.get());
  EXPECT_EQ(viewer->modalPresentationStyle(), UIModalPresentationStyle::fullScreen);
  EXPECT_FALSE(UITesting::findViewsWithText(viewer->view(), "Daniel_Okafor_CV.pdf").empty());
  // Loading: the spinner turns over the web view, which loads the request.
  EXPECT_TRUE(viewer->progressView()->isAnimating());
  // True only because show does not wait for the load. These checks have to stay before the wait.
  EXPECT_TRUE(viewer->webView()->isLoading());
  ASSERT_TRUE(viewer->webView()->url());
  EXPECT_EQ(viewer->webView()->url()->lastPathComponent(), "cv.pdf");

  ASSERT_TRUE(runMainLoopUntil([&] { return !viewer->webView()->isLoading(); }));
  EXPECT_FALSE(viewer->progressView()->isAnimating());
  EXPECT_EQ(viewer->webView()->contentKind(), WKWebView::ContentKind::pdf);
  EXPECT_EQ(viewer->webView()->pageCount(), 2);
  EXPECT_FALSE(message(*viewer));
  // The document fills the screen below the bar.
  const CGRect frame = viewer->webView()->frame();
  EXPECT_EQ(frame.minX(), 0);
  EXPECT_EQ(frame.width(), 390);
  // The window is 844 high, so the document reaches its lower edge, while a top above 0 leaves
  // room for the bar.
  EXPECT_EQ(frame.maxY(), 844);
  EXPECT_GT(frame.minY(), 0);

  // Loaded once: laid out again, it loads nothing more.
  ASSERT_TRUE(testsupport::runMainLoopUntilAtRest());
  window->layoutIfNeeded();
  EXPECT_FALSE(viewer->webView()->isLoading());

  // Done closes it.
  auto done = UITesting::findView(viewer->view(), "document-viewer-done");
  ASSERT_TRUE(done);
  UITesting::tap(*done);
  // Closing may take some turns of the loop, so the test waits for it instead of checking at once.
  ASSERT_TRUE(runMainLoopUntil([&] { return presenter->presentedViewController() == nullptr; }));
}

TEST_F(DocumentViewerTest, ADocumentItCannotShowLeavesAMessageAndStaysOpen) {
  // The first two files are written while this table is built. The third is never written, so its
  // request points to nothing.
  const struct {
    const char* name;
    URLRequest request;
  } cases[] = {
      {"a file of another kind", file("notes.docx", "PK\3\4 not shown here")},
      {"a broken PDF", file("broken.pdf", "%PDF-1.4 and then nothing")},
      {"a file that is not there",
       URLRequest(URL::fileURLWithPath((folder / "no-such-file.pdf").string()))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto viewer = show("Document", c.request);
    ASSERT_TRUE(runMainLoopUntil([&] { return !viewer->webView()->isLoading(); }));
    // A failed load has to stop the spinner as well, or it would go on turning over the message.
    EXPECT_FALSE(viewer->progressView()->isAnimating());
    EXPECT_TRUE(message(*viewer));
    EXPECT_EQ(presenter->presentedViewController(), viewer.get());
    // Each case presents a new viewer from the same presenter, so the old one must be gone before
    // the next.
    viewer->dismiss(false);
    testsupport::drainMainLoop();
    ASSERT_EQ(presenter->presentedViewController(), nullptr);
  }
}

TEST_F(DocumentViewerTest, APageHandedToTheBrowserClosesTheViewer) {
  // The web view hands a remote page of another kind to the browser and
  // tells its delegate so.
  auto viewer = show("Document", file("held.pdf", samplePDF({"0 0 1 rg 0 0 612 792 re f"})));
  // The held document finishes first, so that the closing below can only come from the failure
  // reported by hand.
  ASSERT_TRUE(runMainLoopUntil([&] { return !viewer->webView()->isLoading(); }));
  const WKNavigation navigation(*URL::fromString("https://example.com/report.json"));
  // The delegate method is called directly and no page is fetched. An interrupted load closes the
  // viewer, where the failures in the test above leave it open with a message.
  viewer->didFailProvisionalNavigation(
      *viewer->webView(), navigation,
      {WKError::Code::frameLoadInterrupted, "The page was opened in the browser."});
  ASSERT_TRUE(runMainLoopUntil([&] { return presenter->presentedViewController() == nullptr; }));
  // The test still holds the viewer after it has closed, so its views can be searched for a
  // message.
  EXPECT_FALSE(message(*viewer));
}

}  // namespace
