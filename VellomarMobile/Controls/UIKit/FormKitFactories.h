#pragma once

#include <memory>
#include <string>

#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIStackView.h"
#include "Platform/UI/UIView.h"

// The form kit's building blocks of a titled section.

// A one-line section title, shown in upper case.
std::shared_ptr<UILabel> sectionTitle(const std::string& text = "");
// The rounded, lightly shadowed vertical card that holds a section's rows.
std::shared_ptr<UIStackView> sectionContainer();
// A thin rule of a fixed height.
std::shared_ptr<UIView> horizontalDivider(CGFloat height = 1);
