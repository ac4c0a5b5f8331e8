#include "VellomarMobile/Controls/SwiftUI/ActionButton.h"

#include <memory>
#include <utility>
#include <vector>

#include "Platform/DeclarativeUI/Representable.h"
#include "Platform/UI/UIActivityIndicatorView.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/DeclarativeFonts.h"
#include "VellomarMobile/Configuration/Sizes.h"

namespace {

constexpr CGFloat minimumHeight = 46;

// The platform's indeterminate circular progress indicator, spinning in
// one colour.
class BusySpinner : public UIViewRepresentable {
 public:
  explicit BusySpinner(Color color) : color_(std::move(color)) {}

  std::shared_ptr<UIView> makeUIView(Context&) const override {
    auto spinner = std::make_shared<UIActivityIndicatorView>();
    spinner->setContentHuggingPriority(UILayoutPriority::defaultHigh(),
                                       NSLayoutConstraint::Axis::horizontal);
    spinner->setContentHuggingPriority(UILayoutPriority::defaultHigh(),
                                       NSLayoutConstraint::Axis::vertical);
    spinner->startAnimating();
    return spinner;
  }
  void updateUIView(UIView& view, Context&) const override {
    static_cast<UIActivityIndicatorView&>(view).setColor(color_.uiColor());
  }

 private:
  Color color_;
};

}  // namespace

ActionButtonStyle::ActionButtonStyle(bool isOutline, bool isDestructive)
    : pressedColor(isOutline       ? DeclarativeColors::actionButtonOutlinePressedBackground()
                   : isDestructive ? DeclarativeColors::backgroundDestructivePrimary().opacity(0.8)
                                   : DeclarativeColors::actionButtonPressedBackground()),
      normalColor(isOutline       ? DeclarativeColors::actionButtonOutlineBackground()
                  : isDestructive ? DeclarativeColors::backgroundDestructivePrimary()
                                  : DeclarativeColors::actionButtonBackground()),
      pressedStroke(isOutline       ? DeclarativeColors::actionButtonOutlinePressedStroke()
                    : isDestructive ? DeclarativeColors::backgroundDestructivePrimary().opacity(0.8)
                                    : DeclarativeColors::actionButtonPressedStroke()),
      normalStroke(isOutline       ? DeclarativeColors::actionButtonOutlineStroke()
                   : isDestructive ? DeclarativeColors::backgroundDestructivePrimary()
                                   : DeclarativeColors::actionButtonStroke()) {}

AnyView ActionButtonStyle::makeBody(const Configuration& configuration) const {
  const bool pressed = configuration.isPressed;
  return configuration.label.frame({.minHeight = minimumHeight})
      .background(RoundedRectangle(Sizes::radiusS).fill(pressed ? pressedColor : normalColor))
      .overlay(
          RoundedRectangle(Sizes::radiusS).strokeBorder(pressed ? pressedStroke : normalStroke));
}

ActionButton::ActionButton(std::string title, std::function<void()> action)
    : ActionButton(std::move(title), ActionButtonOptions{}, std::move(action)) {}

ActionButton::ActionButton(std::string title, const ActionButtonOptions& options,
                           std::function<void()> action)
    : title(std::move(title)),
      isTitle(options.isTitle),
      isPadded(options.isPadded),
      isOutline(options.isOutline),
      isBusy(options.isBusy),
      isDestructive(options.isDestructive),
      action(std::move(action)) {}

AnyView ActionButton::body() const {
  const Color& content = isOutline ? DeclarativeColors::actionButtonOutlineText()
                                   : DeclarativeColors::actionButtonText();
  // The spacers of a padded button only take the width its title leaves:
  // with no length or spacing of their own, the title is offered the
  // button's whole width less its side padding, and wraps only where even
  // that is too narrow for it.
  std::vector<AnyView> row;
  if (isPadded) row.push_back(Spacer(0));
  row.push_back(
      AnyView(Text::verbatim(title))
          .font(isTitle ? DeclarativeFonts::textTitle() : DeclarativeFonts::textSubtitle())
          .foregroundColor(content)
          .padding(EdgeSet::horizontal(), Sizes::spacingL)
          .opacity(isBusy ? 0 : 1));
  if (isPadded) row.push_back(Spacer(0));

  std::vector<AnyView> layers{HStack({.spacing = 0}, std::move(row))};
  if (isBusy) layers.emplace_back(BusySpinner(content));

  return Button(action, ZStack(std::move(layers)))
      .buttonStyle(std::make_shared<ActionButtonStyle>(isOutline, isDestructive))
      .disabled(isBusy);
}
