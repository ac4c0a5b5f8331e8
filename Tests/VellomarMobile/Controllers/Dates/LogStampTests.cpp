/*
 * Pins the text of log stamps: UTC with a +0000 suffix, cut to whole seconds.
 */
#include <gtest/gtest.h>

#include "VellomarMobile/Controllers/LoggingController.h"

namespace {

TEST(LogWriter, StampsInUTCWhateverTheDevicesTimeZone) {
  EXPECT_EQ(LogWriter::stampDescription(Date()), "2001-01-01 00:00:00 +0000");
  EXPECT_EQ(LogWriter::stampDescription(Date::fromTimeIntervalSince1970(1709647629.75)),
            "2024-03-05 14:07:09 +0000");
  // Fractions round down, not towards zero: half a second before 1970 gives 23:59:59.
  EXPECT_EQ(LogWriter::stampDescription(Date::fromTimeIntervalSince1970(-0.5)),
            "1969-12-31 23:59:59 +0000");
}

}  // namespace
