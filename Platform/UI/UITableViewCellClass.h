#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class UITableViewCell;

// How a table cell lays out its default content (UITableViewCell::CellStyle).
enum class UITableViewCellStyle { defaultStyle, value1, value2, subtitle };

// A cell class as a value (UITableViewCell::Class): its type name and how a
// table makes one. The class needs the constructor (CellStyle, reuse
// identifier). Naming one needs no view header: what a row view model
// hands its table.
struct UITableViewCellClass {
  std::string_view typeName;
  std::function<std::shared_ptr<UITableViewCell>(UITableViewCellStyle, const std::string&)> make;

  template <class T>
  static UITableViewCellClass of() {
    return {T::kTypeName, [](UITableViewCellStyle style, const std::string& identifier) {
              return std::make_shared<T>(style, identifier);
            }};
  }
};
