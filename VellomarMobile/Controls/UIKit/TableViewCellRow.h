#pragma once

#include <functional>
#include <memory>

// A dequeued cell that takes a list's rows of ViewModel (TableViewCell).
template <class ViewModel>
class TableViewCellRow {
 public:
  virtual ~TableViewCellRow() = default;
  virtual void bindRow(std::shared_ptr<ViewModel> model, std::function<void()> heightChanged,
                       bool isPlaceholder) = 0;
};
