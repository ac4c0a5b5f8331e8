// A hosted declarative screen end to end: bindings to published state, state
// that outlives its view values, a size reader, layout and drawing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HostedScreen.h"
#include "Platform/Foundation/FileManager.h"

namespace {

using DeclarativeTesting::Node;

class SettingsModel : public ObservableObject {
 public:
  Published<bool> dailyUpdate{this, false};
  Published<std::string> title{this, "Settings"};
};

class CounterRow : public View {
 public:
  explicit CounterRow(std::string title, int start = 0)
      : title_(std::move(title)), count_(this, start) {}
  AnyView body() const override {
    return Button([count = count_] { count.set(count + 1); },
                  Text(title_ + " " + std::to_string(count_.get())));
  }

 private:
  std::string title_;
  State<int> count_;
};

class SettingsScreen : public View {
 public:
  explicit SettingsScreen(std::shared_ptr<SettingsModel> model) : model_(this, std::move(model)) {}
  AnyView body() const override {
    return VStack({Text(model_->title.get()),
                   Toggle(Text("Daily update"), model_.binding(&SettingsModel::dailyUpdate))
                       .padding(EdgeSet::horizontal(), 16)
                       .accessibilityIdentifier("daily-update"),
                   CounterRow(model_->title.get(), model_->title.get().size())});
  }

 private:
  ObservedObject<SettingsModel> model_;
};

TEST(HostedScreen, ToggleWritesThePublishedPropertyAndFollowsItsChangesOnTheNextTurn) {
  auto model = std::make_shared<SettingsModel>();
  HostedScreen screen{SettingsScreen(model)};
  const Node toggle = DeclarativeTesting::findIdentifier(*screen.host, "daily-update");
  ASSERT_TRUE(toggle);

  ASSERT_TRUE(DeclarativeTesting::flipToggle(*screen.host, toggle));
  EXPECT_TRUE(model->dailyUpdate.get());
  screen.settle();
  const CGRect knobTrack = DeclarativeTesting::descendant(toggle, "Switch")->globalFrame();
  const CGPoint leftOfTrack{knobTrack.minX() + 6, knobTrack.midY()};
  EXPECT_EQ(screen.pixel(leftOfTrack), (UIImage::RGBA{52, 199, 89, 255}));

  // A change made elsewhere shows after one turn of the main loop.
  model->dailyUpdate = false;
  EXPECT_EQ(screen.pixel(leftOfTrack), (UIImage::RGBA{52, 199, 89, 255}));
  RunLoop::main().runOneTurn();
  EXPECT_EQ(screen.pixel(leftOfTrack), (UIImage::RGBA{255, 255, 255, 255}));
  EXPECT_FALSE(DeclarativeTesting::isOn(toggle));
}

TEST(HostedScreen, StateSurvivesTheParentMakingNewViewValues) {
  auto model = std::make_shared<SettingsModel>();
  HostedScreen screen{SettingsScreen(model)};
  // The row starts at its initial value, taken once.
  ASSERT_TRUE(screen.text("Settings 8"));
  screen.tap(screen.text("Settings 8"));
  screen.tap(screen.text("Settings 9"));
  ASSERT_TRUE(screen.text("Settings 10")) << DeclarativeTesting::dumpTree(*screen.host);

  // The parent evaluates again and makes a new row value with a new title
  // and a new initial count: the count stays.
  model->title = "Prefs";
  screen.settle();
  EXPECT_TRUE(screen.text("Prefs 10"));
  EXPECT_FALSE(screen.text("Prefs 5"));
}

TEST(HostedScreen, VStackWithSpacerInFixedFramePlacesChildrenAtTheEdges) {
  HostedScreen screen(VStack({Text("Top"), Spacer(), Text("Bottom")}).frame(200, 300));
  const CGRect top = screen.frameOfText("Top");
  const CGRect bottom = screen.frameOfText("Bottom");
  // The frame is centred in the window; the texts are centred across it,
  // the first at its top and the last at its bottom.
  EXPECT_DOUBLE_EQ(top.minY(), (844 - 300) / 2.0);
  EXPECT_DOUBLE_EQ(bottom.maxY(), (844 + 300) / 2.0);
  EXPECT_DOUBLE_EQ(top.midX(), 195);
  EXPECT_DOUBLE_EQ(bottom.midX(), 195);
  const CGRect spacer = DeclarativeTesting::findNode(*screen.host, "Spacer")->globalFrame();
  EXPECT_DOUBLE_EQ(spacer.minY(), top.maxY() + 8);
  EXPECT_DOUBLE_EQ(spacer.maxY(), bottom.minY() - 8);
}

struct SizeReaderData {
  std::string tag;
  CGSize size;
  bool operator==(const SizeReaderData&) const = default;
};

struct SizeReaderKey {
  using Value = std::vector<SizeReaderData>;
  static inline Value defaultValue{};
  static void reduce(Value& value, const std::function<Value()>& nextValue) {
    const Value next = nextValue();
    value.insert(value.end(), next.begin(), next.end());
  }
};

AnyView sizeReader(const AnyView& view, const std::string& tag) {
  return view.overlay(GeometryReader([tag](const GeometryProxy& proxy) {
    return Color::clear().preference<SizeReaderKey>({{tag, proxy.size()}});
  }));
}

TEST(HostedScreen, SizeReaderReportsTheMeasuredHeight) {
  std::vector<SizeReaderData> reported;
  HostedScreen screen(VStack({sizeReader(Text("Measured").padding(10), "text"),
                              sizeReader(Color::red().frame(std::nullopt, 40), "bar")})
                          .onPreferenceChange<SizeReaderKey>(
                              [&](const std::vector<SizeReaderData>& sizes) { reported = sizes; }));
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[0].tag, "text");
  EXPECT_DOUBLE_EQ(reported[0].size.height, screen.frameOfText("Measured").size.height + 20);
  EXPECT_EQ(reported[1].tag, "bar");
  EXPECT_DOUBLE_EQ(reported[1].size.height, 40);
}

TEST(HostedScreen, RendersToPNG) {
  HostedScreen screen(ZStack(
      {Color::white(), VStack({Text("Daily update"), Circle().fill(Color::blue()).frame(40, 40)})
                           .padding()
                           .background(Color::red())}));
  const auto path = std::filesystem::path(NSTemporaryDirectory()) / "declarative-screen.png";
  std::string error;
  ASSERT_TRUE(ViewRenderer::writePNG(*screen.window, path.string(), 2, &error)) << error;
  std::ifstream file(path, std::ios::binary);
  char signature[8] = {};
  file.read(signature, sizeof signature);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");

  const CGRect text = screen.frameOfText("Daily update");
  // Red padding around the content, the blue circle's centre below the text.
  EXPECT_EQ(screen.pixel({text.minX() - 8, text.midY()}), (UIImage::RGBA{255, 59, 48, 255}));
  EXPECT_EQ(screen.pixel({195, text.maxY() + 8 + 20}), (UIImage::RGBA{0, 122, 255, 255}));
  EXPECT_EQ(screen.pixel({5, 5}), (UIImage::RGBA{255, 255, 255, 255}));
  std::filesystem::remove(path);
}

}  // namespace
