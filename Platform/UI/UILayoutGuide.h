#pragma once

#include <optional>
#include <string>

#include "Platform/Dispatch/NSObject.h"
#include "Platform/UI/LayoutItem.h"
#include "Platform/UI/NSLayoutAnchor.h"

// A rectangle that takes part in layout without being a view: a view's safe
// area and layout margins, a scroll view's content and frame, or a free
// rectangle added with UIView::addLayoutGuide that constraints place.
class UILayoutGuide : public NSObject, public LayoutItem {
 public:
  // What defines the guide's rectangle.
  enum class Role { custom, safeArea, layoutMargins, scrollContent, scrollFrame };

  explicit UILayoutGuide(Role role = Role::custom) : role_(role) {}

  Role role() const { return role_; }
  UIView* owningView() const override { return owningView_; }
  std::string_view itemTypeName() const override { return "UILayoutGuide"; }
  const std::string& identifier() const { return identifier_; }
  void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

  // The guide's rectangle in its view's coordinates, as last laid out.
  CGRect layoutFrame() const;

  NSLayoutXAxisAnchor leadingAnchor() const { return {layoutHandle(), NSLayoutAttribute::leading}; }
  NSLayoutXAxisAnchor trailingAnchor() const {
    return {layoutHandle(), NSLayoutAttribute::trailing};
  }
  NSLayoutXAxisAnchor leftAnchor() const { return {layoutHandle(), NSLayoutAttribute::left}; }
  NSLayoutXAxisAnchor rightAnchor() const { return {layoutHandle(), NSLayoutAttribute::right}; }
  NSLayoutXAxisAnchor centerXAnchor() const { return {layoutHandle(), NSLayoutAttribute::centerX}; }
  NSLayoutYAxisAnchor topAnchor() const { return {layoutHandle(), NSLayoutAttribute::top}; }
  NSLayoutYAxisAnchor bottomAnchor() const { return {layoutHandle(), NSLayoutAttribute::bottom}; }
  NSLayoutYAxisAnchor centerYAnchor() const { return {layoutHandle(), NSLayoutAttribute::centerY}; }
  NSLayoutDimension widthAnchor() const { return {layoutHandle(), NSLayoutAttribute::width}; }
  NSLayoutDimension heightAnchor() const { return {layoutHandle(), NSLayoutAttribute::height}; }

 private:
  friend class UIView;
  Role role_;
  UIView* owningView_ = nullptr;
  std::string identifier_;
};
