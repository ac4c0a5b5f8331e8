/*
 * Collects rows and turns them into a MenuImageActionSheet on show(). The rows are moved out and
 * the list cleared, so a later show() starts with no rows but keeps the title.
 */
#include "VellomarMobile/Controls/UIKit/ImageActionSheet/ImageActionSheetPresenter.h"

#include <utility>

#include "VellomarMobile/Controls/UIKit/ImageActionSheet/MenuImageActionSheet.h"

ImageActionSheetPresenter::ImageActionSheetPresenter(std::optional<std::string> title)
    : title_(std::move(title)) {}

void ImageActionSheetPresenter::add(Action action) {
  actions_.push_back(std::move(action));
}

void ImageActionSheetPresenter::show() {
  auto sheet = std::make_shared<MenuImageActionSheet>(title_);
  for (auto& row : actions_) {
    sheet->add(MenuAlertAction(std::move(row.title), std::move(row.icon), std::move(row.action)));
  }
  actions_.clear();
  sheet->show();
}
