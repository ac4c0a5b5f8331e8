#pragma once

#include <string>

#include "VellomarMobile/Models/Shared/CardMenuAction.h"

// A record card that offers actions behind its menu buttons. The card-action
// selector reads which card it is and what each button offers.
class CardMenuActionsViewModel {
 public:
  virtual ~CardMenuActionsViewModel() = default;

  // The card's view-model id.
  virtual std::string id() const = 0;
  // The actions behind each menu button, in order.
  virtual CardMenuActions searchMenuActions() const = 0;
};
