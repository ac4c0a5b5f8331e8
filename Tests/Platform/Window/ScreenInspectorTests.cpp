// The description of the screen that `--inspect` writes after every frame:
// what window tests read instead of the display's pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Platform/DeclarativeUI/Stacks.h"
#include "Platform/DeclarativeUI/Text.h"
#include "Platform/DeclarativeUI/UIHostingController.h"
#include "Platform/Dispatch/RunLoop.h"
#include "Platform/UI/UIButton.h"
#include "Platform/UI/UICollectionViewCell.h"
#include "Platform/UI/UILabel.h"
#include "Platform/UI/UIScrollView.h"
#include "Platform/UI/UITextField.h"
#include "Platform/UI/UIWindow.h"
#include "Platform/Window/ScreenInspector.h"

namespace {

using nlohmann::json;

// The views described with the identifier.
std::vector<json> withId(const json& description, const std::string& id) {
  std::vector<json> found;
  for (const auto& view : description["views"]) {
    if (view["id"] == id) found.push_back(view);
  }
  return found;
}
json withText(const json& description, const std::string& text) {
  for (const auto& view : description["views"]) {
    if (view["text"] == text) return view;
  }
  return nullptr;
}
bool showsText(const json& description, const std::string& text) {
  for (const auto& view : description["views"]) {
    if (view["text"] == text) return true;
  }
  return false;
}

class ScreenInspectorTest : public ::testing::Test {
 protected:
  void SetUp() override { window->makeKeyAndVisible(); }
  json describe(double scale = 2) {
    window->layoutIfNeeded();
    return json::parse(ScreenInspector::describe(*window, scale, 7, false));
  }
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
};

TEST_F(ScreenInspectorTest, DescribesEachViewOnScreenWithItsNamesTextAndPixels) {
  auto title = std::make_shared<UILabel>(CGRect{20.25, 50, 200, 30});
  title->setText("Settings");
  title->setAccessibilityIdentifier("settings.title");
  auto save = std::make_shared<UIButton>(CGRect{20, 100, 100, 44});
  save->setTitle("Save", UIControl::State::normal());
  save->setAccessibilityIdentifier("save");
  save->setEnabled(false);
  auto star = std::make_shared<UIButton>(CGRect{140, 100, 44, 44});
  star->setAccessibilityLabel("Favourite");
  star->setSelected(true);
  auto tab = std::make_shared<UICollectionViewCell>(CGRect{200, 100, 80, 44});
  tab->setAccessibilityIdentifier("tab");
  tab->setSelected(true);
  auto password = std::make_shared<UITextField>(CGRect{20, 160, 350, 40});
  password->setSecureTextEntry(true);
  password->setText("secret");
  auto empty = std::make_shared<UITextField>(CGRect{20, 220, 350, 40});
  empty->setPlaceholder("name@company.com");
  for (const auto& view :
       std::vector<std::shared_ptr<UIView>>{title, save, star, tab, password, empty}) {
    window->addSubview(view);
  }
  ASSERT_TRUE(password->becomeFirstResponder());

  const json description = describe();
  EXPECT_EQ(description["frame"], 7);
  EXPECT_EQ(description["scale"], 2.0);
  EXPECT_EQ(description["animating"], false);
  EXPECT_EQ(description["views"][0]["class"], "UIWindow");

  const auto titles = withId(description, "settings.title");
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0]["class"], "UILabel");
  EXPECT_EQ(titles[0]["text"], "Settings");
  EXPECT_EQ(titles[0]["label"], "Settings");
  // Window pixels at 2x: whole pixels around the frame.
  EXPECT_EQ(titles[0]["frame"], json::array({40, 100, 401, 60}));
  EXPECT_EQ(titles[0]["visible"], titles[0]["frame"]);
  EXPECT_EQ(titles[0]["depth"], 1);

  const auto saves = withId(description, "save");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0]["text"], "Save");
  EXPECT_EQ(saves[0]["enabled"], false);
  EXPECT_EQ(saves[0]["selected"], false);

  ASSERT_EQ(withId(description, "tab").size(), 1u);
  EXPECT_EQ(withId(description, "tab")[0]["selected"], true);

  bool sawStar = false, sawPassword = false, sawPlaceholder = false;
  for (const auto& view : description["views"]) {
    if (view["label"] == "Favourite") {
      sawStar = true;
      EXPECT_EQ(view["id"], nullptr);
      EXPECT_EQ(view["selected"], true);
      EXPECT_EQ(view["enabled"], true);
    }
    if (view["class"] == "UITextField" && view["focused"] == true) {
      sawPassword = true;
      // Masked, as drawn: the password itself never shows.
      EXPECT_EQ(view["text"], "\u2022\u2022\u2022\u2022\u2022\u2022");
    }
    if (view["text"] == "name@company.com") sawPlaceholder = view["focused"] == false;
  }
  EXPECT_TRUE(sawStar);
  EXPECT_TRUE(sawPassword);
  EXPECT_TRUE(sawPlaceholder);
  EXPECT_EQ(ScreenInspector::describe(*window, 2, 7, false).find("secret"), std::string::npos);
}

TEST_F(ScreenInspectorTest, LeavesOutWhatIsClippedAwayAndWhatHiddenViewsHold) {
  auto list = std::make_shared<UIScrollView>(CGRect{0, 100, 390, 200});
  list->setContentSize({390, 1000});
  list->setAccessibilityIdentifier("list");
  window->addSubview(list);
  auto inView = std::make_shared<UILabel>(CGRect{0, 150, 390, 100});
  inView->setText("Row 2, half in view");
  auto below = std::make_shared<UILabel>(CGRect{0, 600, 390, 40});
  below->setText("Row 9, scrolled out");
  list->addSubview(inView);
  list->addSubview(below);
  auto sheet = std::make_shared<UIView>(CGRect{0, 400, 390, 300});
  sheet->setAccessibilityIdentifier("sheet");
  sheet->setHidden(true);
  auto sheetTitle = std::make_shared<UILabel>(CGRect{0, 0, 390, 40});
  sheetTitle->setText("Set Priority");
  sheet->addSubview(sheetTitle);
  window->addSubview(sheet);
  auto faded = std::make_shared<UILabel>(CGRect{0, 720, 390, 40});
  faded->setText("Faded out");
  faded->setAlpha(0);
  window->addSubview(faded);

  json description = describe(1);
  EXPECT_TRUE(showsText(description, "Row 2, half in view"));
  EXPECT_FALSE(showsText(description, "Row 9, scrolled out"));
  for (const auto& view : description["views"]) {
    if (view["text"] == "Row 2, half in view") {
      EXPECT_EQ(view["frame"], json::array({0, 250, 390, 100}));
      EXPECT_EQ(view["visible"], json::array({0, 250, 390, 50}));
    }
    if (view["text"] == "Faded out") {
      EXPECT_EQ(view["hidden"], true);
    }
  }
  const auto sheets = withId(description, "sheet");
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0]["hidden"], true);
  EXPECT_FALSE(showsText(description, "Set Priority"));
  ASSERT_EQ(withId(description, "list").size(), 1u);
  EXPECT_EQ(withId(description, "list")[0]["offset"], json::array({0, 0}));
  EXPECT_FALSE(sheets[0].contains("offset"));  // a scroll view's only

  // Scrolled, the later row comes in and the first goes; the list tells
  // its offset in pixels.
  list->setContentOffset({0, 500.25});
  sheet->setHidden(false);
  description = describe(2);
  EXPECT_FALSE(showsText(description, "Row 2, half in view"));
  EXPECT_TRUE(showsText(description, "Row 9, scrolled out"));
  EXPECT_TRUE(showsText(description, "Set Priority"));
  EXPECT_EQ(withId(description, "list")[0]["offset"], json::array({0, 1001}));
}

TEST_F(ScreenInspectorTest, DeclarativeViewsCarryTheirIdentifiersAndTexts) {
  auto hosting = std::make_shared<UIHostingController>(VStack(
      {Text("Today at a glance").accessibilityIdentifier("dashboard.title"), Text("Continue")}));
  window->setRootViewController(hosting);
  RunLoop::main().runUntilIdle();

  const json description = describe();
  const auto titles = withId(description, "dashboard.title");
  ASSERT_EQ(titles.size(), 1u);
  // The identifier sits on the text's container; the text is inside it.
  bool inside = false;
  for (const auto& view : description["views"]) {
    if (view["text"] == "Today at a glance") {
      inside = view["frame"][1] >= titles[0]["frame"][1] && view["depth"] > titles[0]["depth"];
    }
  }
  EXPECT_TRUE(inside);
  EXPECT_TRUE(showsText(description, "Continue"));
}

TEST_F(ScreenInspectorTest, TellsThePointerAndTheTouchedViewWithItsAncestorsByRef) {
  auto cell = std::make_shared<UICollectionViewCell>(CGRect{0, 100, 390, 60});
  auto title = std::make_shared<UILabel>(CGRect{16, 10, 200, 20});
  title->setText("Offer letter");
  cell->contentView()->addSubview(title);
  auto other = std::make_shared<UILabel>(CGRect{16, 200, 200, 20});
  other->setText("Annual leave");
  window->addSubview(cell);
  window->addSubview(other);
  window->layoutIfNeeded();

  const json untouched = json::parse(ScreenInspector::describe(*window, 2, 1, false));
  EXPECT_TRUE(untouched["pointer"].is_null());
  EXPECT_EQ(untouched["touch"]["count"], 0);
  EXPECT_TRUE(untouched["touch"]["views"].empty());

  const json touched = json::parse(ScreenInspector::describe(
      *window, 2, 2, false,
      {.pointer = CGPoint{2, 3},
       .touches = 4,
       .touchPixel = {40, 230},
       .touchViews = {title.get(), cell->contentView().get(), cell.get(), window.get()}}));
  EXPECT_EQ(touched["pointer"], json::array({2, 3}));
  EXPECT_EQ(touched["touch"]["count"], 4);
  EXPECT_EQ(touched["touch"]["pixel"], json::array({40, 230}));
  // The touched view first, then its ancestors up to the window, each named
  // as the views list names it; another view has a ref of its own.
  std::map<std::string, json> byRef;
  for (const auto& view : touched["views"]) byRef[view["ref"]] = view;
  const json& chain = touched["touch"]["views"];
  ASSERT_EQ(chain.size(), 4u);
  EXPECT_EQ(byRef[chain[0]]["text"], "Offer letter");
  EXPECT_EQ(byRef[chain[2]]["class"], std::string(cell->typeName()));
  EXPECT_EQ(byRef[chain[3]]["depth"], 0);
  EXPECT_EQ(std::count(chain.begin(), chain.end(), withText(touched, "Annual leave")["ref"]), 0);
}

TEST_F(ScreenInspectorTest, TellsAnyTextAsJSONAndWhetherTheAppWasQuiet) {
  const std::string quoted = "He said \"no\"\n\tC:\\tmp \x01 \u00e9\u2026";
  auto label = std::make_shared<UILabel>(CGRect{0, 100, 390, 30});
  label->setText(quoted);
  auto broken = std::make_shared<UILabel>(CGRect{0, 200, 390, 30});
  broken->setText("caf\xe9");
  window->addSubview(label);
  window->addSubview(broken);
  window->layoutIfNeeded();

  const json busy = json::parse(ScreenInspector::describe(*window, 2, 1, false));
  EXPECT_TRUE(showsText(busy, quoted));
  // Bytes that are not UTF-8 show as U+FFFD.
  EXPECT_TRUE(showsText(busy, "caf\ufffd"));
  EXPECT_EQ(busy["quiet"], false);
  EXPECT_TRUE(busy["scale"].is_number_float());
  ScreenInspector::Input atRest;
  atRest.quiet = true;
  const json quiet = json::parse(ScreenInspector::describe(*window, 2, 2, false, atRest));
  EXPECT_EQ(quiet["quiet"], true);
}

TEST_F(ScreenInspectorTest, WritesTheDescriptionWholeOrNotAtAll) {
  auto label = std::make_shared<UILabel>(CGRect{0, 100, 200, 30});
  label->setText("Hello");
  window->addSubview(label);
  window->layoutIfNeeded();
  const auto folder = std::filesystem::path(::testing::TempDir()) / "screen-inspector";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);

  const ScreenInspector inspector(folder.string());
  std::string error;
  ASSERT_TRUE(inspector.write({window.get()}, 1, 1, true, ScreenInspector::Input(), &error))
      << error;
  label->setText("Hello again");
  ASSERT_TRUE(inspector.write({window.get()}, 1, 2, false, ScreenInspector::Input(), &error))
      << error;
  std::ifstream file(inspector.path());
  std::stringstream text;
  text << file.rdbuf();
  const json written = json::parse(text.str());
  EXPECT_EQ(written["frame"], 2);
  EXPECT_TRUE(showsText(written, "Hello again"));
  // Only the description itself is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                          std::filesystem::directory_iterator()),
            1);

  const ScreenInspector nowhere((folder / "missing").string());
  EXPECT_FALSE(nowhere.write({window.get()}, 1, 3, false, ScreenInspector::Input(), &error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

}  // namespace

namespace {

// Every window on screen is described: the views of each in drawing order,
// the window behind first, and the windows front to back, the key one told.
TEST_F(ScreenInspectorTest, DescribesEveryWindowOnScreenFrontToBack) {
  auto back = std::make_shared<UILabel>();
  back->setText("Candidate");
  back->setFrame({20, 100, 200, 30});
  window->addSubview(back);
  auto front = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  auto sheet = std::make_shared<UILabel>();
  sheet->setText("Call with");
  sheet->setFrame({20, 700, 200, 30});
  front->addSubview(sheet);
  front->makeKeyAndVisible();
  window->layoutIfNeeded();
  front->layoutIfNeeded();
  const json description = json::parse(ScreenInspector::describe(
      std::vector<const UIView*>{window.get(), front.get()}, 2, 7, false, {}));

  const json& windows = description["windows"];
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0]["class"], "UIWindow");
  EXPECT_TRUE(windows[0]["key"]);
  EXPECT_FALSE(windows[1]["key"]);
  std::vector<std::string> texts;
  for (const auto& view : description["views"]) {
    if (view["text"].is_string()) texts.push_back(view["text"]);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"Candidate", "Call with"}));
  EXPECT_EQ(windows[0]["ref"], description["views"][2]["ref"])
      << "the front window's views follow it";
  EXPECT_EQ(description["views"][2]["depth"], 0);
  EXPECT_EQ(description["views"][3]["frame"], (json{40, 1400, 400, 60}));
}

}  // namespace
