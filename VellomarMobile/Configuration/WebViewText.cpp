#include "VellomarMobile/Configuration/WebViewText.h"

#include "Platform/UI/UIFont.h"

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

}  // namespace WebViewText
