#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/Foundation/Calendar.h"
#include "VellomarMobile/Controls/SwiftUI/SizeReader.h"
#include "VellomarMobile/Models/Shared/SelectorChoice.h"
#include "VellomarMobile/Models/Shared/SelectorMessage.h"

// How the selector sheet is being closed: reporting a cancel, or reporting
// the choice it holds.
enum class SelectorClosing { cancel, selected };

// The app-wide bottom sheet through which a screen asks the user to pick one
// value of a fixed kind. The root view controller makes one for every
// message the selector controller publishes and removes it when the message
// is withdrawn, so every sheet starts afresh.
//
// The whole screen is dimmed; a column fades in as it slides up from one
// full height below its place, with a handle bar, the title bar (the
// message's title and subtitle, a Cancel button for every kind but the card
// actions, Done for the two time wheels and Apply for the task filter) and
// the option list of the message's kind. A list reports a pick only by
// writing the sheet's choice; a pick closes the sheet at once unless the
// kind waits for its Done or Apply button. A tap on the dimmed area, Cancel
// or a drag that takes the column more than `dismissibleHeight` down closes
// it without a choice.
//
// Closing slides the column down; only when the slide has ended does the
// sheet report, through `onCancel` or `onSelected`, whatever the last
// closing asked for: a tap on the dimmed area while a pick slides out turns
// the report into a cancel, and a pick while a cancel slides out into that
// pick. The sheet never removes itself.
//
// Main thread only, like every declarative view.
class SelectorView : public View {
 public:
  using TitleButtonType = SelectorTitleButtonType;
  // What the option lists write the user's pick through.
  using Selection = Binding<std::optional<SelectorChoice>>;

  class TitleView;
  class CreateNewSelector;
  class PrioritySelector;
  class ReminderSelector;
  class TaskFilterSelector;
  class ContactPreferencesSelector;
  class CardMenuActionSelector;
  class DocumentTypeSelector;
  class DateSelector;
  class StartTimeSelector;
  class EndTimeSelector;

  // The tag under which the column publishes its size.
  static constexpr const char* sizeReaderSafeAreaTag = "sizeReaderSafeAreaTag";
  // How far down (counted with the bottom inset) a released drag may leave
  // the column and have it spring back; beyond it the sheet closes.
  static constexpr CGFloat dismissibleHeight = 150;

  // `calendar` is the one the time wheels show their times in.
  SelectorView(SelectorMessage message, std::function<void()> onCancel,
               std::function<void(const SelectorChoice&)> onSelected, Calendar calendar);

  AnyView body() const override;

  // Slides the column out, then reports a cancel.
  void cancel() const;
  // Slides the column out, then reports the choice held when the slide ends
  // (a cancel when no list has written one: the sheet never stays open
  // after it has slid out).
  void done() const;

  SelectorMessage message;
  std::function<void()> onCancel;
  std::function<void(const SelectorChoice&)> onSelected;
  Calendar calendar;

 private:
  class OptionListBuilder;

  AnyView column() const;
  // The option list of the message's kind, bound to the held choice.
  AnyView optionList() const;
  void measured(const std::vector<SizeReaderData>& sizes) const;
  void appeared() const;
  // Slides the column up once it is both measured and shown.
  void slideUpWhenReady() const;
  void dragged(const DragGesture::Value& drag) const;
  void released() const;
  void chose(const std::optional<SelectorChoice>& choice) const;
  void animateClose() const;
  void slideEnded() const;

  State<CGFloat> selectorOffset_{this, 0};
  State<CGFloat> selectorHeight_{this, 0};
  State<bool> isConfigured_{this, false};
  State<CGFloat> selectorOpacity_{this, 0};
  State<std::optional<SelectorChoice>> selectedOption_{this, std::nullopt};
  State<CGFloat> bottomPadding_{this, 0};
  State<std::optional<SelectorClosing>> selectorClosing_{this, std::nullopt};
  State<bool> hasAppeared_{this, false};
  State<bool> slideUpStarted_{this, false};
  // The bottom inset of the space given, as last measured.
  State<CGFloat> bottomInset_{this, 0};
};
