#pragma once

#include <functional>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "VellomarMobile/Controls/SwiftUI/SizeReader.h"

// A titled bottom sheet over a dimmed background, for any title and menu.
// It takes all the space it is offered; the sheet (a 52-point title bar on
// the primary background with rounded top corners and a soft shadow, the
// menu content under it) rests at the bottom of that space, and the rest is
// dimmed.
//
// The caller owns `isShowing`: setting it slides the sheet up (false: down,
// just past the bottom edge, by the sheet's height and the bottom inset).
// The popup writes false itself when the user dismisses it: a tap on the
// dimmed area, or a drag on the title bar that leaves the sheet more than a
// third of its height down (a shorter one springs back; an upward one does
// not move it). Drags on the menu content do not move it. It never writes
// true. The title and menu bring their own widths and the menu its own
// background; the popup adds none.
//
// No screen of the app shows it; `vellomar --sample popup-menu` does.
class PopupMenuView : public View {
 public:
  // The tag under which the sheet publishes its size.
  static constexpr const char* sizeReaderMenuHeight = "sizeReaderMenuHeight";
  static constexpr CGFloat titleBarHeight = 52;

  PopupMenuView(Binding<bool> isShowing, std::function<AnyView()> title,
                std::function<AnyView()> menu);

  AnyView body() const override;

  // The sheet's height among the sizes published under the popup: the first
  // one tagged `sizeReaderMenuHeight` (sizes of the title's or the menu's
  // own readers under other tags do not count); 0 when there is none.
  static CGFloat measuredMenuHeight(const std::vector<SizeReaderData>& sizes);
  // Whether a drag released with the sheet `offset` points down closes it:
  // only beyond a third of the sheet's height (any offset while nothing has
  // been measured yet).
  static bool dismissesAfterDrag(CGFloat offset, CGFloat menuHeight);

  Binding<bool> isShowing;
  std::function<AnyView()> title;
  std::function<AnyView()> menu;

 private:
  AnyView titleBar() const;
  // Where the sheet stands for the flag: at rest, or its height and the
  // bottom inset down.
  CGFloat placedOffset(bool showing, CGFloat bottomInset) const;

  // The sheet's last measured height (title bar and menu).
  State<CGFloat> menuHeight_{this, 0};
  // How far the sheet stands below its resting place; never negative.
  State<CGFloat> offset_{this, 0};
};
