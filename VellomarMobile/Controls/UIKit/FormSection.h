#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/UIStackView.h"

// A titled card of rows: an upper-case title over a rounded container in
// which every item sits padded on its own row, with a divider under every
// row but the last.
class FormSection : public UIStackView {
  UI_TYPE_NAME(FormSection)

 public:
  // An empty title shows no title label.
  FormSection(const std::string& title, std::vector<std::shared_ptr<UIView>> items);

  const std::vector<std::shared_ptr<UIView>>& items() const { return items_; }
  // Replaces every row by one row per item.
  void setItems(std::vector<std::shared_ptr<UIView>> items);
  const std::shared_ptr<UIStackView>& sectionContainer() const { return sectionContainer_; }

  // Shows or hides the item's row; the last visible row loses its divider.
  void updateItem(const std::shared_ptr<UIView>& view, bool isHidden);
  void addItem(const std::shared_ptr<UIView>& view);
  // Keeps only the first item.
  void removeViewSelectedItem();

 private:
  std::vector<std::shared_ptr<UIView>> items_;
  std::shared_ptr<UIStackView> sectionContainer_;
};
