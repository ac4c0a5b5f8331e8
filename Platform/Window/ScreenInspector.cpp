#include "Platform/Window/ScreenInspector.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UICollectionViewCell.h"
#include "Platform/UI/UIControl.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UITableViewCell.h"
#include "Platform/UI/UITextField.h"
#include "Platform/UI/UITextView.h"
#include "Platform/UI/UIView.h"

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

nlohmann::json optionalText(const std::optional<std::string>& text) {
  return text ? nlohmann::json(*text) : nlohmann::json(nullptr);
}

// A rectangle in window pixels: whole pixels around it.
nlohmann::json pixels(const CGRect& rect, double scale) {
  if (rect.isNull()) return nlohmann::json::array({0, 0, 0, 0});
  const double x0 = std::floor(rect.origin.x * scale);
  const double y0 = std::floor(rect.origin.y * scale);
  const double x1 = std::ceil((rect.origin.x + rect.size.width) * scale);
  const double y1 = std::ceil((rect.origin.y + rect.size.height) * scale);
  return nlohmann::json::array({long(x0), long(y0), long(x1 - x0), long(y1 - y0)});
}

// Names a view for as long as it lives.
std::string viewRef(const void* view) {
  char text[2 + 2 * sizeof(void*) + 1];
  std::snprintf(text, sizeof text, "%p", view);
  return text;
}

nlohmann::json pixelPoint(CGPoint point) {
  return nlohmann::json::array({long(std::floor(point.x)), long(std::floor(point.y))});
}

struct Describer {
  const UIView& root;
  double scale;
  nlohmann::json views = nlohmann::json::array();

  // `clip`: what the ancestors leave of the window, in window points.
  void add(const UIView& view, const CGRect& clip, int depth) {
    const CGRect frame = view.convertTo(view.bounds(), &root);
    const CGRect visible = frame.intersection(clip);
    const bool hidden = view.isHidden() || view.alpha() <= kInvisibleAlpha;
    if (!visible.isEmpty() || hidden) {
      const auto* control = dynamic_cast<const UIControl*>(&view);
      views.push_back({
          {"ref", viewRef(&view)},
          {"class", std::string(view.typeName())},
          {"id", optionalText(view.accessibilityIdentifier())},
          {"label", optionalText(view.accessibilityLabel())},
          {"text", optionalText(shownText(view))},
          {"frame", pixels(frame, scale)},
          {"visible", pixels(visible, scale)},
          {"depth", depth},
          {"hidden", hidden},
          {"enabled", control ? control->isEnabled() : view.isUserInteractionEnabled()},
          {"selected", isSelected(view)},
          {"focused", view.isFirstResponder()},
      });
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
  Describer describer{root, scale};
  describer.add(root, root.bounds(), 0);
  nlohmann::json touched = nlohmann::json::array();
  for (const void* view : input.touchViews) touched.push_back(viewRef(view));
  const nlohmann::json description{
      {"frame", frame},
      {"scale", scale},
      {"animating", animating},
      {"pointer", input.pointer ? pixelPoint(*input.pointer) : nlohmann::json(nullptr)},
      {"touch",
       {{"count", input.touches}, {"pixel", pixelPoint(input.touchPixel)}, {"views", touched}}},
      {"views", std::move(describer.views)},
  };
  return description.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string ScreenInspector::describe(const UIView& root, double scale, int frame, bool animating) {
  return describe(root, scale, frame, animating, Input());
}

std::string ScreenInspector::path() const {
  return folder_ + "/screen.json";
}

bool ScreenInspector::write(const UIView& root, double scale, int frame, bool animating,
                            const Input& input, std::string* error) const {
  const std::string text = describe(root, scale, frame, animating, input) + "\n";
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
