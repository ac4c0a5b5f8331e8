// The date picker's wheels: which wheels each mode and locale shows, turning
// them by taps and drags within the limits, and drawing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Platform/Foundation/DateComponents.h"
#include "Platform/Foundation/ISO8601DateFormatter.h"
#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIDatePicker.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIWindow.h"

namespace {

using Kind = UIDatePicker::Wheel::Kind;

Calendar wheelsCalendar(const char* locale) {
  Calendar calendar(Calendar::Identifier::gregorian);
  calendar.setTimeZone(TimeZone::gmt());
  calendar.setLocale(Locale(locale));
  return calendar;
}

Date on5April(int hour, int minute) {
  return *wheelsCalendar("en_US").dateFrom(
      DateComponents{.year = 2022, .month = 4, .day = 5, .hour = hour, .minute = minute});
}

std::vector<std::string> titles(const UIDatePicker& picker) {
  std::vector<std::string> shown;
  for (const auto& wheel : picker.wheels()) shown.push_back(wheel.title);
  return shown;
}

// A time picker of the phone's size in a window, at 09:30 on 5 April with a
// 5-minute step, counting its valueChanged events.
struct TimeWheels {
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 320, 300});
  std::shared_ptr<UIDatePicker> picker = std::make_shared<UIDatePicker>();
  int changes = 0;

  explicit TimeWheels(const char* locale = "en_US") {
    picker->setFrame({{0, 0}, picker->intrinsicContentSize()});
    picker->setPreferredDatePickerStyle(UIDatePicker::Style::wheels);
    picker->setDatePickerMode(UIDatePicker::Mode::time);
    picker->setCalendar(wheelsCalendar(locale));
    picker->setMinuteInterval(5);
    picker->setDate(on5April(9, 30));
    picker->addAction(UIAction::make([this](UIAction&) { ++changes; }),
                      UIControl::Event::valueChanged());
    window->addSubview(picker);
  }

  CGRect frameOf(Kind kind) const {
    for (const auto& wheel : picker->wheels()) {
      if (wheel.kind == kind) return wheel.frame;
    }
    ADD_FAILURE() << "no such wheel";
    return {};
  }
  // A tap `rows` rows below the band (above when negative) on the wheel.
  void tapRow(Kind kind, int rows) {
    const CGRect frame = frameOf(kind);
    UITesting::tap(*window, {frame.midX(), frame.midY() + rows * UIDatePicker::wheelRowHeight});
  }
  // A finger put on the band and moved `rows` rows up (down when negative).
  void dragUp(Kind kind, double rows) {
    const CGRect frame = frameOf(kind);
    UITesting::drag(*window, {frame.midX(), frame.midY()},
                    {frame.midX(), frame.midY() - rows * UIDatePicker::wheelRowHeight});
  }
};

TEST(DatePickerWheelsTest, WheelsFollowTheModeAndTheLocale) {
  TimeWheels us;
  EXPECT_EQ(titles(*us.picker), (std::vector<std::string>{"9", "30", "AM"}));
  EXPECT_EQ(us.picker->intrinsicContentSize(), (CGSize{320, UIDatePicker::wheelsHeight}));
  TimeWheels gb("en_GB");
  EXPECT_EQ(titles(*gb.picker), (std::vector<std::string>{"09", "30"}));
  // The wheels sit side by side, centred.
  const auto wheels = gb.picker->wheels();
  EXPECT_EQ(wheels[0].frame.maxX(), wheels[1].frame.minX());
  EXPECT_DOUBLE_EQ(wheels[0].frame.minX() - 0, 320 - wheels[1].frame.maxX());

  us.picker->setDatePickerMode(UIDatePicker::Mode::date);
  EXPECT_EQ(titles(*us.picker), (std::vector<std::string>{"April", "5", "2022"}));
  gb.picker->setDatePickerMode(UIDatePicker::Mode::date);
  EXPECT_EQ(titles(*gb.picker), (std::vector<std::string>{"5", "April", "2022"}));

  gb.picker->setDatePickerMode(UIDatePicker::Mode::dateAndTime);
  gb.picker->setDate(on5April(9, 30) + 86400);
  EXPECT_EQ(titles(*gb.picker), (std::vector<std::string>{"Wed, 6 Apr", "09", "30"}));
  gb.picker->setDate(Date::now());
  EXPECT_EQ(titles(*gb.picker).front(), "Today");
}

TEST(DatePickerWheelsTest, TappingARowAboveOrBelowTheBandTurnsTheWheelToIt) {
  TimeWheels wheels;
  wheels.tapRow(Kind::minute, 1);
  EXPECT_EQ(wheels.picker->date(), on5April(9, 35));
  EXPECT_EQ(wheels.changes, 1);
  wheels.tapRow(Kind::minute, 0);  // the band itself: nothing turns
  EXPECT_EQ(wheels.changes, 1);
  wheels.tapRow(Kind::minute, -2);
  EXPECT_EQ(wheels.picker->date(), on5April(9, 25));
  // The minutes go round within the hour.
  wheels.picker->setDate(on5April(9, 55));
  wheels.tapRow(Kind::minute, 1);
  EXPECT_EQ(wheels.picker->date(), on5April(9, 0));
  EXPECT_EQ(wheels.changes, 3);
}

TEST(DatePickerWheelsTest, DraggingTurnsByWholeRowsWhenTheFingerLifts) {
  TimeWheels wheels;
  wheels.dragUp(Kind::hour, 2);
  EXPECT_EQ(wheels.picker->date(), on5April(11, 30));
  EXPECT_EQ(wheels.changes, 1);
  // A drag settles on the nearest row; under half a row turns nothing.
  wheels.dragUp(Kind::hour, -0.8);
  EXPECT_EQ(wheels.picker->date(), on5April(10, 30));
  wheels.dragUp(Kind::minute, 0.4);
  EXPECT_EQ(wheels.picker->date(), on5April(10, 30));
  EXPECT_EQ(wheels.changes, 2);
  // On a 12-hour clock the hour goes on past 12 into the afternoon.
  wheels.dragUp(Kind::hour, 3);
  EXPECT_EQ(wheels.picker->date(), on5April(13, 30));
  EXPECT_EQ(titles(*wheels.picker), (std::vector<std::string>{"1", "30", "PM"}));
}

TEST(DatePickerWheelsTest, TurningPastTheLimitsStopsAtThem) {
  TimeWheels wheels;
  wheels.picker->setMaximumDate(on5April(10, 45));
  wheels.picker->setMinimumDate(on5April(9, 15));
  wheels.dragUp(Kind::hour, 3);
  EXPECT_EQ(wheels.picker->date(), on5April(10, 45));
  wheels.tapRow(Kind::minute, -2);
  EXPECT_EQ(wheels.picker->date(), on5April(10, 35));
  wheels.dragUp(Kind::hour, -2);
  EXPECT_EQ(wheels.picker->date(), on5April(9, 15));
  EXPECT_EQ(wheels.changes, 3);
  wheels.tapRow(Kind::period, 1);  // 21:15 is past the end: stays at the end
  EXPECT_EQ(wheels.picker->date(), on5April(10, 45));
}

TEST(DatePickerWheelsTest, TheWheelsEndWhereADateKeepsItsMilliseconds) {
  // Past about the year 36,800 a date has no ISO 8601 text with
  // milliseconds: the year and day wheels stop at the last one that has,
  // and at the start of the era at the other end.
  const ISO8601DateFormatter writer(ISO8601DateFormatter::Options::withInternetDateTime |
                                    ISO8601DateFormatter::Options::withFractionalSeconds);
  const DateInterval pickable = UIDatePicker::pickableDates();
  ASSERT_FALSE(writer.string(pickable.end()).empty());
  ASSERT_FALSE(writer.string(pickable.start).empty());
  TimeWheels wheels;
  wheels.picker->setDatePickerMode(UIDatePicker::Mode::date);
  wheels.picker->setDate(pickable.end() - 400 * 86400.0);
  const std::string lastYear = std::to_string(
      wheels.picker->calendar().component(Calendar::Component::year, pickable.end()));
  for (int turn = 0; turn < 3; ++turn) {
    wheels.tapRow(Kind::year, 1);
    EXPECT_LE(wheels.picker->date(), pickable.end());
    EXPECT_FALSE(writer.string(wheels.picker->date()).empty());
  }
  // The wheel stops in the last year.
  EXPECT_EQ(titles(*wheels.picker).back(), lastYear);

  wheels.picker->setDatePickerMode(UIDatePicker::Mode::dateAndTime);
  wheels.picker->setDate(pickable.end() + 86400 * 30.0);  // set from code: kept within too
  EXPECT_EQ(wheels.picker->date(), pickable.end());
  wheels.tapRow(Kind::day, 2);
  EXPECT_LE(wheels.picker->date(), pickable.end());
  EXPECT_GT(wheels.picker->date(), pickable.end() - 5 * 60);
  // The first day of the era, where the year wheel ends too.
  wheels.picker->setDate(pickable.start - 1);
  EXPECT_EQ(wheels.picker->date(), pickable.start);
  wheels.tapRow(Kind::day, -1);
  EXPECT_EQ(wheels.picker->date(), pickable.start);
  EXPECT_FALSE(writer.string(wheels.picker->date()).empty());
  // Limits past them are taken at them.
  wheels.picker->setMaximumDate(pickable.end() + 1e9);
  wheels.picker->setMinimumDate(pickable.start - 1e9);
  EXPECT_EQ(wheels.picker->maximumDate(), pickable.end());
  EXPECT_EQ(wheels.picker->minimumDate(), pickable.start);
}

TEST(DatePickerWheelsTest, ThePeriodWheelFlipsTwelveHours) {
  TimeWheels wheels;
  wheels.tapRow(Kind::period, 1);
  EXPECT_EQ(wheels.picker->date(), on5April(21, 30));
  EXPECT_EQ(titles(*wheels.picker), (std::vector<std::string>{"9", "30", "PM"}));
  wheels.tapRow(Kind::period, 2);  // past its last row: stays
  wheels.dragUp(Kind::period, 3);
  EXPECT_EQ(wheels.picker->date(), on5April(21, 30));
  wheels.dragUp(Kind::period, -3);
  EXPECT_EQ(wheels.picker->date(), on5April(9, 30));
  EXPECT_EQ(wheels.changes, 2);
}

TEST(DatePickerWheelsTest, DrawsTheRowsAroundABandInTheMiddle) {
  TimeWheels wheels;
  wheels.picker->setMaximumDate(on5April(10, 45));
  wheels.picker->setBackgroundColor(UIColor::white());
  const auto image = ViewRenderer::image(*wheels.picker, 2);
  ASSERT_NE(image, nullptr);
  if (const char* folder = std::getenv("VELLOMAR_SCREEN_RENDERS")) {
    auto write = [&](const UIImage& rendered, const char* name) {
      const auto png = rendered.pngData();
      ASSERT_TRUE(png.has_value());
      std::ofstream(std::filesystem::path(folder) / name, std::ios::binary)
          .write(reinterpret_cast<const char*>(png->bytes().data()),
                 static_cast<std::streamsize>(png->bytes().size()));
    };
    write(*image, "date-picker-time-wheels.png");
    // The other modes, for a look.
    TimeWheels other("en_GB");
    other.picker->setBackgroundColor(UIColor::white());
    other.picker->setDatePickerMode(UIDatePicker::Mode::date);
    write(*ViewRenderer::image(*other.picker, 2), "date-picker-date-wheels.png");
    other.picker->setDatePickerMode(UIDatePicker::Mode::dateAndTime);
    write(*ViewRenderer::image(*other.picker, 2), "date-picker-date-and-time-wheels.png");
  }
  // The band is a light grey across the picker, white above and below it.
  const int middle = static_cast<int>(UIDatePicker::wheelsHeight);  // the centre at scale 2
  const auto band = image->pixel(30, middle);
  EXPECT_LT(band.r, 250);
  EXPECT_GT(band.r, 220);
  EXPECT_EQ(image->pixel(30, middle - 40), (UIImage::RGBA{255, 255, 255, 255}));
  EXPECT_EQ(image->pixel(4, middle), (UIImage::RGBA{255, 255, 255, 255}));
  // The selected row is dark; rows fade with their distance from the band.
  auto darkest = [&](Kind kind, int rows) {
    const CGRect frame = wheels.frameOf(kind);
    int least = 255;
    const int top =
        static_cast<int>(2 * (frame.midY() + (rows - 0.4) * UIDatePicker::wheelRowHeight));
    const int bottom =
        static_cast<int>(2 * (frame.midY() + (rows + 0.4) * UIDatePicker::wheelRowHeight));
    for (int y = top; y < bottom; ++y) {
      for (int x = static_cast<int>(2 * frame.minX()); x < static_cast<int>(2 * frame.maxX());
           ++x) {
        least = std::min<int>(least, image->pixel(x, y).g);
      }
    }
    return least;
  };
  EXPECT_LT(darkest(Kind::minute, 0), 60);
  EXPECT_GT(darkest(Kind::minute, -2), darkest(Kind::minute, -1));
  EXPECT_GT(darkest(Kind::minute, -1), darkest(Kind::minute, 0));
  // 11 and 12 o'clock are past the maximum: dimmed below their neighbours.
  EXPECT_GT(darkest(Kind::hour, 2), darkest(Kind::hour, -2));
}

}  // namespace
