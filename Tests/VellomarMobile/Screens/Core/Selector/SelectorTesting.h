#pragma once

// Helpers for the tests of the selector sheet and its lists: a sheet hosted
// in a phone-sized window that records what it reports, a list bound to a
// recorded choice, and waits that follow the sheet's slides.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/DeclarativeUI/DeclarativeUI.h"
#include "Platform/DeclarativeUI/Testing/ViewInspection.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/Foundation/Calendar.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UILabel.h"
#include "Tests/Platform/DeclarativeUI/HostedScreen.h"
#include "Tests/Support/PictureForAPerson.h"
#include "Tests/Support/TestSupport.h"
#include "VellomarMobile/Configuration/DeclarativeColors.h"
#include "VellomarMobile/Screens/Selector/SelectorView.h"

namespace selectortesting {

// A phone's unsafe bands: the status bar above, the home indicator below.
constexpr UIEdgeInsets phoneSafeArea{47, 0, 34, 0};

// A display's refresh: the stride by which a test on the virtual clock
// moves a slide on, frame by frame.
constexpr double frameInterval = 1.0 / 60;

// Turns the main loop until every slide has ended and nothing is due: on the
// virtual clock, when the test set it, a frame at a time.
inline bool settleSlides() {
  auto& loop = RunLoop::main();
  const auto idle = [&loop] {
    return loop.scheduledTimerCount() == 0 && loop.pendingBlockCount() == 0;
  };
  if (loop.usesVirtualClock()) {
    // A minute of frames.
    for (int frame = 0; frame < 3600 && !idle(); ++frame) {
      loop.runUntilIdle();
      if (!idle()) loop.advance(frameInterval);
    }
    return idle();
  }
  return loop.runUntil(idle, SchedulerStride::seconds(40));
}

// Turns the main loop until a slide has started or nothing is left to do
// now, never waiting for a slide to end. (Waiting until idle would not do: a
// slide's frames keep the loop busy to its end.)
inline void runUntilSliding() {
  for (int turn = 0; turn < 8 && RunLoop::main().scheduledTimerCount() == 0; ++turn) {
    if (!RunLoop::main().runOneTurn()) return;
  }
}

// What a sheet reported, in order: "cancel" or "selected".
struct SheetReports {
  std::vector<std::string> events;
  std::vector<SelectorChoice> choices;
};

// A sheet for the message, full screen in a phone window with its unsafe
// bands, at rest once made.
struct HostedSheet {
  std::shared_ptr<SheetReports> reports = std::make_shared<SheetReports>();
  HostedScreen screen;

  explicit HostedSheet(const SelectorMessage& message)
      : screen(SelectorView(
                   message, [reports = reports] { reports->events.push_back("cancel"); },
                   [reports = reports](const SelectorChoice& choice) {
                     reports->events.push_back("selected");
                     reports->choices.push_back(choice);
                   },
                   Calendar::current()),
               phoneSafeArea) {
    settle();
  }

  void settle() {
    EXPECT_TRUE(settleSlides());
    screen.window->layoutIfNeeded();
  }

  HostingView& host() { return *screen.host; }
  DeclarativeTesting::Node text(std::string_view shown) { return screen.text(shown); }
  // Taps the text where it is drawn now and lets the sheet take the tap,
  // up to the start of a slide.
  bool tap(std::string_view text);
  // Taps the dimmed area at the top of the screen, likewise.
  bool tapOverlay() {
    const bool tapped = UITesting::tap(*screen.window, CGPoint{195, 20}) != nullptr;
    runUntilSliding();
    return tapped;
  }

  void writePictureForAPerson(const std::string& name) {
    testsupport::writePictureForAPerson(*screen.window, name);
  }
};

// The texts shown from top to bottom (and left to right on one line);
// hidden ones do not count.
inline std::vector<std::string> textsTopDown(HostingView& host) {
  auto texts = DeclarativeTesting::findNodes(host, "Text");
  std::erase_if(texts, [](const auto& node) {
    return node->globalFrame().isEmpty() || DeclarativeTesting::ancestor(node, "hidden");
  });
  std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
    const CGRect fa = a->globalFrame(), fb = b->globalFrame();
    if (fa.minY() != fb.minY()) return fa.minY() < fb.minY();
    return fa.minX() < fb.minX();
  });
  std::vector<std::string> shown;
  for (const auto& text : texts) shown.push_back(DeclarativeTesting::text(text));
  return shown;
}

// The label showing exactly `text`, or null.
inline std::shared_ptr<UILabel> shownLabel(HostedScreen& screen, std::string_view text) {
  for (const auto& view : UITesting::findViewsWithText(screen.window, text)) {
    if (auto label = std::dynamic_pointer_cast<UILabel>(view)) return label;
  }
  return nullptr;
}

// The middle of the label showing `text` where it is drawn now (also in the
// middle of a slide), in window points.
inline std::optional<CGPoint> shownCentre(HostedScreen& screen, std::string_view text) {
  auto label = shownLabel(screen, text);
  if (!label) {
    ADD_FAILURE() << "nothing shows " << text;
    return std::nullopt;
  }
  const CGRect bounds = label->bounds();
  return label->convertTo(CGPoint{bounds.midX(), bounds.midY()}, screen.window.get());
}

// Whether the row showing `text` carries the check mark: its mark (24
// points wide, 16 in from the right edge) shows the brand colour 8 points
// above its middle, clear of the tick. Other rows show white there (inside
// an empty circle, or a hidden mark).
inline bool isChecked(HostedScreen& screen, std::string_view text) {
  const auto centre = shownCentre(screen, text);
  if (!centre) return false;
  const UIColor& brand = DeclarativeColors::brandPrimary().uiColor();
  const auto pixel = screen.pixel(CGPoint{screen.window->bounds().width() - 28, centre->y - 8});
  auto near = [](int channel, CGFloat value) { return std::abs(channel - value * 255) <= 3; };
  return near(pixel.r, brand.redComponent()) && near(pixel.g, brand.greenComponent()) &&
         near(pixel.b, brand.blueComponent());
}

inline bool HostedSheet::tap(std::string_view text) {
  const auto centre = shownCentre(screen, text);
  if (!centre) return false;
  const bool tapped = UITesting::tap(*screen.window, *centre) != nullptr;
  runUntilSliding();
  return tapped;
}

// A list bound to a choice the test reads: every write is kept.
struct RecordedSelection {
  std::shared_ptr<std::vector<std::optional<SelectorChoice>>> writes =
      std::make_shared<std::vector<std::optional<SelectorChoice>>>();
  std::shared_ptr<std::optional<SelectorChoice>> current =
      std::make_shared<std::optional<SelectorChoice>>();

  SelectorView::Selection binding() const {
    return SelectorView::Selection(
        [current = current] { return *current; },
        [current = current, writes = writes](std::optional<SelectorChoice> choice) {
          *current = choice;
          writes->push_back(std::move(choice));
        });
  }
};

}  // namespace selectortesting
