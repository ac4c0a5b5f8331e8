// The web view: HTML drawn without scripts, links handed out, PDF documents
// drawn page by page, images, refusals and pages for the browser.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <latch>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

#include "Platform/Foundation/FileManager.h"
#include "Platform/Net/URLSession.h"
#include "Platform/Services/URLOpener.h"
#include "Platform/UI/Text/ParagraphsLayout.h"
#include "Platform/UI/UIApplication.h"
#include "Platform/UI/UIWindow.h"
#include "Platform/WebKit/PDFDocument.h"
#include "Platform/WebKit/WKWebView.h"
#include "Tests/Platform/Net/Support/LoopbackServer.h"
#include "Tests/Support/Files/SamplePDF.h"
#include "Tests/Support/TestSupport.h"

namespace {

using ::testing::ElementsAre;
using testsupport::drainMainLoop;
using testsupport::runMainLoopUntil;

// Writes down the delegate calls, and answers link decisions as told.
class RecordingNavigationDelegate : public WKNavigationDelegate {
 public:
  std::vector<std::string> calls;
  std::vector<WKNavigationAction> actions;
  std::optional<WKError> error;
  WKNavigationActionPolicy linkPolicy = WKNavigationActionPolicy::allow;
  WKNavigationActionPolicy loadPolicy = WKNavigationActionPolicy::allow;

  void decidePolicyFor(WKWebView&, const WKNavigationAction& action,
                       DecisionHandler decisionHandler) override {
    actions.push_back(action);
    calls.push_back(action.navigationType == WKNavigationType::linkActivated ? "decide link"
                                                                             : "decide");
    decisionHandler(action.navigationType == WKNavigationType::linkActivated ? linkPolicy
                                                                             : loadPolicy);
  }
  void didStartProvisionalNavigation(WKWebView&, const WKNavigation&) override {
    calls.push_back("start");
  }
  void didFailProvisionalNavigation(WKWebView&, const WKNavigation&, const WKError& e) override {
    calls.push_back("fail provisional");
    error = e;
  }
  void didCommit(WKWebView&, const WKNavigation&) override { calls.push_back("commit"); }
  void didFinish(WKWebView&, const WKNavigation&) override { calls.push_back("finish"); }
  void didFail(WKWebView&, const WKNavigation&, const WKError& e) override {
    calls.push_back("fail");
    error = e;
  }

  bool ended() const {
    return !calls.empty() && (calls.back() == "finish" || calls.back() == "fail provisional" ||
                              calls.back() == "fail");
  }
};

// A PDF of pages filled with the given colours (r, g, b from 0 to 1).
std::string colouredPagesPDF(const std::vector<std::array<double, 3>>& colours) {
  std::vector<std::string> pages;
  for (const auto& colour : colours) {
    char stream[64];
    std::snprintf(stream, sizeof stream, "%.2f %.2f %.2f rg 0 0 612 792 re f", colour[0], colour[1],
                  colour[2]);
    pages.emplace_back(stream);
  }
  return samplePDF(pages);
}

class WebViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UIApplication::shared()->setURLOpener(opener);
    window->makeKeyAndVisible();
    window->addSubview(webView);
    webView->setNavigationDelegate(delegate);
  }
  void TearDown() override {
    UIApplication::shared()->setURLOpener(nullptr);
    std::filesystem::remove_all(folder);
  }

  URL writeFile(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return URL::fileURLWithPath(path);
  }

  // The web view made anew to load over a session that trusts the tests'
  // server, its delegate kept.
  LoopbackServer& useLoopbackServer() {
    LoopbackServer& server = LoopbackServer::shared();
    WKWebViewConfiguration configuration;
    configuration.session = std::make_shared<URLSession>(
        server.trusting(URLSessionConfiguration::defaultConfiguration()));
    webView = std::make_shared<WKWebView>(CGRect{0, 0, 390, 600}, configuration);
    window->addSubview(webView);
    webView->setNavigationDelegate(delegate);
    return server;
  }

  bool loadAndWait(const URLRequest& request) {
    webView->load(request);
    return runMainLoopUntil([this] { return delegate->ended(); });
  }

  // The process's own: test programs run side by side (CTest's jobs, two
  // checkouts' runs) would otherwise write and remove each other's files.
  std::string folder = FileManager::defaultManager()->temporaryDirectory().path() +
                       "/webview-tests-" + std::to_string(getpid());
  std::shared_ptr<RecordingURLOpener> opener = std::make_shared<RecordingURLOpener>();
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<WKWebView> webView = std::make_shared<WKWebView>(CGRect{0, 0, 390, 600});
  std::shared_ptr<RecordingNavigationDelegate> delegate =
      std::make_shared<RecordingNavigationDelegate>();
};

TEST_F(WebViewTest, HTMLIsDrawnByTheRendererAndNoScriptRuns) {
  WKWebViewConfiguration configuration;
  std::string rendered;
  configuration.htmlRenderer = [&rendered](const std::string& html) {
    rendered = html;
    return WKWebViewConfiguration::RenderedHTML{NSAttributedString("Summary text"), 0};
  };
  webView = std::make_shared<WKWebView>(CGRect{0, 0, 390, 600}, configuration);
  window->addSubview(webView);
  webView->setNavigationDelegate(delegate);

  webView->loadHTMLString("<p>Summary text</p><script>document.title='x'</script>");
  EXPECT_TRUE(webView->isLoading());
  ASSERT_TRUE(runMainLoopUntil([this] { return delegate->ended(); }));
  EXPECT_THAT(delegate->calls, ElementsAre("start", "commit", "finish"));
  EXPECT_EQ(rendered, "<p>Summary text</p><script>document.title='x'</script>");
  EXPECT_EQ(webView->renderedText().string(), "Summary text");
  EXPECT_EQ(webView->contentKind(), WKWebView::ContentKind::html);
  EXPECT_FALSE(webView->isLoading());
  // One line of text and no body margin.
  EXPECT_GT(webView->contentHeight(), 10);
  EXPECT_LT(webView->contentHeight(), 40);
}

TEST_F(WebViewTest, WithoutARendererOnlyTheTextShows) {
  webView->loadHTMLString(
      "<html><head><style>body{color:red}</style><script>alert(1)</script></head>"
      "<body>Hello <b>there</b><!-- note --></body></html>");
  ASSERT_TRUE(runMainLoopUntil([this] { return delegate->ended(); }));
  EXPECT_EQ(webView->renderedText().string(), "Hello there");
  // The page reads as its text, as a person with a screen reader hears it.
  const auto& pages = webView->scrollView()->subviews();
  ASSERT_FALSE(pages.empty());
  EXPECT_EQ(pages.back()->accessibilityLabel(), "Hello there");
}

TEST_F(WebViewTest, TappedLinksAreOfferedToTheDelegateThenToTheBrowser) {
  WKWebViewConfiguration configuration;
  configuration.htmlRenderer = [](const std::string&) {
    NSMutableAttributedString text("Open the page");
    text.addAttribute(NSAttributedString::Key::link, *URL::fromString("https://example.com/job"),
                      NSRange{0, 4});
    text.addAttribute(NSAttributedString::Key::link, std::string("javascript:alert(1)"),
                      NSRange{5, 3});
    return WKWebViewConfiguration::RenderedHTML{text, 0};
  };
  webView = std::make_shared<WKWebView>(CGRect{0, 0, 390, 600}, configuration);
  window->addSubview(webView);
  webView->setNavigationDelegate(delegate);
  webView->loadHTMLString("<a>Open</a> the page");
  ASSERT_TRUE(runMainLoopUntil([this] { return delegate->ended(); }));
  window->layoutIfNeeded();

  EXPECT_FALSE(webView->activateLink({380, 500}));  // no text there
  delegate->linkPolicy = WKNavigationActionPolicy::cancel;
  EXPECT_TRUE(webView->activateLink({8, 8}));
  drainMainLoop();
  EXPECT_TRUE(opener->openedURLs().empty());

  delegate->linkPolicy = WKNavigationActionPolicy::allow;
  EXPECT_TRUE(webView->activateLink({8, 8}));
  EXPECT_TRUE(webView->activateLink({60, 8}));  // "the": a script address
  drainMainLoop();
  EXPECT_THAT(opener->openedURLs(), ElementsAre(*URL::fromString("https://example.com/job")));
  ASSERT_EQ(delegate->actions.size(), 3u);
  EXPECT_EQ(delegate->actions[0].navigationType, WKNavigationType::linkActivated);
}

TEST_F(WebViewTest, APDFIsDrawnPageByPageAsItComesIntoView) {
  const URL file = writeFile(
      "pages.pdf",
      colouredPagesPDF({{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}}));
  ASSERT_TRUE(loadAndWait(URLRequest(file)));
  EXPECT_THAT(delegate->calls, ElementsAre("decide", "start", "commit", "finish"));
  EXPECT_EQ(webView->contentKind(), WKWebView::ContentKind::pdf);
  EXPECT_EQ(webView->pageCount(), 6);
  // Each page 374 wide (8 each side) keeps the Letter shape; 8 between.
  const CGFloat pageHeight = 374.0 * 792 / 612;
  EXPECT_NEAR(webView->contentHeight(), 6 * pageHeight + 7 * 8, 0.5);

  // The first screen and one ahead are drawn; the last pages are not yet.
  ASSERT_TRUE(runMainLoopUntil([this] { return webView->drawnPageCount() >= 2; }));
  drainMainLoop();
  EXPECT_LT(webView->drawnPageCount(), 6);

  webView->scrollView()->setContentOffset({0, webView->scrollView()->maximumContentOffset().y});
  ASSERT_TRUE(runMainLoopUntil([this] {
    window->layoutIfNeeded();
    return webView->drawnPageCount() >= 3;
  }));

  // The pages show their own colours: the third page of the three is green.
  auto document = PDFDocument::fromData(Data::fromString(colouredPagesPDF({{0, 1, 0}})));
  ASSERT_TRUE(document);
  const UIImage::Bitmap page = document->render(0, 0.25);
  EXPECT_EQ(page.width, 153);
  const auto image = UIImage::fromBitmap(page);
  EXPECT_EQ(image->pixel(10, 10), (UIImage::RGBA{0, 255, 0, 255}));
}

// A page too large to draw at the scale asked for is drawn whole at a scale
// that fits cairo's limits, so it neither ends the work queue nor comes out
// blank.
TEST(PDFDocumentTest, PagesTooLargeForTheScaleAreDrawnWholeSmaller) {
  struct Case {
    double width, height, scale;
    int expectedWidth, expectedHeight;
  };
  const Case cases[] = {
      // About 44 times as tall as wide, at a phone's scale: the height fits.
      {612, 100000, 2, 201, 32767},
      // As wide.
      {100000, 612, 2, 32767, 201},
      // Each side fits, the area not: 16 megapixels.
      {14400, 14400, 1, 4096, 4096},
      // Small pages keep the scale asked for.
      {612, 792, 2, 1224, 1584},
  };
  for (const Case& shape : cases) {
    SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height);
    auto document = PDFDocument::fromData(Data::fromString(
        samplePDF({"0 1 0 rg 0 0 100000 100000 re f"}, shape.width, shape.height)));
    ASSERT_TRUE(document);
    const UIImage::Bitmap page = document->render(0, shape.scale);
    EXPECT_EQ(page.width, shape.expectedWidth);
    EXPECT_EQ(page.height, shape.expectedHeight);
    ASSERT_EQ(page.pixels.size(), static_cast<std::size_t>(page.width) * page.height);
    // Drawn, not left white: the page is green next to its far corner (the
    // last pixel may be only partly covered).
    const auto image = UIImage::fromBitmap(page);
    EXPECT_EQ(image->pixel(page.width - 2, page.height - 2), (UIImage::RGBA{0, 255, 0, 255}));
  }
}

TEST_F(WebViewTest, ADoubleTapZoomsADocumentAndBack) {
  const URL file = writeFile("one.pdf", colouredPagesPDF({{1, 1, 1}}));
  ASSERT_TRUE(loadAndWait(URLRequest(file)));
  const CGFloat height = webView->contentHeight();
  EXPECT_EQ(webView->scrollView()->maximumZoomScale(), 4);
  webView->scrollView()->setZoomScale(2);
  EXPECT_NEAR(webView->contentHeight(), 2 * height, 0.5);
  webView->scrollView()->setZoomScale(1);
  EXPECT_NEAR(webView->contentHeight(), height, 0.5);
}

TEST_F(WebViewTest, ImagesShowAtTheWidthOfTheView) {
  UIImage::Bitmap bitmap{
      .width = 20, .height = 10, .pixels = std::vector<std::uint32_t>(200, 0xff336699)};
  const auto png = UIImage::fromBitmap(bitmap)->pngData();
  ASSERT_TRUE(png);
  const URL file = writeFile("photo.png", png->stringValue());
  ASSERT_TRUE(loadAndWait(URLRequest(file)));
  EXPECT_EQ(webView->contentKind(), WKWebView::ContentKind::image);
  EXPECT_NEAR(webView->contentHeight(), 195, 0.5);
}

TEST_F(WebViewTest, RefusedAndFailedLoads) {
  struct Case {
    std::string url;
    WKError::Code code;
    std::string description = "";
  };
  const std::vector<Case> cases = {
      {"javascript:alert(1)", WKError::Code::unsupportedURL},
      {"ftp://example.com/file.pdf", WKError::Code::unsupportedURL},
      {"file:///nonexistent/folder/file.pdf", WKError::Code::fileNotReadable},
      {writeFile("notes.docx", "PK\3\4 not shown here").absoluteString(),
       WKError::Code::cannotShowContent, "The web view cannot show this file."},
      // A PDF that cannot be read says the PDF reader's reason.
      {writeFile("broken.pdf", "%PDF-1.4 and then nothing").absoluteString(),
       WKError::Code::cannotShowContent,
       "The web view cannot show this file. (PDF document is damaged)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    delegate->calls.clear();
    ASSERT_TRUE(loadAndWait(URLRequest(*URL::fromString(c.url))));
    EXPECT_THAT(delegate->calls, ElementsAre("decide", "start", "fail provisional"));
    ASSERT_TRUE(delegate->error);
    EXPECT_EQ(delegate->error->code, c.code);
    if (!c.description.empty()) EXPECT_EQ(delegate->error->description, c.description);
    EXPECT_FALSE(webView->isLoading());
  }
  EXPECT_TRUE(opener->openedURLs().empty());
}

TEST_F(WebViewTest, ACancelledNavigationLoadsNothing) {
  delegate->loadPolicy = WKNavigationActionPolicy::cancel;
  webView->load(URLRequest(writeFile("a.pdf", colouredPagesPDF({{1, 0, 0}}))));
  ASSERT_TRUE(testsupport::runMainLoopUntilAtRest());
  EXPECT_THAT(delegate->calls, ElementsAre("decide"));
  EXPECT_FALSE(webView->isLoading());
  EXPECT_EQ(webView->contentKind(), WKWebView::ContentKind::none);
}

// Writes down each delegate call with the last part of its page's URL.
class NavigationLog : public WKNavigationDelegate {
 public:
  std::vector<std::string> calls;
  // Kept, not answered, while set: the delegate decides later.
  bool holdDecisions = false;
  std::vector<DecisionHandler> held;
  // Runs inside the start of a navigation.
  std::function<void()> onStart;

  void decidePolicyFor(WKWebView&, const WKNavigationAction& action,
                       DecisionHandler decisionHandler) override {
    note("decide", action.request.url);
    if (holdDecisions) {
      held.push_back(std::move(decisionHandler));
    } else {
      decisionHandler(WKNavigationActionPolicy::allow);
    }
  }
  void didStartProvisionalNavigation(WKWebView&, const WKNavigation& navigation) override {
    note("start", navigation.url());
    if (auto start = std::exchange(onStart, nullptr)) start();
  }
  void didFailProvisionalNavigation(WKWebView&, const WKNavigation& navigation,
                                    const WKError&) override {
    note("fail provisional", navigation.url());
  }
  void didCommit(WKWebView&, const WKNavigation& navigation) override {
    note("commit", navigation.url());
  }
  void didFinish(WKWebView&, const WKNavigation& navigation) override {
    note("finish", navigation.url());
  }
  void didFail(WKWebView&, const WKNavigation& navigation, const WKError&) override {
    note("fail", navigation.url());
  }

  bool has(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }

 private:
  void note(const char* call, const std::optional<URL>& url) {
    calls.push_back(std::string(call) + " " + (url ? url->lastPathComponent() : "(none)"));
  }
};

// Takes a load one stage on: waits until the work under way off the main
// thread has handed its result to the main queue, then turns the main loop
// once. False when that turn had nothing to do.
bool nextStage() {
  const auto giveUp = DispatchTime::now() + SchedulerStride::seconds(10);
  while (OutstandingWork::count() != 0 && DispatchTime::now() < giveUp) std::this_thread::yield();
  return RunLoop::main().runOneTurn();
}

// A newer load overtakes an older one at each of the older one's stages (on
// the main queue, on the work queue, in the network): from then on nothing
// of the older load reaches the delegate or the screen, and the newer one
// runs its whole course.
TEST_F(WebViewTest, ALoadOvertakenAtAnyStageTellsNothingMoreAndShowsNothing) {
  LoopbackServer& server = LoopbackServer::shared();
  WKWebViewConfiguration configuration;
  configuration.session = std::make_shared<URLSession>(
      server.trusting(URLSessionConfiguration::defaultConfiguration()));
  const URL newer = writeFile("newer.html", "<p>The newer page</p>");
  struct Case {
    const char* name;
    std::function<void(WKWebView&)> load;
    const char* page;  // the last part of the older load's URL
  };
  const Case cases[] = {
      {"an HTML file",
       [url = writeFile("older.html", "<p>The older page</p>")](WKWebView& view) {
         view.load(URLRequest(url));
       },
       "older.html"},
      {"a PDF file",
       [url = writeFile("older.pdf", colouredPagesPDF({{1, 0, 0}}))](WKWebView& view) {
         view.load(URLRequest(url));
       },
       "older.pdf"},
      {"a page from the network",
       [url = server.url("/status?code=200")](WKWebView& view) { view.load(URLRequest(url)); },
       "status"},
      {"an HTML text",
       [url = *URL::fromString("https://example.com/older")](WKWebView& view) {
         view.loadHTMLString("<p>The older page</p>", url);
       },
       "older"},
  };
  for (const Case& c : cases) {
    // The stages an older load goes through alone.
    int stages = 0;
    {
      auto alone = std::make_shared<WKWebView>(CGRect{0, 0, 390, 600}, configuration);
      auto log = std::make_shared<NavigationLog>();
      window->addSubview(alone);
      alone->setNavigationDelegate(log);
      c.load(*alone);
      while (!log->has(std::string("finish ") + c.page) && stages < 100 && nextStage()) ++stages;
      ASSERT_TRUE(log->has(std::string("finish ") + c.page)) << c.name;
      alone->removeFromSuperview();
    }
    for (int overtakenAfter = 0; overtakenAfter < stages; ++overtakenAfter) {
      SCOPED_TRACE(testing::Message() << c.name << ", overtaken after " << overtakenAfter << " of "
                                      << stages << " stages");
      auto view = std::make_shared<WKWebView>(CGRect{0, 0, 390, 600}, configuration);
      auto log = std::make_shared<NavigationLog>();
      window->addSubview(view);
      view->setNavigationDelegate(log);
      c.load(*view);
      for (int stage = 0; stage < overtakenAfter; ++stage) nextStage();
      const std::size_t before = log->calls.size();
      view->load(URLRequest(newer));
      ASSERT_TRUE(runMainLoopUntil([&] { return log->has("finish newer.html"); }));
      ASSERT_TRUE(testsupport::runMainLoopUntilAtRest());
      EXPECT_THAT(std::vector<std::string>(log->calls.begin() + before, log->calls.end()),
                  ElementsAre("decide newer.html", "start newer.html", "commit newer.html",
                              "finish newer.html"));
      EXPECT_EQ(view->contentKind(), WKWebView::ContentKind::html);
      EXPECT_EQ(view->renderedText().string(), "The newer page");
      EXPECT_FALSE(view->isLoading());
      view->removeFromSuperview();
    }
  }
}

// Loads overtaken inside the delegate: while their decision waits, and as
// they start.
TEST_F(WebViewTest, ALoadOvertakenWhileItsDelegateDecidesOrAsItStartsGoesNoFurther) {
  const URL older = writeFile("older.html", "<p>The older page</p>");
  const URL newer = writeFile("newer.html", "<p>The newer page</p>");
  auto log = std::make_shared<NavigationLog>();
  webView->setNavigationDelegate(log);

  // Allowed only once the newer load has finished.
  log->holdDecisions = true;
  webView->load(URLRequest(older));
  ASSERT_TRUE(runMainLoopUntil([&] { return log->held.size() == 1; }));
  log->holdDecisions = false;
  webView->load(URLRequest(newer));
  ASSERT_TRUE(runMainLoopUntil([&] { return log->has("finish newer.html"); }));
  log->held.front()(WKNavigationActionPolicy::allow);
  ASSERT_TRUE(testsupport::runMainLoopUntilAtRest());
  EXPECT_THAT(log->calls, ElementsAre("decide older.html", "decide newer.html", "start newer.html",
                                      "commit newer.html", "finish newer.html"));
  EXPECT_EQ(webView->renderedText().string(), "The newer page");
  EXPECT_FALSE(webView->isLoading());

  // Overtaken by a load its own start makes: it fetches nothing.
  log->calls.clear();
  log->onStart = [&] { webView->load(URLRequest(newer)); };
  webView->load(URLRequest(older));
  ASSERT_TRUE(runMainLoopUntil([&] { return log->has("finish newer.html"); }));
  ASSERT_TRUE(testsupport::runMainLoopUntilAtRest());
  EXPECT_THAT(log->calls,
              ElementsAre("decide older.html", "start older.html", "decide newer.html",
                          "start newer.html", "commit newer.html", "finish newer.html"));
  EXPECT_EQ(webView->renderedText().string(), "The newer page");
}

// A load from the network overtaken by a load its own start makes sends no
// request: once everything under way has come back, a request made after
// it reaches the server, and the overtaken one's never did.
TEST_F(WebViewTest, ANetworkLoadOvertakenAsItStartsSendsNoRequest) {
  LoopbackServer& server = useLoopbackServer();
  auto log = std::make_shared<NavigationLog>();
  webView->setNavigationDelegate(log);
  // The server is the test program's: its paths name this run.
  const std::string run = std::to_string(getpid());
  const std::string older = "/status?code=200&overtaken-" + run;
  const std::string after = "/status?code=200&after-" + run;

  log->onStart = [&] {
    webView->load(URLRequest(writeFile("newer.html", "<p>The newer page</p>")));
  };
  webView->load(URLRequest(server.url(older)));
  ASSERT_TRUE(runMainLoopUntil([&] { return log->has("finish newer.html"); }));
  ASSERT_TRUE(testsupport::runMainLoopUntilAtRest());
  EXPECT_EQ(webView->renderedText().string(), "The newer page");

  // The server writes requests down in the order they come.
  log->calls.clear();
  webView->load(URLRequest(server.url(after)));
  ASSERT_TRUE(runMainLoopUntil([&] { return log->has("finish status"); }));
  ASSERT_TRUE(server.waitForRequests(after, 1));
  EXPECT_TRUE(server.requests(older).empty());
}

TEST_F(WebViewTest, RemotePagesOfOtherKindsGoToTheBrowser) {
  LoopbackServer& server = useLoopbackServer();

  // Plain text shows; the token went along over https.
  URLRequest text(server.url("/status?code=200"));
  text.setValue("Bearer secret", "Authorization");
  ASSERT_TRUE(loadAndWait(text));
  EXPECT_EQ(delegate->calls.back(), "finish");
  EXPECT_EQ(webView->renderedText().string(), "status 200");
  const auto seen = server.requests("/status");
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().headers.value("authorization", ""), "Bearer secret");

  // JSON is for the browser.
  delegate->calls.clear();
  const URL echo = server.url("/echo");
  ASSERT_TRUE(loadAndWait(URLRequest(echo)));
  EXPECT_EQ(delegate->calls.back(), "fail provisional");
  EXPECT_EQ(delegate->error->code, WKError::Code::frameLoadInterrupted);
  drainMainLoop();
  EXPECT_THAT(opener->openedURLs(), ElementsAre(echo));
  // What showed before stays.
  EXPECT_EQ(webView->renderedText().string(), "status 200");
}

// A page of `count` paragraphs, each a bold and an italic run; the last
// paragraph's first run links to `link`.
NSAttributedString styledParagraphs(int count, const URL& link) {
  NSMutableAttributedString text;
  const UIFont bold = UIFont::boldSystemFont(16);
  const UIFont italic = UIFont::italicSystemFont(16);
  for (int i = 0; i < count; ++i) {
    if (i > 0) text.append(NSAttributedString("\n"));
    const std::int64_t start = text.length();
    text.append(NSAttributedString("Led a migration ", {{NSAttributedString::Key::font, bold}}));
    text.append(NSAttributedString("twice.", {{NSAttributedString::Key::font, italic}}));
    if (i == count - 1) {
      text.addAttribute(NSAttributedString::Key::link, link, NSRange{start, 16});
    }
  }
  return text;
}

// Writes down the heights the page comes to after it finished.
class HeightRecordingDelegate : public RecordingNavigationDelegate {
 public:
  std::vector<CGFloat> heights;
  void contentHeightDidChange(WKWebView&, CGFloat height) override { heights.push_back(height); }
};

// Shows `page` as the web view's rendered HTML, laid out on `work`, and
// waits until it finished.
std::shared_ptr<HeightRecordingDelegate> showRendered(std::shared_ptr<WKWebView>& webView,
                                                      UIWindow& window,
                                                      const NSAttributedString& page,
                                                      const DispatchQueue& work) {
  WKWebViewConfiguration configuration;
  configuration.workQueue = work;
  configuration.htmlRenderer = [page](const std::string&) {
    return WKWebViewConfiguration::RenderedHTML{page, 8};
  };
  webView = std::make_shared<WKWebView>(CGRect{0, 0, 390, 600}, configuration);
  window.addSubview(webView);
  const auto heights = std::make_shared<HeightRecordingDelegate>();
  webView->setNavigationDelegate(heights);
  webView->loadHTMLString("<p>…</p>");
  EXPECT_TRUE(runMainLoopUntil([&] { return heights->ended(); }));
  return heights;
}

// Narrows the web view to `width` with its work queue held: the page is laid
// out again there, so the main thread goes on and the page keeps its height
// until the new layout arrives.
void expectNarrowedOnTheWorkQueue(WKWebView& webView, HeightRecordingDelegate& heights,
                                  const DispatchQueue& work, const NSAttributedString& page,
                                  CGFloat width) {
  const CGFloat before = webView.contentHeight();
  std::latch held(1);
  work.async([&held] { held.wait(); });
  webView.setFrame({0, 0, width, 600});
  webView.layoutIfNeeded();
  drainMainLoop();
  EXPECT_DOUBLE_EQ(webView.contentHeight(), before);
  EXPECT_TRUE(heights.heights.empty());
  held.count_down();
  ASSERT_TRUE(runMainLoopUntil([&] { return !heights.heights.empty(); }));
  TextLayout::Style style;
  style.font = UIFont::systemFont(16);
  style.lineBreakMode = NSLineBreakMode::byWordWrapping;
  style.width = width - 16;
  EXPECT_DOUBLE_EQ(heights.heights.back(), ParagraphsLayout(page, style).size().height + 16);
  EXPECT_DOUBLE_EQ(webView.contentHeight(), heights.heights.back());
  EXPECT_GT(webView.contentHeight(), before);
}

TEST_F(WebViewTest, ALongStyledPageIsLaidOutOnTheWorkQueueAndItsLinksStillAnswer) {
  const URL link = *URL::fromString("https://example.com/last");
  const NSAttributedString page = styledParagraphs(600, link);
  const DispatchQueue work("long page work");
  const auto heights = showRendered(webView, *window, page, work);
  EXPECT_THAT(heights->calls, ElementsAre("start", "commit", "finish"));
  // Every paragraph is there, each wrapped on its own, at the view's width.
  TextLayout::Style style;
  style.font = UIFont::systemFont(16);
  style.lineBreakMode = NSLineBreakMode::byWordWrapping;
  style.width = 390 - 16;
  EXPECT_DOUBLE_EQ(webView->contentHeight(), ParagraphsLayout(page, style).size().height + 16);
  EXPECT_GT(webView->contentHeight(), 600 * 15);

  // A tap on the last paragraph's link, at the page's foot, follows it.
  webView->scrollView()->setContentOffset({0, webView->contentHeight() - 600});
  const CGFloat lastLine = webView->contentHeight() - 8 - 9;
  EXPECT_TRUE(webView->activateLink({20, lastLine - webView->scrollView()->contentOffset().y}));
  drainMainLoop();
  EXPECT_THAT(opener->openedURLs(), ElementsAre(link));

  expectNarrowedOnTheWorkQueue(*webView, *heights, work, page, 120);
}

// A page of few characters in many runs (pasted text, a letter to a run)
// takes Pango as long as a long one: it is laid out on the work queue too.
TEST_F(WebViewTest, APageOfManyShortRunsIsLaidOutOnTheWorkQueue) {
  NSMutableAttributedString page;
  for (int i = 0; i < 2000; ++i) {
    page.append(NSAttributedString(
        i % 2 ? "y" : "x", {{NSAttributedString::Key::font,
                             i % 2 ? UIFont::italicSystemFont(16) : UIFont::boldSystemFont(16)}}));
  }
  const DispatchQueue work("short page work");
  const auto heights = showRendered(webView, *window, page, work);
  expectNarrowedOnTheWorkQueue(*webView, *heights, work, page, 120);
}

}  // namespace
