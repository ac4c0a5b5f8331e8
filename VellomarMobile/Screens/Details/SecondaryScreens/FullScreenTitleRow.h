#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"

// The bar of the record's full-screen views (the photo, the profile
// video), light on black: 8 points in, a close cross as wide as a title
// bar button, the title in the middle, an empty view as wide as the close
// button that keeps the title centred, and 8 points to the edge, 52 points
// high.
struct FullScreenTitleRow {
  std::shared_ptr<UIStackView> row;
  std::shared_ptr<UIButton> closeButton;
  std::shared_ptr<UIStackView> closeStack;
  std::shared_ptr<UILabel> titleLabel;
  std::shared_ptr<UIView> trailingView;

  // `close` runs on a tap of the cross; the button carries `identifier`.
  static FullScreenTitleRow make(const std::string& title, const std::string& identifier,
                                 std::function<void()> close);
};
