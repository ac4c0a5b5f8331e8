#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Foundation/UUID.h"

// The actions of a record card's menu.
enum class CardMenuAction { createTask, addNote, addDocument };

// The localised name of the action.
std::string name(CardMenuAction action);

// The position of one of a card's menu buttons.
enum class CardMenuActionIndex { first, second, third };

// What a card offers under each of its menu buttons, in order.
using CardMenuActions = std::unordered_map<CardMenuActionIndex, std::vector<CardMenuAction>>;

// The action picked for one card (by its view model's id) on one screen (by
// the id of the page that opened the menu).
struct SelectedCardMenuAction {
  std::string viewModelId{};
  CardMenuAction menuAction = CardMenuAction::createTask;
  UUID screenId{};

  friend bool operator==(const SelectedCardMenuAction&, const SelectedCardMenuAction&) = default;
};
