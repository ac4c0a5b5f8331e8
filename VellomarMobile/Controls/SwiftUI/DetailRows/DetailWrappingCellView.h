#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"

// A text limited to three lines that tells its owner whether the limit cuts
// it: the same text is laid out again, hidden and unlimited, in the same
// width behind it, and the two sizes are compared exactly (true: they
// differ). It tells once both are measured, and then when one changes.
class TruncatingTextView : public View {
 public:
  static constexpr int lineLimit = 3;

  TruncatingTextView(AnyView text, std::function<void(bool)> updateTruncated)
      : text(std::move(text)), updateTruncated(std::move(updateTruncated)) {}
  AnyView body() const override;

  AnyView text;
  std::function<void(bool)> updateTruncated;

 private:
  struct MeasuredSizes {
    std::optional<CGSize> intrinsic, truncated;
  };
  State<std::shared_ptr<MeasuredSizes>> sizes_{this, std::make_shared<MeasuredSizes>()};
};

// A row for a value that can be long: beside the title, right-aligned, in
// at most three lines; a value those lines cut moves below the title, whole
// and left-aligned over the full width, 12 points under the title line. A
// tap on the value (either place) runs the action; the placeholder (two
// lines) takes none. An address shows in the action colour
// (`isActiveText`).
class DetailWrappingCellView : public View {
 public:
  DetailWrappingCellView(
      std::string title, std::string content, std::string placeholder = "",
      bool isActiveText = false, bool isHideBottomLine = false,
      std::function<void()> tapOpenDetail = [] {}, bool isTruncated = false)
      : title(std::move(title)),
        content(std::move(content)),
        placeholder(std::move(placeholder)),
        isActiveText(isActiveText),
        isHideBottomLine(isHideBottomLine),
        tapOpenDetail(std::move(tapOpenDetail)),
        isTruncated_(this, isTruncated) {}
  AnyView body() const override;
  // The value in its font and colour.
  AnyView textView() const;

  std::string title;
  std::string content;
  std::string placeholder;
  bool isActiveText;
  bool isHideBottomLine;
  std::function<void()> tapOpenDetail;

 private:
  State<bool> isTruncated_;
};
