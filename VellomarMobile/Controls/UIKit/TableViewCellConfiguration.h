#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/IndexPath.h"
#include "Platform/UI/UITableViewCellClass.h"

class UITableView;
class UITableViewCell;

// The reuse identifier of a cell class: its unqualified type name.
template <class Cell>
std::string cellIdentifier() {
  return std::string(Cell::kTypeName);
}

// Which cell class a row needs, under which reuse identifier, and how the
// dequeued cell is bound.
struct TableViewCellConfiguration {
  using HeightChanged = std::function<void()>;
  using Configure = std::function<void(UITableViewCell&, HeightChanged)>;

  UITableViewCellClass cellType;
  std::string cellIdentifier;
  Configure configuration;

  // A row whose cell of class Cell is bound by `binding`.
  template <std::derived_from<UITableViewCell> Cell>
  static TableViewCellConfiguration binding(std::function<void(Cell&, HeightChanged)> binding,
                                            std::optional<std::string> identifier = std::nullopt) {
    return {UITableViewCellClass::of<Cell>(), identifier.value_or(::cellIdentifier<Cell>()),
            [binding = std::move(binding)](UITableViewCell& cell, HeightChanged heightChanged) {
              // The list dequeues by this configuration's own identifier, so
              // the cell is always of class Cell.
              binding(dynamic_cast<Cell&>(cell), std::move(heightChanged));
            }};
  }

  // A row that names its cell class only; the list binds the cell itself.
  template <std::derived_from<UITableViewCell> Cell>
  static TableViewCellConfiguration of(std::optional<std::string> identifier = std::nullopt) {
    return {UITableViewCellClass::of<Cell>(), identifier.value_or(::cellIdentifier<Cell>()),
            [](UITableViewCell&, HeightChanged) {}};
  }
};

// A row view model that names its cell.
class TableViewCellConfiguring {
 public:
  virtual ~TableViewCellConfiguring() = default;
  virtual TableViewCellConfiguration configuration() const = 0;
};

// A row view model that binds its cell of class Cell itself. Self is the
// adopting class, shared through enable_shared_from_this; the configuration
// holds it strongly.
template <class Self, std::derived_from<UITableViewCell> Cell>
class TableViewCellBinding : public TableViewCellConfiguring {
 public:
  using HeightChanged = TableViewCellConfiguration::HeightChanged;

  virtual void configureCell(Cell& cell, HeightChanged callback) = 0;

  TableViewCellConfiguration configuration() const override {
    auto self = std::const_pointer_cast<Self>(
        std::static_pointer_cast<const Self>(static_cast<const Self*>(this)->shared_from_this()));
    return TableViewCellConfiguration::binding<Cell>([self](Cell& cell, HeightChanged callback) {
      self->configureCell(cell, std::move(callback));
    });
  }
};

// Every row of the section, in order; none for a section without rows.
std::optional<std::vector<IndexPath>> indexPaths(UITableView& table, int section);
