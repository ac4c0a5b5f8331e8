// A table of child screens over a base of its owners (a record kind's
// Details tab listed over its page): a factory of the owner's own class
// opens its screen, and nothing for an owner of another class.
#include <gtest/gtest.h>

#include <memory>

#include "Platform/UI/UIViewController.h"
#include "VellomarMobile/Screens/Details/Record/ChildScreens.h"

namespace childscreens {

enum class State { opened, shared };

struct Model {};
class Page {
 public:
  virtual ~Page() = default;
  std::shared_ptr<Model> makeShared() { return std::make_shared<Model>(); }
};
class OwnTab : public Page {
 public:
  std::shared_ptr<Model> makeOwn(bool made) { return made ? std::make_shared<Model>() : nullptr; }
};
class OtherTab : public Page {};

class ChildScreen : public UIViewController {};

}  // namespace childscreens

template <>
struct ScreenOpener<childscreens::ChildScreen> {
  static std::shared_ptr<UIViewController> open(const std::shared_ptr<childscreens::Model>&) {
    return std::make_shared<childscreens::ChildScreen>();
  }
};

namespace childscreens {

TEST(ChildScreens, AFactoryOfTheOwnersOwnClassOpensOnlyForThatClass) {
  using Screens = ChildScreens<Page, State>;
  const Screens screens{{State::opened, Screens::over<ChildScreen>(&OwnTab::makeOwn, true)},
                        {State::shared, Screens::over<ChildScreen>(&Page::makeShared)}};
  OwnTab own;
  OtherTab other;

  EXPECT_TRUE(screens.screen(own, State::opened));
  EXPECT_FALSE(screens.screen(other, State::opened));
  EXPECT_TRUE(screens.screen(other, State::shared));

  // A factory that builds no view model opens nothing.
  const Screens unmade{{State::opened, Screens::over<ChildScreen>(&OwnTab::makeOwn, false)}};
  EXPECT_FALSE(unmade.screen(own, State::opened));
}

}  // namespace childscreens
