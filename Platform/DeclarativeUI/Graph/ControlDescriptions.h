/*
 * Describes buttons, toggles and switches as values that are filled in by the constructor and then
 * read through const accessors. A description holds what the control does (an action or a Boolean
 * binding) and how it looks (a label or a tint). makeNode creates the node for it in a given
 * graph, so the description itself keeps no graph.
 */
#pragma once

#include <functional>
#include <optional>

#include "Platform/DeclarativeUI/Binding.h"
#include "Platform/DeclarativeUI/Color.h"
#include "Platform/DeclarativeUI/Graph/ViewNode.h"

// The descriptions of buttons, toggles and switches (read by test helpers).
namespace declarative {

class ButtonDescription final : public ViewDescription {
 public:
  ButtonDescription(std::function<void()> action, AnyView label)
      : action_(std::move(action)), label_(std::move(label)) {}
  std::string kindName() const override { return "Button"; }
  std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const override;
  const std::function<void()>& action() const { return action_; }
  const AnyView& label() const { return label_; }

 private:
  std::function<void()> action_;
  AnyView label_;
};

class ToggleDescription final : public ViewDescription {
 public:
  ToggleDescription(Binding<bool> isOn, AnyView label)
      : isOn_(std::move(isOn)), label_(std::move(label)) {}
  std::string kindName() const override { return "Toggle"; }
  std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const override;
  // Returns the binding itself rather than its current value, so a reader can also write through
  // it.
  const Binding<bool>& isOn() const { return isOn_; }
  const AnyView& label() const { return label_; }

 private:
  Binding<bool> isOn_;
  AnyView label_;
};

class SwitchDescription final : public ViewDescription {
 public:
  SwitchDescription(Binding<bool> isOn, std::optional<Color> tint)
      : isOn_(std::move(isOn)), tint_(std::move(tint)) {}
  std::string kindName() const override { return "Switch"; }
  std::shared_ptr<ViewNode> makeNode(ViewGraph& graph) const override;
  const Binding<bool>& isOn() const { return isOn_; }
  const std::optional<Color>& tint() const { return tint_; }

 private:
  Binding<bool> isOn_;
  // Empty when no tint was given, which differs from holding some default colour.
  std::optional<Color> tint_;
};

}  // namespace declarative
