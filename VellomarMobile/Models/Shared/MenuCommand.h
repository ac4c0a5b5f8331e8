#pragma once

// The entries of the home screen's create-new menu, in menu order. The menu
// and its selector list give each its text and icon.
enum class CreateNewCommand {
  candidate,
  job,
  contact,
  company,
  placement,
  task,
  documentUpload,
  imageUpload,
  cameraImage,
};

// A command of one of the app's menus. A command type joins by setting
// `isMenuCommand` for itself.
template <class Command>
inline constexpr bool isMenuCommand = false;
template <>
inline constexpr bool isMenuCommand<CreateNewCommand> = true;

template <class Command>
concept MenuCommand = isMenuCommand<Command>;
