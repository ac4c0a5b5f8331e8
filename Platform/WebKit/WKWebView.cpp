/*
 * Loads a URL or an HTML string into a scroll view as styled text, an image or PDF pages. A load
 * passes from startNavigation through fetch and received to one of the show methods; commit then
 * puts the new content view in place and finish ends the load. File reading, decoding, HTML
 * rendering, the first text layout and PDF drawing run on workQueue_, and their results return to
 * the main queue, where the views change. Loads are told apart by the identity of the Load in
 * current_, text layouts by pageLaidOutAt_ and page drawings by generation_, so a result that
 * comes back late is dropped.
 */
#include "Platform/WebKit/WKWebView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>
#include <variant>

#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/String.h"
#include "Platform/Foundation/URLOpener.h"
#include "Platform/Net/URLError.h"
#include "Platform/Net/URLResponse.h"
#include "Platform/Net/URLSession.h"
#include "Platform/UI/CGContext.h"
#include "Platform/UI/Text/ParagraphsLayout.h"
#include "Platform/UI/Text/TextLayout.h"
#include "Platform/UI/UIApplication.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UITapGestureRecognizer.h"
#include "Platform/WebKit/PDFDocument.h"

namespace {

// Around and between the pages of a document, as the phone's viewer shows them.
constexpr CGFloat kPageMargin = 8;
constexpr CGFloat kPageGap = 8;
constexpr CGFloat kMaximumZoom = 4;
constexpr CGFloat kDoubleTapZoom = 2;
// Pages this many view heights away from the visible area are drawn ahead;
// pages further than the next distance are let go.
constexpr CGFloat kDrawAhead = 1;
// Larger than kDrawAhead on purpose: a page between the two distances is neither requested nor let
// go, so small scrolls back and forth do not drop and redraw it.
constexpr CGFloat kKeepDrawn = 3;

// Guards the renderer below. Both are function-local statics, so they exist on first use, even
// from another file's static initialisation.
std::mutex& rendererMutex() {
  static std::mutex mutex;
  return mutex;
}
// Hands out a reference to shared state, so rendererMutex() must be held for as long as the
// reference is used.
WKWebViewConfiguration::HTMLRenderer& defaultRenderer() {
  static WKWebViewConfiguration::HTMLRenderer renderer;
  return renderer;
}

// Changes byte by byte; the lambda takes unsigned char because std::tolower is undefined for
// negative values, which bytes above 127 can be as plain char.
std::string lowercase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The media type without parameters, in lower case ("text/html").
std::string essence(const std::optional<std::string>& mimeType) {
  if (!mimeType) return {};
  // Without a ';' find gives npos and the whole string is kept. " Text/HTML ; charset=utf-8"
  // becomes " text/html " here and "text/html" after the trimming.
  std::string type = lowercase(mimeType->substr(0, mimeType->find(';')));
  while (!type.empty() && std::isspace(static_cast<unsigned char>(type.back()))) type.pop_back();
  while (!type.empty() && std::isspace(static_cast<unsigned char>(type.front()))) type.erase(0, 1);
  return type;
}

// What a load's bytes turned out to be, made on the work queue.
struct PlainText {
  std::string text;
};
struct HTMLPage {
  std::string html;
};
// A PDF that cannot be read, and why (the PDF reader's own reason).
struct UnreadablePDF {
  std::string reason;
};
using Prepared = std::variant<std::monostate, PlainText, HTMLPage, std::shared_ptr<UIImage>,
                              std::shared_ptr<PDFDocument>, UnreadablePDF>;

// Picks the kind of content; the order of the tests matters. PDF comes first and also goes by the
// bytes, so a PDF sent as application/octet-stream still opens as one. The extension counts only
// when there is no media type: "text/plain" with "html" is plain text, while no type with "htm" is
// HTML. When nothing fits the result is monostate, which received() turns into a failure.
Prepared prepare(const Data& data, const std::string& type, const std::string& extension) {
  if (type == "application/pdf" || PDFDocument::looksLikePDF(data)) {
    std::string reason;
    if (auto document = PDFDocument::fromData(data, &reason)) return document;
    // The reason is carried along because received() adds it to the error message.
    return UnreadablePDF{reason};
  }
  if (type == "text/html" || type == "application/xhtml+xml" ||
      (type.empty() && (extension == "html" || extension == "htm"))) {
    return HTMLPage{data.stringValue()};
  }
  if (type == "text/plain" || (type.empty() && extension == "txt")) {
    // Falls back to stringValue() when the bytes give no UTF-8 string, so the text still shows.
    return PlainText{data.utf8String().value_or(data.stringValue())};
  }
  if (type.empty() || type.starts_with("image/") || type == "application/octet-stream") {
    // Decoding is itself the test here: for a missing or general type, bytes that are no image
    // fall through to monostate, and so does a damaged "image/" file.
    if (auto image = UIImage::fromData(data, UIScreen::main().scale())) return image;
  }
  return std::monostate{};
}

}  // namespace

void WKNavigationDelegate::decidePolicyFor(WKWebView&, const WKNavigationAction&,
                                           DecisionHandler decisionHandler) {
  // Answers before returning, so code that asks for a policy must cope with its handler being
  // called at once as well as later.
  decisionHandler(WKNavigationActionPolicy::allow);
}

void WKWebViewConfiguration::setDefaultHTMLRenderer(HTMLRenderer renderer) {
  std::lock_guard lock(rendererMutex());
  defaultRenderer() = std::move(renderer);
}

// Returns a copy made under the lock, so the caller can run the renderer without holding the
// mutex.
WKWebViewConfiguration::HTMLRenderer WKWebViewConfiguration::defaultHTMLRenderer() {
  std::lock_guard lock(rendererMutex());
  return defaultRenderer();
}

// The last resort when no renderer is configured: keeps the text between tags and skips tags,
// comments, scripts and styles. "<p>Hi</p><script>x<y</script>!" gives "Hi!". Entities and white
// space stay as they are written.
WKWebViewConfiguration::RenderedHTML WKWebViewConfiguration::plainTextRendering(
    const std::string& html) {
  std::string text;
  std::size_t at = 0;
  while (at < html.size()) {
    const std::size_t open = html.find('<', at);
    // Copies the text up to the next tag, or with a length of npos everything that is left.
    text.append(html, at, open == std::string::npos ? std::string::npos : open - at);
    if (open == std::string::npos) break;
    // Eight characters are enough to recognise "<script", the longest of the openings, and the
    // short copy keeps the cost per tag constant. Lower case lets "<SCRIPT" match too.
    const std::string rest = lowercase(html.substr(open, 8));
    std::string_view closing = ">";
    // A comment, script or style may hold '>' inside, so each is skipped up to its own end mark
    // rather than to the first '>'.
    if (rest.starts_with("<!--")) closing = "-->";
    if (rest.starts_with("<script")) closing = "</script>";
    if (rest.starts_with("<style")) closing = "</style>";
    // Searched in place from the tag: the page is read once, whatever it holds.
    const std::size_t end = asciiCaseInsensitiveFind(html, closing, open + 1);
    // A tag that is never closed ends the text: what follows it is dropped.
    if (end == std::string::npos) break;
    at = end + closing.size();
  }
  return {NSAttributedString(text), 8};
}

// ---- Content views

// An HTML page drawn as styled text on white. Its paragraphs are laid out
// at the view's width before it shows, on the work queue; a short page is
// laid out again here when the width changes, a long one there, and shows
// as it was until then.
class WKWebView::HTMLContentView : public UIView {
  UI_TYPE_NAME(WKHTMLContentView)

 public:
  using Page = std::shared_ptr<const WKWebViewConfiguration::RenderedHTML>;

  // The layout may be null, when the web view had no width yet as the page was rendered; heightFor
  // or draw then makes one if the page is short enough.
  HTMLContentView(Page page, std::shared_ptr<const ParagraphsLayout> layout)
      : page_(std::move(page)), layout_(std::move(layout)) {
    setBackgroundColor(UIColor::white());
    // As the platform's web content, the page reads as its text.
    setAccessibilityLabel(page_->text.string());
  }

  // How the page's text is laid out in a view `width` wide.
  static TextLayout::Style textStyle(const WKWebViewConfiguration::RenderedHTML& page,
                                     CGFloat width) {
    // Shared by the work queue and layOutHere, so a layout made on either side has the same style
    // and its width can be compared exactly.
    TextLayout::Style style;
    style.font = UIFont::systemFont(16);
    style.numberOfLines = 0;
    style.lineBreakMode = NSLineBreakMode::byWordWrapping;
    style.width = std::max<CGFloat>(1, width - 2 * page.bodyMargin);
    return style;
  }

  const Page& page() const { return page_; }
  const NSAttributedString& text() const { return page_->text; }

  // The height of the page laid out `width` wide; none while a long page
  // waits to be laid out at that width.
  std::optional<CGFloat> heightFor(CGFloat width) {
    if (!layOutHere(width)) return std::nullopt;
    return layout_->size().height + 2 * page_->bodyMargin;
  }

  // The page's layout at a width, made elsewhere.
  void setLayout(std::shared_ptr<const ParagraphsLayout> layout) { layout_ = std::move(layout); }

  // Takes a point in this view's coordinates and moves it by the margin, since draw() places the
  // layout there. The link attribute may hold a URL or a string; a string that does not parse
  // gives no link.
  std::optional<URL> linkAt(CGPoint point) {
    if (!layout_) return std::nullopt;
    const CGFloat margin = page_->bodyMargin;
    const auto index = layout_->characterIndex({point.x - margin, point.y - margin});
    if (!index) return std::nullopt;
    const auto* value = page_->text.attribute(NSAttributedString::Key::link, *index);
    if (!value) return std::nullopt;
    if (const auto* url = std::get_if<URL>(value)) return *url;
    if (const auto* text = std::get_if<std::string>(value)) return URL::fromString(*text);
    return std::nullopt;
  }

  void draw(CGContext& context, const CGRect&) const override {
    // The width may have changed since the last layout, and draw() is const, hence the cast. For a
    // long page the call does nothing and the old layout is drawn until setLayout brings the new
    // one.
    const_cast<HTMLContentView*>(this)->layOutHere(bounds().size.width);
    if (!layout_) return;
    // Only the paragraphs within the clip: a long page is tall.
    const CGFloat margin = page_->bodyMargin;
    layout_->draw(context, {margin, margin},
                  context.boundingBoxOfClipPath().offsetBy(-margin, -margin));
  }

 private:
  // Pages up to this many characters, in up to this many runs (Pango takes
  // longer over a run than over many characters), are laid out on the main
  // thread as their width changes: a few screens, a few milliseconds.
  static constexpr std::int64_t kLaidOutHere = 4000;
  static constexpr int kRunsLaidOutHere = 400;

  // True when the page is laid out at `width`, laying it out first if it
  // is short.
  bool layOutHere(CGFloat width) {
    const TextLayout::Style style = textStyle(*page_, width);
    // Exact comparison works because both widths come from the same sum in textStyle.
    if (layout_ && layout_->width() == style.width) return true;
    // The length is tested first because it is cheaper than walking the attributes.
    if (page_->text.length() > kLaidOutHere) return false;
    int runs = 0;
    // Stops at run 401, so a page with very many runs costs no more to reject than that.
    page_->text.enumerateAttributes(NSRange{0, page_->text.length()},
                                    [&runs](const NSAttributedString::Attributes&, NSRange,
                                            bool& stop) { stop = ++runs > kRunsLaidOutHere; });
    if (runs > kRunsLaidOutHere) return false;
    layout_ = std::make_shared<const ParagraphsLayout>(page_->text, style);
    return true;
  }

  Page page_;
  // May be null or made for an earlier width; layOutHere tells whether it fits.
  std::shared_ptr<const ParagraphsLayout> layout_;
};

// A PDF document's pages under each other on grey, or one image.
class WKWebView::PagesContentView : public UIView {
  UI_TYPE_NAME(WKPagesContentView)

 public:
  // Exactly one of the two is meant to be given. A document gets an empty image view per page,
  // filled in as pages are drawn; an image gets a single entry that is complete from the start.
  PagesContentView(std::shared_ptr<PDFDocument> document, std::shared_ptr<UIImage> image)
      : document_(std::move(document)) {
    if (document_) {
      setBackgroundColor(UIColor(0.86, 0.86, 0.88, 1));
      for (const CGSize& size : document_->pageSizes()) {
        auto page = std::make_shared<UIImageView>();
        page->setBackgroundColor(UIColor::white());
        page->setContentMode(UIView::ContentMode::scaleToFill);
        addSubview(page);
        pages_.push_back({page, size, false});
      }
    } else {
      auto view = std::make_shared<UIImageView>(image);
      view->setContentMode(UIView::ContentMode::scaleAspectFit);
      addSubview(view);
      // Marked pending so the entry never counts as one that still needs drawing.
      pages_.push_back({view, image ? image->size() : CGSize{}, true});
    }
  }

  struct Page {
    std::shared_ptr<UIImageView> view;
    CGSize size;
    bool pending;  // drawing asked for and not yet back
  };

  const std::shared_ptr<PDFDocument>& document() const { return document_; }
  // Gives write access: the web view itself keeps each page's pending flag and image up to date.
  std::vector<Page>& pages() { return pages_; }
  bool isDocument() const { return document_ != nullptr; }

  // Lays the pages out `width` wide; returns the height.
  CGFloat layoutPages(CGFloat width) {
    // Every page is fitted to the same width. In a view 316 wide the pages are 300 wide, so one of
    // 600 by 800 points becomes 400 high; two of them start at 8 and 416, and the total height is
    // 824.
    CGFloat y = isDocument() ? kPageMargin : 0;
    const CGFloat margin = isDocument() ? kPageMargin : 0;
    const CGFloat available = std::max<CGFloat>(1, width - 2 * margin);
    for (Page& page : pages_) {
      // A page without a width gets no height instead of a division by zero.
      const CGFloat height =
          page.size.width > 0 ? available * page.size.height / page.size.width : 0;
      page.view->setFrame({margin, y, available, height});
      y += height + (isDocument() ? kPageGap : 0);
    }
    // Replaces the gap after the last page with the bottom margin. The two are equal as set above,
    // but the sum stays right if one of them changes.
    if (isDocument() && !pages_.empty()) y += kPageMargin - kPageGap;
    return y;
  }

  // The scale a page is drawn at for its frame, in pixels per point.
  CGFloat drawingScale(const Page& page) const {
    if (page.size.width <= 0) return 1;
    // A page 600 points wide shown 300 wide on a screen of scale 2 is drawn at 1 pixel per point.
    // The scroll view's zoom is not part of this, so zooming in enlarges the same bitmap.
    return page.view->frame().size.width / page.size.width * UIScreen::main().scale();
  }

 private:
  std::shared_ptr<PDFDocument> document_;
  std::vector<Page> pages_;
};

// ---- Loads

struct WKWebView::Load {
  // Callbacks share the Load and compare it with current_, so each load needs its own object, even
  // for the same URL.
  std::shared_ptr<WKNavigation> navigation;
  // Set only for http and https, and cleared once the answer is back on the main queue.
  std::shared_ptr<URLSessionDataTask> task;
  // True once the content view is in place; from then on a drawn page or a completed layout may
  // finish the load.
  bool committed = false;
  bool finished = false;
};

WKWebView::WKWebView(const CGRect& frame, WKWebViewConfiguration configuration)
    : UIView(frame),
      configuration_(std::move(configuration)),
      workQueue_(
          configuration_.workQueue.value_or(DispatchQueue("WKWebView", DispatchQoS::utility))),
      scrollView_(std::make_shared<UIScrollView>(CGRect{{0, 0}, frame.size})) {
  // The renderer is chosen once, here: the configuration's own, then the process-wide default,
  // then plainTextRendering. Changing the default later does not affect this view, and
  // htmlRenderer is never empty afterwards.
  if (!configuration_.htmlRenderer)
    configuration_.htmlRenderer = WKWebViewConfiguration::defaultHTMLRenderer();
  if (!configuration_.htmlRenderer) {
    configuration_.htmlRenderer = WKWebViewConfiguration::plainTextRendering;
  }
  setBackgroundColor(UIColor::white());
  scrollView_->setContentInsetAdjustmentBehavior(
      UIScrollView::ContentInsetAdjustmentBehavior::never);
  addSubview(scrollView_);
}

WKWebView::~WKWebView() {
  // Only the network task has to be stopped; the other callbacks hold weak pointers and find the
  // view gone.
  if (current_ && current_->task) current_->task->cancel();
}

// Returns before the delegate hears anything, since the policy question waits for the main queue;
// the caller can store the navigation and match it in the callbacks. The view must be owned by a
// shared_ptr, or shared_from_this throws.
std::shared_ptr<WKNavigation> WKWebView::load(const URLRequest& request) {
  stopLoading();
  auto load = std::make_shared<Load>();
  load->navigation = std::make_shared<WKNavigation>(request.url);
  current_ = load;
  url_ = request.url;
  loading_ = true;
  // Done here because shared_from_this does not work in the constructor. A delegate that is
  // already set and alive is kept.
  if (scrollView_->delegate().expired()) {
    scrollView_->setDelegate(std::static_pointer_cast<WKWebView>(shared_from_this()));
  }
  std::weak_ptr<WKWebView> weak = std::static_pointer_cast<WKWebView>(shared_from_this());
  DispatchQueue::main().async([weak, load, request] {
    const auto self = weak.lock();
    if (!self || !self->isCurrent(load)) return;
    // The delegate may answer much later, so the view and the load are checked again when it does.
    const auto decide = [weak, load, request](WKNavigationActionPolicy policy) {
      const auto self = weak.lock();
      if (!self || !self->isCurrent(load)) return;
      if (policy == WKNavigationActionPolicy::cancel) {
        // A refused navigation ends quietly: no failure is reported and the content shown before
        // stays.
        self->current_.reset();
        self->loading_ = false;
        return;
      }
      self->startNavigation(load, request);
    };
    if (const auto delegate = self->delegate_.lock()) {
      delegate->decidePolicyFor(*self, {request, WKNavigationType::other}, decide);
    } else {
      decide(WKNavigationActionPolicy::allow);
    }
  });
  return load->navigation;
}

// Goes ahead without asking for a policy. The base URL becomes url_, against which activateLink
// resolves relative links.
std::shared_ptr<WKNavigation> WKWebView::loadHTMLString(const std::string& html,
                                                        std::optional<URL> baseURL) {
  stopLoading();
  auto load = std::make_shared<Load>();
  load->navigation = std::make_shared<WKNavigation>(baseURL);
  current_ = load;
  url_ = baseURL;
  loading_ = true;
  std::weak_ptr<WKWebView> weak = std::static_pointer_cast<WKWebView>(shared_from_this());
  DispatchQueue::main().async([weak, load, html] {
    const auto self = weak.lock();
    if (!self || !self->isCurrent(load)) return;
    if (const auto delegate = self->delegate_.lock()) {
      delegate->didStartProvisionalNavigation(*self, *load->navigation);
    }
    // If the delegate began another load in the call above, the check in showPage's callback drops
    // this one.
    self->showHTML(load, html);
  });
  return load->navigation;
}

// Clearing current_ is what stops work already queued: its callbacks no longer find their load
// current. Content already shown stays, and the delegate is not told.
void WKWebView::stopLoading() {
  if (!current_) return;
  if (current_->task) current_->task->cancel();
  current_.reset();
  loading_ = false;
}

void WKWebView::startNavigation(std::shared_ptr<Load> load, const URLRequest& request) {
  if (const auto delegate = delegate_.lock()) {
    delegate->didStartProvisionalNavigation(*this, *load->navigation);
  }
  // The delegate may have stopped or replaced the load in the callback just made.
  if (!isCurrent(load)) return;
  fetch(std::move(load), request);
}

// Takes the request by value because the header may be changed below. Each way out leads to
// received or failProvisionally, unless the load was cancelled or replaced.
void WKWebView::fetch(std::shared_ptr<Load> load, URLRequest request) {
  const std::optional<std::string> scheme =
      request.url ? URLOpener::schemeOf(*request.url) : std::nullopt;
  std::weak_ptr<WKWebView> weak = std::static_pointer_cast<WKWebView>(shared_from_this());
  if (scheme == "file") {
    const std::string path = request.url->path();
    workQueue_.async([weak, load, path] {
      std::optional<Data> data;
      try {
        // An exception must not leave the queue's block, so it is turned into missing data and
        // reported as an unreadable file.
        data = FileManager::defaultManager()->contents(path);
      } catch (const std::exception&) {
        data.reset();
      }
      DispatchQueue::main().async([weak, load, data = std::move(data)]() mutable {
        const auto self = weak.lock();
        if (!self || !self->isCurrent(load)) return;
        if (!data) {
          self->failProvisionally(load,
                                  {WKError::Code::fileNotReadable, "The file could not be read."});
          return;
        }
        // A file has no media type, so prepare() goes by its bytes and extension.
        self->received(load, std::move(*data), std::nullopt);
      });
    });
    return;
  }
  // Also catches a request without a URL, whose scheme is nullopt and so differs from both
  // strings.
  if (scheme != "http" && scheme != "https") {
    failProvisionally(load,
                      {WKError::Code::unsupportedURL, "The web view does not load this URL."});
    return;
  }
  // A credential never travels in the clear.
  if (scheme == "http") request.setValue(std::nullopt, "Authorization");
  const std::shared_ptr<URLSession> session =
      configuration_.session ? configuration_.session : URLSession::shared();
  load->task = session->dataTask(
      request,
      [weak, load](std::optional<Data> data, std::shared_ptr<URLResponse> response, Error error) {
        std::optional<std::string> mimeType = response ? response->mimeType() : std::nullopt;
        std::string description;
        if (error) {
          try {
            std::rethrow_exception(error);
          } catch (const URLError& urlError) {
            // Cancelling comes from stopLoading or the destructor, when nobody waits for this load
            // any more, so nothing is reported.
            if (urlError.code() == URLError::Code::cancelled) return;
            description = urlError.localizedDescription();
          } catch (const std::exception& other) {
            description = other.what();
          }
        }
        // The session's callback touches no member; everything it learnt is passed on by value to
        // the main queue.
        DispatchQueue::main().async([weak, load, data = std::move(data), mimeType, description,
                                     failed = static_cast<bool>(error)]() mutable {
          const auto self = weak.lock();
          if (!self || !self->isCurrent(load)) return;
          // The task is done, so a later stopLoading or the destructor has nothing left to cancel.
          load->task.reset();
          if (failed || !data) {
            self->failProvisionally(load, {WKError::Code::networkFailure, description});
            return;
          }
          self->received(load, std::move(*data), mimeType);
        });
      });
  // Started only after load->task is set, so the running task can be cancelled from the first
  // moment.
  load->task->resume();
}

// The extension comes from the URL first asked for, not from the response. Decoding can be slow,
// so prepare() runs on the work queue and the result is shown only if the load is still current.
void WKWebView::received(std::shared_ptr<Load> load, Data data,
                         std::optional<std::string> mimeType) {
  const std::string type = essence(mimeType);
  const std::string extension =
      load->navigation->url() ? lowercase(load->navigation->url()->pathExtension()) : "";
  std::weak_ptr<WKWebView> weak = std::static_pointer_cast<WKWebView>(shared_from_this());
  workQueue_.async([weak, load, data = std::move(data), type, extension] {
    auto prepared = std::make_shared<Prepared>(prepare(data, type, extension));
    DispatchQueue::main().async([weak, load, prepared] {
      const auto self = weak.lock();
      if (!self || !self->isCurrent(load)) return;
      if (const auto* page = std::get_if<HTMLPage>(prepared.get())) {
        self->showHTML(load, page->html);
      } else if (const auto* text = std::get_if<PlainText>(prepared.get())) {
        // Plain text bypasses the configured renderer, so markup in it shows as typed, and it gets
        // no tap recogniser for links.
        self->showPage(load, false, [text = text->text] {
          return WKWebViewConfiguration::RenderedHTML{NSAttributedString(text), 8};
        });
      } else if (const auto* image = std::get_if<std::shared_ptr<UIImage>>(prepared.get())) {
        self->showImage(load, *image);
      } else if (const auto* document = std::get_if<std::shared_ptr<PDFDocument>>(prepared.get())) {
        self->showDocument(load, *document);
      } else {
        // Reached with content of unknown kind or an unreadable PDF. Web addresses are handed to
        // the browser and the load fails as interrupted; for a file there is nowhere to hand it,
        // so it fails as content that cannot be shown.
        const std::optional<URL>& url = load->navigation->url();
        const auto scheme = url ? URLOpener::schemeOf(*url) : std::nullopt;
        const auto* unreadable = std::get_if<UnreadablePDF>(prepared.get());
        const std::string why = unreadable ? " (" + unreadable->reason + ")" : "";
        if (scheme == "http" || scheme == "https") {
          UIApplication::shared()->open(*url);
          self->failProvisionally(load, {WKError::Code::frameLoadInterrupted,
                                         "The page was opened in the browser." + why});
        } else {
          self->failProvisionally(load, {WKError::Code::cannotShowContent,
                                         "The web view cannot show this file." + why});
        }
      }
    });
  });
}

void WKWebView::failProvisionally(const std::shared_ptr<Load>& current, WKError error) {
  const std::shared_ptr<Load> load = current;
  // State is cleared before the delegate is told, so a new load begun inside the callback is not
  // wiped afterwards.
  current_.reset();
  loading_ = false;
  if (const auto delegate = delegate_.lock()) {
    delegate->didFailProvisionalNavigation(*this, *load->navigation, error);
  }
}

void WKWebView::showHTML(const std::shared_ptr<Load>& load, const std::string& html) {
  // Copies the renderer into the closure, so the work queue does not read configuration_.
  showPage(load, true, [html, renderer = configuration_.htmlRenderer] { return renderer(html); });
}

void WKWebView::showPage(const std::shared_ptr<Load>& load, bool links,
                         std::function<WKWebViewConfiguration::RenderedHTML()> render) {
  std::weak_ptr<WKWebView> weak = std::static_pointer_cast<WKWebView>(shared_from_this());
  // Read on the main queue, where the view's bounds may change, and carried along by value.
  const CGFloat width = bounds().size.width;
  workQueue_.async([weak, load, links, render = std::move(render), width] {
    HTMLContentView::Page page =
        std::make_shared<const WKWebViewConfiguration::RenderedHTML>(render());
    // Laid out here at the width the view has now, which it mostly keeps.
    std::shared_ptr<const ParagraphsLayout> layout;
    // Without a width there is nothing to lay out against; layoutContent sees to it once the view
    // has a size.
    if (width > 0) {
      layout = std::make_shared<const ParagraphsLayout>(page->text,
                                                        HTMLContentView::textStyle(*page, width));
    }
    DispatchQueue::main().async(
        [weak, load, links, page = std::move(page), layout = std::move(layout)]() mutable {
          const auto self = weak.lock();
          if (!self || !self->isCurrent(load)) return;
          auto view = std::make_shared<HTMLContentView>(std::move(page), std::move(layout));
          if (links) {
            auto tap = std::make_shared<UITapGestureRecognizer>();
            // The content view owns the recogniser and the web view owns the content view, so a
            // strong pointer here would keep all three alive for ever.
            std::weak_ptr<WKWebView> weakSelf = self;
            tap->addAction([weakSelf](UIGestureRecognizer& recognizer) {
              const auto strong = weakSelf.lock();
              if (!strong || recognizer.state() != UIGestureRecognizer::recognized) return;
              strong->activateLink(recognizer.location(strong.get()));
            });
            view->addGestureRecognizer(tap);
          }
          self->commit(load, ContentKind::html, view);
          // A page still being laid out at another width finishes once it is.
          if (self->pageLaidOutAt_ < 0) self->finish(load);
        });
  });
}

// Lays a long page out on the work queue. Call it only while the content view is an
// HTMLContentView, as the cast below is not checked. pageLaidOutAt_ is the width being worked on,
// or -1 for none, so a repeated call for the same width queues nothing.
void WKWebView::layOutPage(CGFloat width) {
  if (pageLaidOutAt_ == width) return;
  pageLaidOutAt_ = width;
  auto* html = dynamic_cast<HTMLContentView*>(contentView_.get());
  std::weak_ptr<WKWebView> weak = std::static_pointer_cast<WKWebView>(shared_from_this());
  std::weak_ptr<UIView> content = contentView_;
  workQueue_.async([weak, content, page = html->page(), width] {
    std::shared_ptr<const ParagraphsLayout> layout = std::make_shared<const ParagraphsLayout>(
        page->text, HTMLContentView::textStyle(*page, width));
    DispatchQueue::main().async([weak, content, width, layout = std::move(layout)]() mutable {
      const auto self = weak.lock();
      // Drops the layout if the content was replaced or another width has been asked for since.
      if (!self || content.lock() != self->contentView_ || self->pageLaidOutAt_ != width) return;
      self->pageLaidOutAt_ = -1;
      static_cast<HTMLContentView*>(self->contentView_.get())->setLayout(std::move(layout));
      // Makes layoutContent run in full although the width is unchanged; heightFor now finds the
      // new layout and gives the true height.
      self->laidOutWidth_ = -1;
      self->layoutContent();
      const std::shared_ptr<Load> load = self->current_;
      // layoutContent may have started yet another layout if the view's width changed again; the
      // load then waits for that one.
      if (load && load->committed && !load->finished && self->pageLaidOutAt_ < 0) {
        self->finish(load);
      }
    });
  });
}

void WKWebView::showImage(const std::shared_ptr<Load>& load,
                          const std::shared_ptr<UIImage>& image) {
  commit(load, ContentKind::image, std::make_shared<PagesContentView>(nullptr, image));
  finish(load);
}

void WKWebView::showDocument(const std::shared_ptr<Load>& load,
                             std::shared_ptr<PDFDocument> document) {
  // Asked before the document is moved away in the next statement. An empty document has no page
  // whose drawing could finish the load.
  const bool empty = document->pageCount() == 0;
  commit(load, ContentKind::pdf, std::make_shared<PagesContentView>(std::move(document), nullptr));
  // The document finishes once its first page shows.
  if (empty) finish(load);
}

void WKWebView::commit(const std::shared_ptr<Load>& load, ContentKind kind,
                       std::shared_ptr<UIView> contentView) {
  load->committed = true;
  // Makes drawings still under way for the old document stale, so pageDrawn ignores them.
  ++generation_;
  if (contentView_) contentView_->removeFromSuperview();
  // Zoom is reset while contentView_ and kind_ still describe the old content, so viewForZooming
  // answers for the view that is zoomed.
  scrollView_->setZoomScale(1);
  contentView_ = std::move(contentView);
  kind_ = kind;
  const bool zooms = kind == ContentKind::pdf || kind == ContentKind::image;
  scrollView_->setMinimumZoomScale(1);
  // A maximum equal to the minimum of 1 turns zooming off for text.
  scrollView_->setMaximumZoomScale(zooms ? kMaximumZoom : 1);
  if (zooms) {
    auto doubleTap = std::make_shared<UITapGestureRecognizer>();
    doubleTap->setNumberOfTapsRequired(2);
    std::weak_ptr<WKWebView> weak = std::static_pointer_cast<WKWebView>(shared_from_this());
    doubleTap->addAction([weak](UIGestureRecognizer& recognizer) {
      const auto self = weak.lock();
      if (!self || recognizer.state() != UIGestureRecognizer::recognized) return;
      self->zoomToggle(recognizer.location(self->contentView_.get()));
    });
    contentView_->addGestureRecognizer(doubleTap);
  }
  scrollView_->addSubview(contentView_);
  scrollView_->setContentOffset(
      {-scrollView_->adjustedContentInset().left, -scrollView_->adjustedContentInset().top});
  // No real width is negative, so -1 makes the layoutContent below measure the new content even at
  // an unchanged width.
  laidOutWidth_ = -1;
  pageLaidOutAt_ = -1;
  layoutContent();
  // Told last, so the delegate finds the new view in place, and laid out if the width allowed it.
  if (const auto delegate = delegate_.lock()) delegate->didCommit(*this, *load->navigation);
}

void WKWebView::finish(const std::shared_ptr<Load>& current) {
  const std::shared_ptr<Load> load = current;  // `current` may be current_, reset below
  if (load->finished) return;
  load->finished = true;
  // The delegate may have begun another load in didCommit; that one stays current and loading_
  // stays true, while this load is still reported as finished.
  if (isCurrent(load)) current_.reset();
  loading_ = current_ != nullptr;
  if (const auto delegate = delegate_.lock()) delegate->didFinish(*this, *load->navigation);
}

// ---- Layout and drawing of pages

CGFloat WKWebView::contentHeight() const {
  return scrollView_->contentSize().height;
}

int WKWebView::pageCount() const {
  auto* pages = dynamic_cast<PagesContentView*>(contentView_.get());
  // An image also lives in a PagesContentView, but counts as no pages.
  return pages && pages->isDocument() ? static_cast<int>(pages->pages().size()) : 0;
}

int WKWebView::drawnPageCount() const {
  auto* pages = dynamic_cast<PagesContentView*>(contentView_.get());
  if (!pages || !pages->isDocument()) return 0;
  return static_cast<int>(
      std::count_if(pages->pages().begin(), pages->pages().end(),
                    [](const auto& page) { return page.view->image() != nullptr; }));
}

const NSAttributedString& WKWebView::renderedText() const {
  // The method returns a reference, so the empty text has to outlive the call.
  static const NSAttributedString empty;
  const auto* html = dynamic_cast<HTMLContentView*>(contentView_.get());
  return html ? html->text() : empty;
}

void WKWebView::layoutSubviews() {
  UIView::layoutSubviews();
  scrollView_->setFrame(bounds());
  layoutContent();
}

// Safe to call often: the content is measured again only when the width differs from
// laidOutWidth_, and otherwise only the visible pages are checked. Without content or width it
// does nothing.
void WKWebView::layoutContent() {
  if (!contentView_) return;
  const CGFloat width = bounds().size.width;
  if (width <= 0) return;
  if (width != laidOutWidth_) {
    laidOutWidth_ = width;
    const CGFloat previous = scrollView_->contentSize().height;
    if (scrollView_->zoomScale() != 1) scrollView_->setZoomScale(1);
    CGFloat height = 0;
    if (auto* html = dynamic_cast<HTMLContentView*>(contentView_.get())) {
      // Kept as it was while the page is laid out elsewhere.
      height = contentView_->frame().size.height;
      if (const auto laidOut = html->heightFor(width)) {
        height = *laidOut;
        // The page fits this width, so a layout still being made for another one is no longer
        // wanted and its callback will drop it.
        pageLaidOutAt_ = -1;
      } else {
        layOutPage(width);
      }
    } else if (auto* pages = dynamic_cast<PagesContentView*>(contentView_.get())) {
      height = pages->layoutPages(width);
      // Pages drawn for another width are drawn again.
      for (auto& page : pages->pages()) {
        if (pages->isDocument()) page.view->setImage(nullptr);
      }
      // Drawings under way were made for the old width. Since pageDrawn now ignores them and will
      // not clear their pending flags, the flags are reset here, or those pages would never be
      // asked for again.
      ++generation_;
      for (auto& page : pages->pages()) page.pending = !pages->isDocument();
    }
    contentView_->setTransform(CGAffineTransform::identity());
    contentView_->setFrame({0, 0, width, height});
    scrollView_->setContentSize({width, height});
    // Not reported during a load, when didCommit and didFinish tell the delegate that the content
    // has changed.
    if (previous != height && !loading_) {
      if (const auto delegate = delegate_.lock()) delegate->contentHeightDidChange(*this, height);
    }
  }
  requestVisiblePages();
}

// Works in unzoomed content coordinates. With a view 600 high, zoom 2 and offset 1200, the visible
// part is 600 to 900 and reach is 300: pages touching 300 to 1200 are drawn, and those wholly
// outside -300 to 1800 lose their image.
void WKWebView::requestVisiblePages() {
  auto* pages = dynamic_cast<PagesContentView*>(contentView_.get());
  if (!pages || !pages->isDocument()) return;
  const CGFloat zoom = std::max<CGFloat>(scrollView_->zoomScale(), 0.01);
  const CGFloat viewHeight = std::max<CGFloat>(bounds().size.height, 1);
  const CGFloat top = scrollView_->contentOffset().y / zoom;
  const CGFloat bottom = top + viewHeight / zoom;
  const CGFloat reach = viewHeight / zoom;
  std::weak_ptr<WKWebView> weak = std::static_pointer_cast<WKWebView>(shared_from_this());
  const std::uint64_t generation = generation_;
  for (std::size_t index = 0; index < pages->pages().size(); ++index) {
    auto& page = pages->pages()[index];
    const CGRect frame = page.view->frame();
    const bool near =
        frame.maxY() >= top - kDrawAhead * reach && frame.minY() <= bottom + kDrawAhead * reach;
    const bool far =
        frame.maxY() < top - kKeepDrawn * reach || frame.minY() > bottom + kKeepDrawn * reach;
    if (far && page.view->image()) page.view->setImage(nullptr);
    if (!near || page.view->image() || page.pending) continue;
    // Set before the work is queued, so the many calls during a scroll do not ask for the same
    // page twice.
    page.pending = true;
    const CGFloat scale = pages->drawingScale(page);
    // The closure holds its own reference to the document, which therefore outlives a change of
    // content while the page is drawn.
    workQueue_.async([weak, document = pages->document(), index, scale, generation] {
      auto image = UIImage::fromBitmap(document->render(static_cast<int>(index), scale),
                                       UIScreen::main().scale());
      DispatchQueue::main().async([weak, generation, index, image] {
        if (const auto self = weak.lock()) {
          self->pageDrawn(generation, static_cast<int>(index), image);
        }
      });
    });
  }
}

void WKWebView::pageDrawn(std::uint64_t generation, int index, std::shared_ptr<UIImage> image) {
  if (generation != generation_) return;
  auto* pages = dynamic_cast<PagesContentView*>(contentView_.get());
  if (!pages || index < 0 || index >= static_cast<int>(pages->pages().size())) return;
  auto& page = pages->pages()[static_cast<std::size_t>(index)];
  // Cleared whatever came back: if the image is null, the page counts as undrawn and is asked for
  // again at the next scroll or layout.
  page.pending = false;
  page.view->setImage(std::move(image));
  // The first page to come back finishes the load, whichever it is. The committed test keeps a
  // page of the old document from finishing a newer load that has not shown anything yet.
  if (current_ && current_->committed && !current_->finished) finish(current_);
}

UIView* WKWebView::viewForZooming(UIScrollView&) {
  return kind_ == ContentKind::pdf || kind_ == ContentKind::image ? contentView_.get() : nullptr;
}

void WKWebView::scrollViewDidScroll(UIScrollView&) {
  requestVisiblePages();
}

void WKWebView::scrollViewDidZoom(UIScrollView&) {
  requestVisiblePages();
}

// Goes back to 1 from any enlargement, otherwise to 2. The tapped point is centred: in a view of
// 300 by 600, a tap at (200, 500) gives the offset (250, 700) before clamping.
void WKWebView::zoomToggle(CGPoint pointInContent) {
  const CGFloat zoom = scrollView_->zoomScale() > 1 ? 1 : kDoubleTapZoom;
  scrollView_->setZoomScale(zoom);
  // Keep the tapped point under the finger's place in the view, roughly.
  const CGSize visible = scrollView_->bounds().size;
  scrollView_->setContentOffset(
      {pointInContent.x * zoom - visible.width / 2, pointInContent.y * zoom - visible.height / 2});
  const CGPoint minimum = scrollView_->minimumContentOffset();
  const CGPoint maximum = scrollView_->maximumContentOffset();
  const CGPoint offset = scrollView_->contentOffset();
  // Near an edge the centred offset would show space beyond the content. The inner std::max is
  // needed because std::clamp requires its upper bound not to be below the lower one, as could
  // happen with content smaller than the view.
  scrollView_->setContentOffset({std::clamp(offset.x, minimum.x, std::max(minimum.x, maximum.x)),
                                 std::clamp(offset.y, minimum.y, std::max(minimum.y, maximum.y))});
  requestVisiblePages();
}

// ---- Links

bool WKWebView::activateLink(CGPoint pointInView) {
  // Returns whether a link was found at the point, not whether it was opened: the delegate may
  // still refuse it in followLink.
  auto* html = dynamic_cast<HTMLContentView*>(contentView_.get());
  if (!html) return false;
  const CGPoint point = convertTo(pointInView, html);
  std::optional<URL> link = html->linkAt(point);
  if (!link) return false;
  // A link without a scheme, such as "page2.html", is resolved against the page's own address.
  // Without such an address it is passed on as it stands.
  if (url_ && !URLOpener::schemeOf(*link)) link = URL::fromString(link->absoluteString(), *url_);
  if (!link) return false;
  followLink(*link);
  return true;
}

// The web view does not load the link itself, so the page shown stays. The closure copies the URL
// because the delegate may answer after the caller's one is gone.
void WKWebView::followLink(const URL& url) {
  std::weak_ptr<WKWebView> weak = std::static_pointer_cast<WKWebView>(shared_from_this());
  const auto decide = [weak, url](WKNavigationActionPolicy policy) {
    if (policy != WKNavigationActionPolicy::allow || !weak.lock()) return;
    // Links lead out of the page: web, mail and call addresses go to their apps.
    if (URLOpener::isAllowed(url)) UIApplication::shared()->open(url);
  };
  // Asked with linkActivated, which lets the delegate tell a tapped link from a load begun by the
  // app, which is asked with other.
  if (const auto delegate = delegate_.lock()) {
    delegate->decidePolicyFor(*this, {URLRequest(url), WKNavigationType::linkActivated}, decide);
  } else {
    decide(WKNavigationActionPolicy::allow);
  }
}

std::string WKWebView::debugDescription() const {
  std::string kind = "none";
  if (kind_ == ContentKind::html) kind = "html";
  // Gives for example "content=pdf 3 pages", with " loading" added while a load is under way.
  if (kind_ == ContentKind::pdf) kind = "pdf " + std::to_string(pageCount()) + " pages";
  if (kind_ == ContentKind::image) kind = "image";
  return UIView::debugDescription() + " content=" + kind + (loading_ ? " loading" : "");
}
