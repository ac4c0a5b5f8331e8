#pragma once

#include <functional>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// The labelled rows of the secondary record screens and of settings. Each
// shows the texts it is given as they are (callers localise), inset by 16
// points at the sides and 12 above and below, with a 1-point rule in the
// outline colour across the full width under it (none when
// `isHideBottomLine`). The row is a group of the two: the caller's stack
// lays them out and sets the surrounding colour and spacing.

// A title at the leading edge (one line) and a value at the trailing edge
// (three lines at most, in the secondary colour), or the placeholder (two
// lines at most) when the value is empty.
struct DetailItemCellView : View {
  DetailItemCellView(std::string title, std::string content, std::string placeholder = "",
                     bool isHideBottomLine = false)
      : title(std::move(title)),
        content(std::move(content)),
        placeholder(std::move(placeholder)),
        isHideBottomLine(isHideBottomLine) {}
  AnyView body() const override;

  std::string title;
  std::string content;
  std::string placeholder;
  bool isHideBottomLine;
};

// A row that leads to another screen: as the item row, with a chevron after
// a non-empty value; a tap anywhere on the padded row runs the action when
// the value is not empty. A row whose value is the "View" link lets its
// title wrap to three lines.
struct DetailTextCellView : View {
  DetailTextCellView(std::string title, std::string content, std::string placeholder,
                     bool isHideBottomLine, std::function<void()> tapOpenDetail)
      : title(std::move(title)),
        content(std::move(content)),
        placeholder(std::move(placeholder)),
        isHideBottomLine(isHideBottomLine),
        tapOpenDetail(std::move(tapOpenDetail)) {}
  AnyView body() const override;

  std::string title;
  std::string content;
  std::string placeholder;
  bool isHideBottomLine;
  const std::function<void()> tapOpenDetail;
};

// A value the user acts on (an address, a number, a web address): in the
// action colour, three lines at most; a tap on it runs the action. The
// placeholder (two lines, secondary colour) takes no taps.
struct DetailActiveCellView : View {
  DetailActiveCellView(
      std::string title, std::string content, std::string placeholder = "",
      bool isHideBottomLine = false, std::function<void()> tapOpenDetail = [] {})
      : title(std::move(title)),
        content(std::move(content)),
        placeholder(std::move(placeholder)),
        isHideBottomLine(isHideBottomLine),
        tapOpenDetail(std::move(tapOpenDetail)) {}
  AnyView body() const override;

  std::string title;
  std::string content;
  std::string placeholder;
  bool isHideBottomLine;
  std::function<void()> tapOpenDetail;
};

// A named value in two lines at the leading edge: the title above the value,
// neither limited in lines; a value holding a link shows in the action
// colour. A tap on the value runs the action; an empty value takes no room
// and no taps.
struct DetailCustomFieldCellView : View {
  DetailCustomFieldCellView(
      std::string title, std::string content, bool isURL = false, bool isHideBottomLine = false,
      std::function<void()> tapOpenDetail = [] {})
      : title(std::move(title)),
        content(std::move(content)),
        isURL(isURL),
        isHideBottomLine(isHideBottomLine),
        tapOpenDetail(std::move(tapOpenDetail)) {}
  AnyView body() const override;

  std::string title;
  std::string content;
  bool isURL;
  bool isHideBottomLine;
  std::function<void()> tapOpenDetail;
};

namespace DetailRowParts {

// The full-width rule under a row, or nothing when hidden.
AnyView bottomRule(bool isHideBottomLine);
// The row's insets: 16 points at the sides, then 12 above and below.
AnyView padded(const AnyView& row);
// The whole rectangle of the view takes a tap, which runs the action when
// `content` is not empty.
AnyView tappable(const AnyView& view, const std::string& content,
                 const std::function<void()>& action);

}  // namespace DetailRowParts
