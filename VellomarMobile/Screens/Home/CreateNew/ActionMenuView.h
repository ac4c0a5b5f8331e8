#pragma once

#include <memory>
#include <optional>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/Reactive/Published.h"
#include "VellomarMobile/Models/Shared/MenuCommand.h"
#include "VellomarMobile/Screens/Selector/CreateNewSelector.h"

// What the create-new action menu was last asked to create. Every tap
// writes its command, also the one held already, so `command.publisher()`
// sends one value per tap. The menu never clears it.
class ActionMenuViewModel : public ObservableObject {
 public:
  ActionMenuViewModel() = default;

  Published<std::optional<CreateNewCommand>> command{this, std::nullopt};
};

// The create-new action menu: the nine things a recruiter can create, as
// round icon buttons with captions in three rows of three (candidate, job,
// contact; company, placement, task; document upload, photo upload,
// camera), centred on a band of the primary background as wide as it is
// offered and 360 points high. A tap only writes the entry's command; the
// menu stays as it is, every entry always shown and enabled.
//
// No screen of the app shows it (the home screen's create-new button opens
// the selector sheet's grid); `vellomar --sample action-menu` does.
class ActionMenuView : public View {
 public:
  class Content;

  explicit ActionMenuView(std::shared_ptr<ActionMenuViewModel> viewModel);

  AnyView body() const override;

 private:
  ObservedObject<ActionMenuViewModel> viewModel_;
};

// The menu itself over any binding to the chosen command, with or without
// a view model behind it.
class ActionMenuView::Content : public View {
 public:
  // The look of one entry: the icon on a 56-point outlined disc over the
  // caption, in a 102 by 100 point cell. Only the icon takes the entry's
  // colour; the tap belongs to the button around the item, which never
  // runs the item's own `action`.
  using ActionMenuItem = SelectorView::CreateNewSelector::ActionMenuItem;
  // An image asset drawn in the entry's colour, stretched to its frame.
  using ActionMenuImage = SelectorView::CreateNewSelector::ActionMenuImage;

  explicit Content(Binding<std::optional<CreateNewCommand>> command);

  AnyView body() const override;

  Binding<std::optional<CreateNewCommand>> command;
};
