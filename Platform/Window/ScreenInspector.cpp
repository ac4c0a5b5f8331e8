#include "Platform/Window/ScreenInspector.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "Platform/Foundation/String.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UICollectionViewCell.h"
#include "Platform/UI/UIControl.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UITableViewCell.h"
#include "Platform/UI/UITextField.h"
#include "Platform/UI/UITextView.h"
#include "Platform/UI/UIView.h"
#include "Platform/UI/UIWindow.h"

namespace {

// A view's alpha at or below this draws nothing a person could see.
constexpr double kInvisibleAlpha = 0.01;

std::optional<std::string> shownText(const UIView& view) {
  if (const auto* field = dynamic_cast<const UITextField*>(&view))
    return field->accessibilityLabel();
  if (const auto* label = dynamic_cast<const UILabel*>(&view)) return label->text();
  if (const auto* button = dynamic_cast<const UIButton*>(&view)) return button->currentTitle();
  if (const auto* textView = dynamic_cast<const UITextView*>(&view)) return textView->text();
  return std::nullopt;
}

// A control's selected state, and a list cell's.
bool isSelected(const UIView& view) {
  if (const auto* control = dynamic_cast<const UIControl*>(&view)) return control->isSelected();
  if (const auto* cell = dynamic_cast<const UICollectionViewCell*>(&view))
    return cell->isSelected();
  if (const auto* cell = dynamic_cast<const UITableViewCell*>(&view)) return cell->isSelected();
  return false;
}

// The description is written straight as text: building it as a tree of
// JSON values first took nine tenths of its time, a tenth of a frame's in
// the test build.
void appendText(std::string& out, std::string_view text) {
  if (!isValidUTF8(text)) {
    // Bytes that are not UTF-8 are told as U+FFFD, as the JSON library does.
    out += nlohmann::json(std::string(text))
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void appendOptionalText(std::string& out, const std::optional<std::string>& text) {
  if (text) {
    appendText(out, *text);
  } else {
    out += "null";
  }
}

void appendNumber(std::string& out, long number) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  out.append(digits, end);
}

void appendNumbers(std::string& out, std::initializer_list<long> numbers) {
  out += '[';
  bool first = true;
  for (const long number : numbers) {
    if (!first) out += ',';
    first = false;
    appendNumber(out, number);
  }
  out += ']';
}

void appendBool(std::string& out, bool value) {
  out += value ? "true" : "false";
}

// A rectangle in window pixels: whole pixels around it.
void appendPixels(std::string& out, const CGRect& rect, double scale) {
  if (rect.isNull()) return appendNumbers(out, {0, 0, 0, 0});
  const double x0 = std::floor(rect.origin.x * scale);
  const double y0 = std::floor(rect.origin.y * scale);
  const double x1 = std::ceil((rect.origin.x + rect.size.width) * scale);
  const double y1 = std::ceil((rect.origin.y + rect.size.height) * scale);
  appendNumbers(out, {long(x0), long(y0), long(x1 - x0), long(y1 - y0)});
}

// Names a view for as long as it lives.
void appendRef(std::string& out, const void* view) {
  char text[2 + 2 * sizeof(void*) + 1];
  std::snprintf(text, sizeof text, "%p", view);
  appendText(out, text);
}

void appendPixelPoint(std::string& out, CGPoint point) {
  appendNumbers(out, {long(std::floor(point.x)), long(std::floor(point.y))});
}

struct Describer {
  const UIView& root;
  double scale;
  std::string& out;
  bool first = true;

  // `clip`: what the ancestors leave of the window, in window points.
  void add(const UIView& view, const CGRect& clip, int depth) {
    const CGRect frame = view.convertTo(view.bounds(), &root);
    const CGRect visible = frame.intersection(clip);
    const bool hidden = view.isHidden() || view.alpha() <= kInvisibleAlpha;
    if (!visible.isEmpty() || hidden) {
      const auto* control = dynamic_cast<const UIControl*>(&view);
      out += first ? "{\"ref\":" : ",{\"ref\":";
      first = false;
      appendRef(out, &view);
      out += ",\"class\":";
      appendText(out, view.typeName());
      out += ",\"id\":";
      appendOptionalText(out, view.accessibilityIdentifier());
      out += ",\"label\":";
      appendOptionalText(out, view.accessibilityLabel());
      out += ",\"text\":";
      appendOptionalText(out, shownText(view));
      out += ",\"frame\":";
      appendPixels(out, frame, scale);
      out += ",\"visible\":";
      appendPixels(out, visible, scale);
      out += ",\"depth\":";
      appendNumber(out, depth);
      out += ",\"hidden\":";
      appendBool(out, hidden);
      out += ",\"enabled\":";
      appendBool(out, control ? control->isEnabled() : view.isUserInteractionEnabled());
      out += ",\"selected\":";
      appendBool(out, isSelected(view));
      out += ",\"focused\":";
      appendBool(out, view.isFirstResponder());
      if (const auto* scroll = dynamic_cast<const UIScrollView*>(&view)) {
        const CGPoint offset = scroll->contentOffset();
        out += ",\"offset\":";
        appendNumbers(out, {std::lround(offset.x * scale), std::lround(offset.y * scale)});
      }
      out += '}';
    }
    if (hidden) return;
    const CGRect inner = view.clipsToBounds() ? visible : clip;
    if (view.clipsToBounds() && inner.isEmpty()) return;
    for (const auto& subview : view.subviews()) add(*subview, inner, depth + 1);
  }
};

}  // namespace

ScreenInspector::ScreenInspector(std::string folder) : folder_(std::move(folder)) {}

std::string ScreenInspector::describe(const UIView& root, double scale, int frame, bool animating,
                                      const Input& input) {
  return describe(std::vector<const UIView*>{&root}, scale, frame, animating, input);
}

std::string ScreenInspector::describe(const std::vector<const UIView*>& windows, double scale,
                                      int frame, bool animating, const Input& input) {
  std::string out = "{\"frame\":";
  appendNumber(out, frame);
  out += ",\"scale\":";
  char number[32];
  const auto end = std::to_chars(number, number + sizeof number, scale).ptr;
  out.append(number, end);
  // A whole scale is still a fraction (2.0), as the JSON library wrote it.
  if (std::string_view(number, end).find_first_not_of("-0123456789") == std::string_view::npos) {
    out += ".0";
  }
  out += ",\"animating\":";
  appendBool(out, animating);
  out += ",\"quiet\":";
  appendBool(out, input.quiet);
  out += ",\"pointer\":";
  if (input.pointer) {
    appendPixelPoint(out, *input.pointer);
  } else {
    out += "null";
  }
  out += ",\"touch\":{\"count\":";
  appendNumber(out, input.touches);
  out += ",\"pixel\":";
  appendPixelPoint(out, input.touchPixel);
  out += ",\"views\":[";
  for (std::size_t i = 0; i < input.touchViews.size(); ++i) {
    if (i > 0) out += ',';
    appendRef(out, input.touchViews[i]);
  }
  out += "]},\"windows\":[";
  for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
    if (window != windows.rbegin()) out += ',';
    out += "{\"ref\":";
    appendRef(out, *window);
    out += ",\"class\":";
    appendText(out, (*window)->typeName());
    out += ",\"key\":";
    const auto* asWindow = dynamic_cast<const UIWindow*>(*window);
    appendBool(out, asWindow && asWindow->isKeyWindow());
    out += '}';
  }
  out += "],\"views\":[";
  bool first = true;
  for (const UIView* window : windows) {
    Describer describer{*window, scale, out, first};
    describer.add(*window, window->bounds(), 0);
    first = describer.first;
  }
  out += "]}";
  return out;
}

std::string ScreenInspector::describe(const UIView& root, double scale, int frame, bool animating) {
  return describe(root, scale, frame, animating, Input());
}

std::string ScreenInspector::path() const {
  return folder_ + "/screen.json";
}

bool ScreenInspector::write(const std::vector<const UIView*>& windows, double scale, int frame,
                            bool animating, const Input& input, std::string* error) const {
  const std::string text = describe(windows, scale, frame, animating, input) + "\n";
  const std::string partial = folder_ + "/.screen.json.partial";
  const auto failed = [&](const std::string& what) {
    if (error) *error = what + " " + partial + ": " + std::strerror(errno);
    std::remove(partial.c_str());
    return false;
  };
  std::FILE* file = std::fopen(partial.c_str(), "wb");
  if (!file) return failed("cannot create");
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (std::fclose(file) != 0 || !written) return failed("cannot write");
  if (std::rename(partial.c_str(), path().c_str()) != 0) return failed("cannot rename");
  return true;
}
