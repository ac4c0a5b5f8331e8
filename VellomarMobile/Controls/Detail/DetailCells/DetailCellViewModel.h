#pragma once

#include <string>
#include <utility>

#include "VellomarMobile/Controls/Detail/DetailPages/DetailPageItemViewModel.h"
#include "VellomarMobile/Controls/UIKit/TableViewCellConfiguration.h"

// The cards of a record's Details tab: each kind is a table cell built in
// code (a DetailCell) over a card view model (a DetailCellViewModel) that
// the record's home page fills. A cell reads its view model when the table
// binds it and keeps no subscription: the home page wraps its card view
// models in new list items on every list state
// (DetailCellViewModelContainer), so every card row is bound again and
// shows what its view model holds then.
//
// A card's labels show String::preLayout until the first bind.

// The base of every card view model. No two card view models are ever the
// same row: a list state that shows them again replaces every card row, and
// equality says so explicitly (it is false, even for a view model and
// itself). Their hash stays the object's identity, so a card view model in
// a hashed set still finds itself; the list difference never relies on it.
class DetailCellViewModel : public DetailPageItemViewModel {
 public:
  explicit DetailCellViewModel(ItemDependencies dependencies)
      : DetailPageItemViewModel(std::move(dependencies)) {}

  // A new random UUID (upper-case, 8-4-4-4-12) on every read.
  std::string id() const;

  friend bool operator==(const DetailCellViewModel&, const DetailCellViewModel&) { return false; }
};
