#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Foundation/URL.h"
#include "Platform/Net/URLRequest.h"
#include "Platform/UI/NSAttributedString.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UIView.h"

class PDFDocument;
class UIImage;
class URLSession;
class WKWebView;

// Why a navigation failed.
struct WKError {
  enum class Code {
    unsupportedURL,        // a scheme the web view does not load (or no URL)
    networkFailure,        // the transfer failed; `description` says how
    cannotShowContent,     // bytes that are none of the kinds shown here
    frameLoadInterrupted,  // the page went to the system browser instead
    fileNotReadable,       // a local file that could not be read
  };
  Code code;
  std::string description;
};

// One load of the web view, the handle its delegate calls carry.
class WKNavigation {
 public:
  explicit WKNavigation(std::optional<URL> url) : url_(std::move(url)) {}
  // The URL loaded; none for an HTML string without a base URL.
  const std::optional<URL>& url() const { return url_; }

 private:
  std::optional<URL> url_;
};

enum class WKNavigationType { linkActivated, other };

// What the web view is about to load, and why.
struct WKNavigationAction {
  URLRequest request;
  WKNavigationType navigationType = WKNavigationType::other;
};

enum class WKNavigationActionPolicy { cancel, allow };

// Follows a web view's loads. Every call comes on the main thread; a
// navigation either fails provisionally (before anything of it shows) or
// commits and then finishes or fails.
class WKNavigationDelegate {
 public:
  using DecisionHandler = std::function<void(WKNavigationActionPolicy)>;

  virtual ~WKNavigationDelegate() = default;

  // Asked before a request is loaded and before a tapped link is followed;
  // the handler may be called later. By default everything is allowed.
  virtual void decidePolicyFor(WKWebView& webView, const WKNavigationAction& action,
                               DecisionHandler decisionHandler);
  virtual void didStartProvisionalNavigation(WKWebView&, const WKNavigation&) {}
  virtual void didFailProvisionalNavigation(WKWebView&, const WKNavigation&, const WKError&) {}
  virtual void didCommit(WKWebView&, const WKNavigation&) {}
  // The page shows and has its height (the scroll view's content size).
  virtual void didFinish(WKWebView&, const WKNavigation&) {}
  virtual void didFail(WKWebView&, const WKNavigation&, const WKError&) {}
  // The height of the page changed after it finished (a document's pages
  // laid out anew for a new width, say).
  virtual void contentHeightDidChange(WKWebView&, CGFloat /*height*/) {}
};

// How a web view is made: how it draws HTML and where it loads from.
struct WKWebViewConfiguration {
  // A page of HTML as drawn: styled text and the body's margin.
  struct RenderedHTML {
    NSAttributedString text;
    CGFloat bodyMargin = 8;
  };
  // Turns an HTML page into styled text; no script of the page runs. The
  // app gives its own (setDefaultHTMLRenderer); without one a page shows
  // its text with the markup left out.
  using HTMLRenderer = std::function<RenderedHTML(const std::string& html)>;

  HTMLRenderer htmlRenderer;
  // The session remote pages are loaded on; none: URLSession::shared().
  std::shared_ptr<URLSession> session;
  // Where pages are read, decoded and PDF pages drawn; none: a serial
  // queue of the web view's own.
  std::optional<DispatchQueue> workQueue;

  // The renderer of web views made without one.
  static void setDefaultHTMLRenderer(HTMLRenderer renderer);
  static HTMLRenderer defaultHTMLRenderer();
  // The renderer of web views when there is no default either: the page's
  // text without its markup (tags, comments, scripts and styles leave no
  // text), read once from front to back.
  static RenderedHTML plainTextRendering(const std::string& html);
};

// A view that shows a web page, a PDF document or an image inside its own
// scroll view, like the platform's WebKit view, without a script engine:
// - HTML (text/html, text/plain, an HTML string) is drawn as styled text by
//   the configuration's renderer; its scripts never run, and a tapped link
//   is offered to the delegate and, when allowed, handed to the system
//   browser through the application's URL opener (web, mail and call links
//   only);
// - a PDF document is drawn with poppler, page under page at the width of
//   the view, each page drawn in the background as it comes near the
//   visible area; a double tap zooms in and out;
// - a PNG or JPEG image is shown at the width of the view;
// - anything else from the web goes to the system browser (the load then
//   fails provisionally with frameLoadInterrupted); a local file of another
//   kind fails with cannotShowContent.
// Only http, https and file URLs are loaded. An "Authorization" field goes
// only over https (the session drops it on a redirect to another origin).
// Reading, decoding and drawing pages happen on the work queue, never on
// the main thread.
class WKWebView : public UIView, public UIScrollViewDelegate {
  UI_TYPE_NAME(WKWebView)

 public:
  // The kind of what the web view shows.
  enum class ContentKind { none, html, pdf, image };

  explicit WKWebView(const CGRect& frame = {},
                     WKWebViewConfiguration configuration = WKWebViewConfiguration());
  ~WKWebView() override;

  const WKWebViewConfiguration& configuration() const { return configuration_; }
  const std::weak_ptr<WKNavigationDelegate>& navigationDelegate() const { return delegate_; }
  void setNavigationDelegate(std::weak_ptr<WKNavigationDelegate> delegate) {
    delegate_ = std::move(delegate);
  }
  const std::shared_ptr<UIScrollView>& scrollView() const { return scrollView_; }

  // Starts loading; a load in progress is dropped (its delegate calls
  // never come).
  std::shared_ptr<WKNavigation> load(const URLRequest& request);
  std::shared_ptr<WKNavigation> loadHTMLString(const std::string& html,
                                               std::optional<URL> baseURL = std::nullopt);
  // Stops the load in progress; what shows stays.
  void stopLoading();

  bool isLoading() const { return loading_; }
  // The URL of the page shown or being loaded.
  const std::optional<URL>& url() const { return url_; }
  ContentKind contentKind() const { return kind_; }
  // The page's height at the current width and zoom, margins included.
  CGFloat contentHeight() const;
  // For a PDF document: its number of pages, and how many of them are
  // drawn now (pages far from the visible area are let go).
  int pageCount() const;
  int drawnPageCount() const;
  // The styled text of an HTML page (empty for other kinds).
  const NSAttributedString& renderedText() const;

  // Follows the link under a point of the view, as a tap there does;
  // false when there is none.
  bool activateLink(CGPoint pointInView);

  void layoutSubviews() override;
  std::string debugDescription() const override;

  // UIScrollViewDelegate
  UIView* viewForZooming(UIScrollView& scrollView) override;
  void scrollViewDidScroll(UIScrollView& scrollView) override;
  void scrollViewDidZoom(UIScrollView& scrollView) override;

 private:
  class HTMLContentView;
  class PagesContentView;
  struct Load;

  void startNavigation(std::shared_ptr<Load> load, const URLRequest& request);
  void fetch(std::shared_ptr<Load> load, URLRequest request);
  void received(std::shared_ptr<Load> load, Data data, std::optional<std::string> mimeType);
  void failProvisionally(const std::shared_ptr<Load>& load, WKError error);
  void showHTML(const std::shared_ptr<Load>& load, const std::string& html);
  // Shows the page `render` makes on the work queue, where it is also laid
  // out; `links`: a tap follows the link under it.
  void showPage(const std::shared_ptr<Load>& load, bool links,
                std::function<WKWebViewConfiguration::RenderedHTML()> render);
  // Lays the page out `width` wide on the work queue, then shows it so.
  void layOutPage(CGFloat width);
  void showImage(const std::shared_ptr<Load>& load, const std::shared_ptr<UIImage>& image);
  void showDocument(const std::shared_ptr<Load>& load, std::shared_ptr<PDFDocument> document);
  void commit(const std::shared_ptr<Load>& load, ContentKind kind,
              std::shared_ptr<UIView> contentView);
  void finish(const std::shared_ptr<Load>& load);
  bool isCurrent(const std::shared_ptr<Load>& load) const { return load && load == current_; }
  void layoutContent();
  void requestVisiblePages();
  void pageDrawn(std::uint64_t generation, int index, std::shared_ptr<UIImage> image);
  void followLink(const URL& url);
  void zoomToggle(CGPoint pointInContent);

  WKWebViewConfiguration configuration_;
  DispatchQueue workQueue_;
  std::weak_ptr<WKNavigationDelegate> delegate_;
  std::shared_ptr<UIScrollView> scrollView_;
  std::shared_ptr<UIView> contentView_;
  std::shared_ptr<Load> current_;
  std::optional<URL> url_;
  bool loading_ = false;
  ContentKind kind_ = ContentKind::none;
  CGFloat laidOutWidth_ = -1;
  // The width the page is being laid out at on the work queue; -1: none.
  CGFloat pageLaidOutAt_ = -1;
  // Counts the pages the content views have been; page images of an older
  // one are dropped.
  std::uint64_t generation_ = 0;
};
