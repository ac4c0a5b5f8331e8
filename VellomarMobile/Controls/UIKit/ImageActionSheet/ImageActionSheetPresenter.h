#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIImage;

// What a view model asks of an image action sheet, without the sheet's
// controller: the sheet's optional title, then one `Action{title, icon,
// action}` per row with `add`, in order, then `show()`, which makes the
// MenuImageActionSheet of those rows and presents it (see there). Rows
// added after show() do not appear.
class ImageActionSheetPresenter {
 public:
  struct Action {
    std::string title;
    std::shared_ptr<UIImage> icon;
    std::function<void()> action;
  };

  explicit ImageActionSheetPresenter(std::optional<std::string> title);

  void add(Action action);
  void show();

 private:
  std::optional<std::string> title_;
  std::vector<Action> actions_;
};
