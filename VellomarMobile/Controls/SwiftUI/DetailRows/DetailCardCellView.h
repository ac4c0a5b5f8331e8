#pragma once

#include <memory>
#include <string>

#include "Platform/DeclarativeUI/DeclarativeUI.h"

class AvatarViewModel;

// A related person as a card of a list: a 48-point avatar (person style,
// with the initials its view model holds when the card is built), up to
// three lines (the name, one line of work, the place; an empty one leaves
// no gap) and a chevron at the trailing edge. The card takes no taps of its
// own.
struct DetailCardCellView : View {
  DetailCardCellView(std::shared_ptr<AvatarViewModel> avatarViewModel, std::string name,
                     std::string content, std::string location)
      : avatarViewModel(std::move(avatarViewModel)),
        name(std::move(name)),
        content(std::move(content)),
        location(std::move(location)) {}
  AnyView body() const override;

  std::shared_ptr<AvatarViewModel> avatarViewModel;
  std::string name;
  std::string content;
  std::string location;
};
