/*
 * Wraps each item in a padded row with a divider and stacks the rows in a card under a title.
 * Adding and removing go through setItems, which rebuilds the card, while updateItem changes the
 * existing rows in place. Both rely on items_ and the card's arranged rows having the same order
 * and length.
 */
#include "VellomarMobile/Controls/UIKit/FormSection.h"

#include <algorithm>

#include "Platform/Foundation/String.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/UIKit/Fluent.h"
#include "VellomarMobile/Controls/UIKit/FluentStackView.h"
#include "VellomarMobile/Controls/UIKit/FormKitFactories.h"

namespace {

std::shared_ptr<UIStackView> row(const std::shared_ptr<UIView>& item, bool isLast) {
  std::shared_ptr<UIView> holder =
      fluent(std::make_shared<UIView>()).withSubview(Sizes::formSectionInset, [&] { return item; });
  auto divider = horizontalDivider();
  divider->setHidden(isLast);
  return fluent(std::make_shared<UIStackView>())
      .withAxis(UIStackView::Axis::vertical)
      .withSpacing(0)
      .withArrangedSubviews({holder, divider});
}

}  // namespace

// The :: picks the free factory, which the accessor of the same name would otherwise hide.
FormSection::FormSection(const std::string& title, std::vector<std::shared_ptr<UIView>> items)
    : sectionContainer_(::sectionContainer()) {
  setAxis(Axis::vertical);
  setSpacing(Sizes::spacingXS);
  auto titleLabel = sectionTitle();
  titleLabel->setText(uppercased(title));
  titleLabel->setHidden(title.empty());
  addArrangedSubview(titleLabel);
  addArrangedSubview(sectionContainer_);
  setItems(std::move(items));
}

void FormSection::setItems(std::vector<std::shared_ptr<UIView>> items) {
  // A copy of the list, so removing rows does not disturb the loop.
  auto rows = sectionContainer_->arrangedSubviews();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    sectionContainer_->removeArrangedSubview(**it);
    (*it)->removeFromSuperview();
  }
  for (const auto& item : items) {
    sectionContainer_->addArrangedSubview(row(item, item == items.back()));
  }
  // Moved only now, because the loop compares against items.back().
  items_ = std::move(items);
}

void FormSection::updateItem(const std::shared_ptr<UIView>& view, bool isHidden) {
  auto found = std::find(items_.begin(), items_.end(), view);
  if (found == items_.end()) return;
  const auto& rows = sectionContainer_->arrangedSubviews();
  rows[static_cast<std::size_t>(found - items_.begin())]->setHidden(isHidden);

  std::vector<std::shared_ptr<UIStackView>> visible;
  for (const auto& r : rows) {
    if (!r->isHidden()) {
      if (auto stack = std::dynamic_pointer_cast<UIStackView>(r)) visible.push_back(stack);
    }
  }
  // The divider is a row's last arranged view. With three rows and the third hidden, row one shows
  // its divider and row two loses it.
  for (const auto& stack : visible) {
    if (!stack->arrangedSubviews().empty()) {
      stack->arrangedSubviews().back()->setHidden(stack == visible.back());
    }
  }
}

void FormSection::addItem(const std::shared_ptr<UIView>& view) {
  auto items = items_;
  items.push_back(view);
  setItems(std::move(items));
}

void FormSection::removeViewSelectedItem() {
  if (items_.size() < 2) return;
  setItems({items_.front()});
}
