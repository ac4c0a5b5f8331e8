#include "VellomarMobile/Configuration/WebViewText.h"

#include "Platform/UI/UIFont.h"
#include "VellomarMobile/Configuration/HtmlParser.h"

namespace WebViewText {

std::string styleHeader() {
  return std::string("<style>body { font-family: \"") + UIFont::kSystemFamily +
         "\", -apple-system, sans-serif; margin:0; }</style>";
}

std::string htmlStringWithFormat(std::string_view html) {
  std::string page(viewportHeader);
  page += styleHeader();
  page += html;
  return page;
}

WKWebViewConfiguration::RenderedHTML renderedHTML(const std::string& page) {
  const std::string headers = std::string(viewportHeader) + styleHeader();
  const bool styled = page.starts_with(headers);
  return {HtmlParser().attributedString(page, UIFont::systemFont(16)), styled ? 0.0 : 8.0};
}

}  // namespace WebViewText
