/*
 * Checks that with() runs its configuring function once on the given object and returns that same
 * shared object, not a copy; a function that does nothing leaves the earlier settings in place.
 */
#include "VellomarMobile/Foundation/Withable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class WithableBox : public NSObject {
 public:
  std::string label;
  int width = 0;
};

TEST(Withable, ConfiguresTheVeryObjectItWasGivenOnce) {
  auto box = std::make_shared<WithableBox>();
  int calls = 0;
  auto configured = with(box, [&](WithableBox& b) {
    ++calls;
    b.label = "name";
    b.width = 40;
  });
  EXPECT_EQ(configured, box);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(configured->label, "name");
  EXPECT_EQ(configured->width, 40);

  auto untouched = with(box, [](WithableBox&) {});
  EXPECT_EQ(untouched, box);
  EXPECT_EQ(untouched->label, "name");
}

}  // namespace
