#pragma once

#include <string>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/Foundation/UUID.h"
#include "VellomarMobile/Models/Shared/CardMenuAction.h"
#include "VellomarMobile/Screens/Selector/SelectorView.h"

// The selector sheet's list of a record card's actions: one plain row per
// action, in the given order, in a list at most 448 points high. A tap
// anywhere on a row writes `cardMenuAction` with the action, the card's
// view-model id and the screen id, every time; no row is ever marked.
class SelectorView::CardMenuActionSelector : public View {
 public:
  // One action's row: its title as given, then a rule.
  class CardMenuActionView : public View {
   public:
    explicit CardMenuActionView(std::string title);

    AnyView body() const override;

    const std::string title;
  };

  CardMenuActionSelector(Selection selectedOption, std::string viewModelId,
                         std::vector<CardMenuAction> actions, UUID screenId);

  AnyView body() const override;

  // Writes `cardMenuAction` for the action on this card and screen.
  void select(CardMenuAction action) const;

  Selection selectedOption;
  const std::string viewModelId;
  const std::vector<CardMenuAction> actions;
  const UUID screenId;
};
