#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/UI/UIButton.h"
#include "Platform/UI/UIImageView.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UIView.h"

// What the footer under a day's list shows: an illustration, a title (the
// list's caption, or the empty-list title), a subtitle and an outlined
// action button, in one column centred under the list.
struct ListFooterParts {
  std::shared_ptr<UIImageView> imageView;
  std::shared_ptr<UILabel> titleView;
  std::shared_ptr<UILabel> subtitleView;
  std::shared_ptr<UIButton> actionButton;
  std::shared_ptr<UIStackView> stackView;
};

// Makes the parts, puts their column in `footer`, centred and at the empty
// lists' top padding, the illustration as wide as the footer and the button
// at the empty views' button height. Each constraint's identifier starts
// with `identifierPrefix`. The footer keeps the column's bottom and the
// illustration's height, which differ between lists and looks.
ListFooterParts makeListFooterParts(UIView& footer, const std::string& imageName,
                                    const std::string& subtitle, const std::string& actionTitle,
                                    std::function<void()> actionTapped,
                                    const std::string& identifierPrefix);
