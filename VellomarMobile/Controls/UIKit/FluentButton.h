/*
 * Adds chain steps for buttons, switches and activity indicators on top of the general view steps.
 * The steps act on the object behind target() and return self(), so calls take effect in the order
 * written. The requires clauses tie a step to the control it fits, so one class serves three kinds
 * of control and a misplaced step fails to compile. The using declaration keeps the inherited
 * withBackgroundColor visible beside the per-state overload, which would otherwise hide it.
 */
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Platform/UI/UIActivityIndicatorView.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UISwitch.h"
#include "VellomarMobile/Configuration/Colors.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/ScrollableStackView.h"

// The chain steps of buttons, switches and activity indicators (see
// Fluent.h).
template <class T, class Self>
class FluentButtonSteps : public FluentViewSteps<T, Self> {
 public:
  using FluentViewSteps<T, Self>::withBackgroundColor;

  // MARK: UIButton

  Self& withTitle(std::string title,
                  UIControl::State state) requires std::derived_from<T, UIButton> {
    this->target().setTitle(std::move(title), state);
    return this->self();
  }
  // An empty font leaves the title label's current font in place; nothing is reset.
  Self& withTitleFont(std::optional<UIFont> font) requires std::derived_from<T, UIButton> {
    if (font) this->target().titleLabel()->setFont(*font);
    return this->self();
  }
  // Unlike withTitleFont, an empty colour is passed on to the button instead of being skipped.
  Self& withTitleColor(std::optional<UIColor> color,
                       UIControl::State state) requires std::derived_from<T, UIButton> {
    this->target().setTitleColor(color, state);
    return this->self();
  }
  // A one-colour background image for the state.
  Self& withBackgroundColor(const UIColor& color,
                            UIControl::State state) requires std::derived_from<T, UIButton> {
    this->target().setBackgroundImage(imageFromColor(color), state);
    return this->self();
  }
  Self& withBackgroundImage(std::shared_ptr<UIImage> image,
                            UIControl::State state) requires std::derived_from<T, UIButton> {
    this->target().setBackgroundImage(std::move(image), state);
    return this->self();
  }
  Self& withImage(std::shared_ptr<UIImage> image,
                  UIControl::State state) requires std::derived_from<T, UIButton> {
    this->target().setImage(std::move(image), state);
    return this->self();
  }
  // The asset image of that name in the mode, or none when it is missing.
  Self& withImageNamed(const std::string& name, UIControl::State state,
                       UIImage::RenderingMode mode) requires std::derived_from<T, UIButton> {
    return withImage(rendered(UIImage::named(name), mode), state);
  }
  // Looks the name up among the system symbols instead of the assets. A name that finds nothing
  // makes rendered() return null, and the button is then given a null image for that state.
  Self& withSystemImage(const std::string& name, UIControl::State state,
                        UIImage::RenderingMode mode) requires std::derived_from<T, UIButton> {
    return withImage(rendered(UIImage::systemNamed(name), mode), state);
  }
  // Tints only the button's image view, whereas withEnabled sets the tint of the button itself.
  Self& withImageTintColor(std::optional<UIColor> color) requires std::derived_from<T, UIButton> {
    this->target().imageView()->setTintColor(color);
    return this->self();
  }
  Self& withImageEdgeInsets(const UIEdgeInsets& insets) requires std::derived_from<T, UIButton> {
    this->target().setImageEdgeInsets(insets);
    return this->self();
  }
  Self& withInsets(UIEdgeInsets contentPadding,
                   CGFloat imageTitlePadding) requires std::derived_from<T, UIButton> {
    setInsets(this->target(), contentPadding, imageTitlePadding);
    return this->self();
  }
  // Runs through withInsets with default content padding, so it does not carry over the padding of
  // an earlier withInsets call. When both values matter, give them in one withInsets call.
  Self& withImageTitleSpacing(CGFloat spacing) requires std::derived_from<T, UIButton> {
    return withInsets({}, spacing);
  }
  // Calls the handler with the control that sent the action.
  Self& withAction(std::function<void(UIControl* sender)> handler,
                   UIControl::Event events =
                       UIControl::Event::touchUpInside()) requires std::derived_from<T, UIButton> {
    return withAction(UIAction::make([handler = std::move(handler)](UIAction& action) {
                        // The lambda owns the moved handler and reads the sender when the action
                        // fires. A handler therefore need not capture the button's own shared_ptr,
                        // which could keep the button alive through its own action.
                        handler(action.sender());
                      }),
                      events);
  }
  // A null action is skipped, so callers can pass an optional action straight through;
  // tappableWrapper in FormKitFactories.cpp relies on this. The handler overload above also ends
  // here, with an action it has just made.
  Self& withAction(const std::shared_ptr<UIAction>& action,
                   UIControl::Event events =
                       UIControl::Event::touchUpInside()) requires std::derived_from<T, UIButton> {
    if (action) this->target().addAction(action, events);
    return this->self();
  }
  Self& withContentHorizontalAlignment(
      UIControl::ContentHorizontalAlignment alignment) requires std::derived_from<T, UIButton> {
    this->target().setContentHorizontalAlignment(alignment);
    return this->self();
  }
  Self& withContentVerticalAlignment(
      UIControl::ContentVerticalAlignment alignment) requires std::derived_from<T, UIButton> {
    this->target().setContentVerticalAlignment(alignment);
    return this->self();
  }
  Self& withSelected(bool selected) requires std::derived_from<T, UIButton> {
    this->target().setSelected(selected);
    return this->self();
  }
  // Enabled buttons wear the brand colour, disabled ones the disabled one.
  Self& withEnabled(bool enabled) requires std::derived_from<T, UIButton> {
    this->target().setEnabled(enabled);
    this->target().setTintColor(enabled ? Colors::brandPrimary() : Colors::textDisabled());
    return this->self();
  }

  // MARK: Activity indicators and switches

  Self& withColor(
      std::optional<UIColor> color) requires std::derived_from<T, UIActivityIndicatorView> {
    this->target().setColor(color);
    return this->self();
  }
  // Maps one flag onto the indicator's two separate calls, so a caller can pass its loading state
  // without branching.
  Self& withAnimation(bool animating) requires std::derived_from<T, UIActivityIndicatorView> {
    if (animating) {
      this->target().startAnimating();
    } else {
      this->target().stopAnimating();
    }
    return this->self();
  }
  Self& withToggleAction(
      const std::shared_ptr<UIAction>& action) requires std::derived_from<T, UISwitch> {
    this->target().addAction(action, UIControl::Event::valueChanged());
    return this->self();
  }

 private:
  // Null comes back as null. The check has to come first because withRenderingMode is called
  // through the pointer.
  static std::shared_ptr<UIImage> rendered(const std::shared_ptr<UIImage>& image,
                                           UIImage::RenderingMode mode) {
    return image ? image->withRenderingMode(mode) : nullptr;
  }
};

// The constraint names the same three controls as the steps above. The chain takes over this
// function's shared_ptr, so an object made inside the call expression stays alive while the steps
// run.
template <class T>
requires std::derived_from<T, UIButton> || std::derived_from<T, UISwitch> ||
    std::derived_from<T, UIActivityIndicatorView>
        FluentChain<T, FluentButtonSteps> fluent(std::shared_ptr<T> object) {
  return FluentChain<T, FluentButtonSteps>(std::move(object));
}
