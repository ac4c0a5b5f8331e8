#include "VellomarMobile/Screens/Selector/SelectorView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Platform/Dispatch/DispatchQueue.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Configuration/Sizes.h"
#include "VellomarMobile/Controls/SwiftUI/AnimationObserver.h"
#include "VellomarMobile/Controls/SwiftUI/Calendar/CalendarConfiguration.h"
#include "VellomarMobile/Screens/Selector/CardMenuActionSelector.h"
#include "VellomarMobile/Screens/Selector/ContactPreferencesSelector.h"
#include "VellomarMobile/Screens/Selector/CreateNewSelector.h"
#include "VellomarMobile/Screens/Selector/DateSelector.h"
#include "VellomarMobile/Screens/Selector/DocumentTypeSelector.h"
#include "VellomarMobile/Screens/Selector/PrioritySelector.h"
#include "VellomarMobile/Screens/Selector/ReminderSelector.h"
#include "VellomarMobile/Screens/Selector/SelectorTitleView.h"
#include "VellomarMobile/Screens/Selector/TaskFilterSelector.h"
#include "VellomarMobile/Screens/Selector/TimeSelectors.h"

// Builds the list of each kind of option, every list bound to the sheet's
// choice; the time wheels count in the sheet's calendar.
class SelectorView::OptionListBuilder {
 public:
  OptionListBuilder(Selection selection, Calendar calendar)
      : selection_(std::move(selection)), calendar_(std::move(calendar)) {}

  AnyView operator()(const SelectorOption::createNew&) const {
    // The grid always opens with no command chosen.
    return CreateNewSelector(selection_, std::nullopt);
  }
  AnyView operator()(const SelectorOption::chooseDate& option) const {
    if (!option.viewModel) return EmptyView();
    return AnyView(DateSelector(selection_, option.viewModel))
        .environmentObject(CalendarConfiguration::selector());
  }
  AnyView operator()(const SelectorOption::chooseStartTime& option) const {
    return StartTimeSelector(selection_, option.value, calendar_);
  }
  AnyView operator()(const SelectorOption::chooseEndTime& option) const {
    return EndTimeSelector(selection_, option.value, option.range, calendar_);
  }
  AnyView operator()(const SelectorOption::taskPriority& option) const {
    return PrioritySelector(selection_, option.value);
  }
  AnyView operator()(const SelectorOption::taskReminder& option) const {
    return ReminderSelector(selection_, option.value);
  }
  AnyView operator()(const SelectorOption::taskFilter& option) const {
    return TaskFilterSelector(selection_, option.value);
  }
  AnyView operator()(const SelectorOption::callOption& option) const {
    return ContactPreferencesSelector(selection_, ContactPreferencesSelector::askCallItems(),
                                      ContactOptionType::call, option.value);
  }
  AnyView operator()(const SelectorOption::emailOption& option) const {
    return ContactPreferencesSelector(selection_, ContactPreferencesSelector::askEmailItems(),
                                      ContactOptionType::email, option.value);
  }
  AnyView operator()(const SelectorOption::cardMenuAction& option) const {
    return CardMenuActionSelector(selection_, option.viewModelId, option.actions, option.screenId);
  }
  AnyView operator()(const SelectorOption::chooseDocumentType& option) const {
    return DocumentTypeSelector(selection_, option.value, option.categories);
  }

 private:
  Selection selection_;
  Calendar calendar_;
};

SelectorView::SelectorView(SelectorMessage message, std::function<void()> onCancel,
                           std::function<void(const SelectorChoice&)> onSelected, Calendar calendar)
    : message(std::move(message)),
      onCancel(std::move(onCancel)),
      onSelected(std::move(onSelected)),
      calendar(std::move(calendar)) {}

namespace {

// The bottom inset of the space the sheet is given: the band of the home
// indicator, which the sheet's background covers and its list stays above.
struct SelectorBottomInsetKey {
  using Value = CGFloat;
  static inline Value defaultValue = 0;
  static void reduce(Value& value, const std::function<Value()>& nextValue) {
    value = std::max(value, nextValue());
  }
};

}  // namespace

AnyView SelectorView::body() const {
  const auto self = *this;
  // The dimming fades in with the sheet, not before it.
  AnyView overlay = DeclarativeColors::selectorOverlay()
                        .ignoresSafeArea()
                        .opacity(selectorOpacity_.get())
                        .onTapGesture(1, [self] { self.cancel(); });
  AnyView sheet =
      VStack({Spacer(), HStack({.alignment = VerticalAlignment::top}, {column()})})
          .gesture(DragGesture()
                       .onChanged([self](const DragGesture::Value& drag) { self.dragged(drag); })
                       .onEnded([self](const DragGesture::Value&) { self.released(); }));
  AnyView insetReader = GeometryReader([](const GeometryProxy& proxy) {
    return Color::clear().preference<SelectorBottomInsetKey>(proxy.safeAreaInsets().bottom);
  });
  AnyView stack = ZStack({overlay, sheet})
                      .background(insetReader)
                      .onPreferenceChange<SelectorBottomInsetKey>(
                          [inset = bottomInset_](const CGFloat& bottom) { inset.set(bottom); })
                      .onAppear([self] { self.appeared(); });
  return animationObserver<CGFloat>(stack, selectorOffset_.get(), nullptr,
                                    [self] { self.slideEnded(); })
      .onChange(selectedOption_.get(),
                [self](const std::optional<SelectorChoice>& choice) { self.chose(choice); });
}

AnyView SelectorView::column() const {
  const auto self = *this;
  AnyView handleBar =
      AnyView(
          RoundedRectangle(Sizes::handleBarHeight / 2).fill(DeclarativeColors::backgroundPrimary()))
          .frame(Sizes::handleBarWidth, Sizes::handleBarHeight);
  AnyView title = AnyView(TitleView(message.title, message.subtitle,
                                    message.option.cancelButton([self] { self.cancel(); }),
                                    message.option.actionButton([self] { self.done(); })))
                      .zIndex(1);
  // The list area spans the sheet, also while a list shows nothing.
  AnyView content = ZStack({optionList()})
                        .frame({.maxWidth = infinity})
                        .padding(EdgeSet::bottom(), bottomPadding_.get())
                        .background(DeclarativeColors::backgroundPrimary())
                        .clipped();
  AnyView column = VStack({.spacing = Sizes::spacingXXS + Sizes::spacingXXXS},
                          {Spacer(0), handleBar, VStack({.spacing = 0}, {title, content})})
                       .opacity(selectorOpacity_.get())
                       .offset(0, selectorOffset_.get());
  return sizeReader(column, sizeReaderSafeAreaTag)
      .onPreferenceChange<SizeReaderPreferenceKey>(
          [self](const std::vector<SizeReaderData>& sizes) { self.measured(sizes); });
}

AnyView SelectorView::optionList() const {
  return std::visit(OptionListBuilder(selectedOption_.binding(), calendar), message.option.value);
}

void SelectorView::measured(const std::vector<SizeReaderData>& sizes) const {
  const auto entry = std::find_if(sizes.begin(), sizes.end(), [](const SizeReaderData& size) {
    return size.tag == sizeReaderSafeAreaTag;
  });
  // Only the first measurement counts: the column starts one full height
  // below its place, still transparent.
  if (entry == sizes.end() || isConfigured_.get()) return;
  selectorHeight_.set(entry->size.height);
  selectorOffset_.set(entry->size.height);
  isConfigured_.set(true);
  slideUpWhenReady();
}

void SelectorView::appeared() const {
  // At rest the column stands lower by the inset: its background reaches
  // the bottom edge, its list stays above the inset.
  bottomPadding_.set(bottomInset_.get());
  hasAppeared_.set(true);
  slideUpWhenReady();
}

void SelectorView::slideUpWhenReady() const {
  if (!isConfigured_.get() || !hasAppeared_.get() || slideUpStarted_.get()) return;
  slideUpStarted_.set(true);
  // A turn later, once the column has been placed below its place: changes
  // of one update would leave it sliding from where it was first drawn.
  DispatchQueue::main().async([self = *this] {
    if (self.selectorClosing_.get()) return;
    withAnimation(Animation::defaultAnimation(),
                  [&] { self.selectorOffset_.set(self.bottomPadding_.get()); });
    withAnimation(Animation::easeIn(), [&] { self.selectorOpacity_.set(1); });
  });
}

void SelectorView::dragged(const DragGesture::Value& drag) const {
  // The column follows the finger down, never up past its place.
  const CGFloat down = drag.translation.height;
  selectorOffset_.set(down >= 0 ? down + bottomInset_.get() : bottomInset_.get());
}

void SelectorView::released() const {
  if (std::abs(selectorOffset_.get()) > dismissibleHeight) {
    cancel();
  } else {
    selectorOffset_.set(bottomInset_.get());
  }
}

void SelectorView::chose(const std::optional<SelectorChoice>& choice) const {
  // Kinds with a Done or Apply button wait for it.
  if (choice && !message.option.hasAction()) done();
}

void SelectorView::cancel() const {
  selectorClosing_.set(SelectorClosing::cancel);
  animateClose();
}

void SelectorView::done() const {
  selectorClosing_.set(SelectorClosing::selected);
  animateClose();
}

void SelectorView::animateClose() const {
  withAnimation(Animation::defaultAnimation(),
                [&] { selectorOffset_.set(selectorHeight_.get() + bottomPadding_.get()); });
}

void SelectorView::slideEnded() const {
  // The last closing asked for decides, with the choice held now; the end
  // of the slide up reports nothing.
  const auto closing = selectorClosing_.get();
  if (!closing) return;
  const auto choice = selectedOption_.get();
  if (*closing == SelectorClosing::selected && choice) {
    if (onSelected) onSelected(*choice);
  } else if (onCancel) {
    onCancel();
  }
}
