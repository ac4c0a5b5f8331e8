#pragma once

#include <memory>
#include <vector>

#include "Platform/Reactive/Published.h"
#include "VellomarMobile/Controls/UIKit/MultiAvatarViewModel.h"

// Keeps a picker's chips (`listAvatarSelectedViewModel`) one for each item
// of its choice, in the choice's order, made by `chipOf` with the picker:
// they are made again from the choice as it then is, on the view-model
// queue, after every change of it. The picker is held weakly; the
// subscription is one of its notifier ones.
template <class Picker, class Item, class ChipOf>
void followPickerChoice(const std::shared_ptr<Picker>& picker,
                        Published<std::vector<Item>> Picker::*choice, ChipOf chipOf) {
  std::weak_ptr<Picker> weak = picker;
  ((*picker).*choice)
      .publisher()
      .receive(picker->viewModelQueue())
      .sink([weak, choice, chipOf](const std::vector<Item>&) {
        auto self = weak.lock();
        if (!self) return;
        std::vector<std::shared_ptr<AvatarSelectedViewModel>> chips;
        for (const auto& item : ((*self).*choice).get()) chips.push_back(chipOf(*self, item));
        self->listAvatarSelectedViewModel = std::move(chips);
      })
      .store(picker->notifierSubscriptions);
}
