// The application's life: UIApplicationMain with delegates made by name,
// scene configurations from the bundle, headless runs, termination, and the
// class registry behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "Platform/Dispatch/DispatchQueue.h"
#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/UI/NSLayoutAnchor.h"
#include "Platform/UI/NSLayoutConstraint.h"
#include "Platform/UI/UIApplicationMain.h"
#include "Platform/UI/UIImage.h"
#include "Platform/UI/UIKitDiagnostics.h"
#include "Platform/UI/UILayoutGuide.h"
#include "Platform/UI/UIScreen.h"
#include "Platform/UI/UIViewController.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Platform/Foundation/FoundationTestSupport.h"

namespace {

constexpr UIImage::RGBA kRed{255, 0, 0, 255};
constexpr UIImage::RGBA kBlue{0, 0, 255, 255};

// What the delegates were told, in order.
std::vector<std::string>& events() {
  static std::vector<std::string> list;
  return list;
}

class RecordingAppDelegate : public UIApplicationDelegate {
 public:
  // The configuration to answer for a connecting session; none: the default.
  static inline std::optional<UISceneConfiguration> configurationAnswer;
  // Runs at the end of the named callback, when set.
  static inline std::function<void(const std::string&)> onEvent;

  bool didFinishLaunchingWithOptions(UIApplication&, const LaunchOptions&) override {
    record("didFinishLaunching");
    return true;
  }
  UISceneConfiguration configurationForConnecting(
      UIApplication& application, UISceneSession& session,
      const UISceneConnectionOptions& options) override {
    record("configurationForConnecting " + session.role().rawValue);
    if (configurationAnswer) return *configurationAnswer;
    return UIApplicationDelegate::configurationForConnecting(application, session, options);
  }
  UIInterfaceOrientationMask supportedInterfaceOrientationsFor(UIApplication&, UIWindow*) override {
    return UIInterfaceOrientationMask::portrait;
  }
  void applicationDidBecomeActive(UIApplication&) override { record("applicationDidBecomeActive"); }
  void applicationWillResignActive(UIApplication&) override {
    record("applicationWillResignActive");
  }
  void applicationDidEnterBackground(UIApplication&) override {
    record("applicationDidEnterBackground");
  }
  void applicationWillTerminate(UIApplication&) override { record("applicationWillTerminate"); }

 private:
  static void record(const std::string& event) {
    events().push_back(event);
    if (onEvent) onEvent(event);
  }
};

// The root screen: red, with a blue bar under the safe area's top edge.
class RootController : public UIViewController {
 public:
  int appearances = 0;
  std::shared_ptr<UIView> bar = std::make_shared<UIView>();

  void viewDidLoad() override {
    view()->setBackgroundColor(UIColor::red());
    bar->setBackgroundColor(UIColor::blue());
    bar->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(bar);
    NSLayoutConstraint::activate(
        {bar->topAnchor().constraintEqualTo(view()->safeAreaLayoutGuide()->topAnchor()),
         bar->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
         bar->trailingAnchor().constraintEqualTo(view()->trailingAnchor()),
         bar->heightAnchor().constraintEqualToConstant(20)});
  }
  void viewDidAppear(bool) override {
    ++appearances;
    events().push_back("viewDidAppear");
  }
};

// A scene delegate that shows a RootController in a key window, as an app does.
class RecordingSceneDelegate : public UIWindowSceneDelegate {
 public:
  explicit RecordingSceneDelegate(std::string className) : className(std::move(className)) {}
  const std::string className;
  std::shared_ptr<RootController> root;

  void willConnectTo(UIScene& scene, UISceneSession&, const UISceneConnectionOptions&) override {
    events().push_back("willConnectTo " + className);
    auto* windowScene = dynamic_cast<UIWindowScene*>(&scene);
    if (!windowScene) return;
    root = std::make_shared<RootController>();
    auto window = std::make_shared<UIWindow>(*windowScene);
    window->setRootViewController(root);
    setWindow(window);
    window->makeKeyAndVisible();
  }
  void sceneWillEnterForeground(UIScene&) override {
    events().push_back("sceneWillEnterForeground");
  }
  void sceneDidBecomeActive(UIScene&) override { events().push_back("sceneDidBecomeActive"); }
  void sceneWillResignActive(UIScene&) override { events().push_back("sceneWillResignActive"); }
  void sceneDidEnterBackground(UIScene&) override { events().push_back("sceneDidEnterBackground"); }
  void sceneDidDisconnect(UIScene&) override { events().push_back("sceneDidDisconnect"); }
};

// A delegate class that names itself, for NSStringFromClass.
class NamedSceneDelegate : public UIResponder, public UIWindowSceneDelegate {
  UI_TYPE_NAME(NamedSceneDelegate)
};

const std::string kSceneDelegate = "RecordingSceneDelegate";
const std::string kOtherSceneDelegate = "OtherSceneDelegate";

JSON manifestWith(JSON configurations) {
  return {{"UISceneConfigurations",
           {{"UIWindowSceneSessionRoleApplication", std::move(configurations)}}}};
}

JSON defaultManifest() {
  return manifestWith(JSON::array({{{"UISceneConfigurationName", "Default Configuration"},
                                    {"UISceneDelegateClassName", kSceneDelegate}},
                                   {{"UISceneConfigurationName", "Other Configuration"},
                                    {"UISceneDelegateClassName", kOtherSceneDelegate}}}));
}

class ApplicationMainTest : public testing::Test {
 protected:
  void SetUp() override {
    events().clear();
    RecordingAppDelegate::configurationAnswer.reset();
    RecordingAppDelegate::onEvent = nullptr;
    UIApplicationDelegateClasses::registerClass("RecordingAppDelegate", [this] {
      appDelegate = std::make_shared<RecordingAppDelegate>();
      return appDelegate;
    });
    for (const auto& name : {kSceneDelegate, kOtherSceneDelegate}) {
      UISceneDelegateClasses::registerClass(name, [this, name] {
        sceneDelegate = std::make_shared<RecordingSceneDelegate>(name);
        return sceneDelegate;
      });
    }
    UIKitDiagnostics::setHandler(
        [this](const std::string& message) { reports.push_back(message); });
    useManifest(defaultManifest());
  }

  void TearDown() override {
    UIApplicationDelegateClasses::unregisterClass("RecordingAppDelegate");
    UISceneDelegateClasses::unregisterClass(kSceneDelegate);
    UISceneDelegateClasses::unregisterClass(kOtherSceneDelegate);
    RecordingAppDelegate::onEvent = nullptr;
    UIKitDiagnostics::setHandler(nullptr);
  }

  // The bundle's Info.json declares this scene manifest (none: no manifest).
  void useManifest(const std::optional<JSON>& manifest) {
    JSON info = {{"CFBundleIdentifier", "com.vellomar.LifecycleTests"}};
    if (manifest) info["UIApplicationSceneManifest"] = *manifest;
    std::ofstream(folder.path() / "Info.json") << info.dump();
    bundle = Bundle::atPath(folder.path());
  }

  // Runs headless; `whenIdle` looks at the running app.
  int runHeadless(std::optional<std::string> delegateClassName, std::function<void()> whenIdle) {
    return UIApplicationMain(
        0, nullptr, std::nullopt, std::move(delegateClassName),
        {.runUntilIdle = true, .whenIdle = std::move(whenIdle), .bundle = bundle});
  }

  ScratchFolder folder;
  std::shared_ptr<Bundle> bundle;
  std::shared_ptr<RecordingAppDelegate> appDelegate;
  std::shared_ptr<RecordingSceneDelegate> sceneDelegate;
  std::vector<std::string> reports;
};

TEST_F(ApplicationMainTest, CallsTheDelegatesInOrderAndEndsWhenIdle) {
  std::shared_ptr<UIScene> scene;
  int nestedResult = 0;
  const int result = runHeadless("RecordingAppDelegate", [&] {
    events().push_back("idle");
    const auto& application = UIApplication::shared();
    EXPECT_EQ(application->delegate(), appDelegate);
    ASSERT_EQ(application->connectedScenes().size(), 1u);
    scene = application->connectedScenes().front();
    EXPECT_EQ(scene->delegate(), sceneDelegate);
    EXPECT_EQ(scene->activationState(), UISceneActivationState::foregroundActive);
    EXPECT_EQ(scene->session()->scene(), scene);
    EXPECT_EQ(application->supportedInterfaceOrientations(application->keyWindow()),
              UIInterfaceOrientationMask::portrait);
    nestedResult = UIApplicationMain(0, nullptr, std::nullopt, std::nullopt);
  });

  EXPECT_EQ(result, 0);
  EXPECT_EQ(
      events(),
      (std::vector<std::string>{
          "didFinishLaunching", "configurationForConnecting UIWindowSceneSessionRoleApplication",
          "willConnectTo RecordingSceneDelegate", "viewDidAppear", "sceneWillEnterForeground",
          "sceneDidBecomeActive", "applicationDidBecomeActive", "idle", "applicationWillTerminate",
          "sceneDidDisconnect"}));
  // A second run while one runs is refused and leaves the first alone.
  EXPECT_EQ(nestedResult, EXIT_FAILURE);
  EXPECT_EQ(reports,
            (std::vector<std::string>{"UIApplicationMain called while the application runs"}));
  // Ended: scenes disconnected and released, the delegate let go.
  EXPECT_EQ(scene->activationState(), UISceneActivationState::unattached);
  EXPECT_TRUE(UIApplication::shared()->connectedScenes().empty());
  EXPECT_EQ(UIApplication::shared()->delegate(), nullptr);
}

// Which scene delegate a connecting scene gets, and with which configuration.
struct ConfigurationCase {
  const char* what;
  std::optional<std::string> appDelegate;
  std::optional<UISceneConfiguration> answer;  // the app delegate's; none: its default
  std::optional<JSON> manifest;
  std::optional<std::string> expectedSceneDelegate;
  std::optional<std::string> expectedConfigurationName;
  std::size_t expectedReports = 0;
};

UISceneConfiguration configuration(std::optional<std::string> name,
                                   std::optional<std::string> delegateClassName = std::nullopt) {
  UISceneConfiguration result(std::move(name), UISceneSessionRole::windowApplication);
  result.delegateClassName = std::move(delegateClassName);
  return result;
}

TEST_F(ApplicationMainTest, SceneDelegateComesFromTheConfigurationOrTheBundle) {
  const std::vector<ConfigurationCase> cases{
      {"the delegate names a configuration the bundle declares", "RecordingAppDelegate",
       configuration("Other Configuration"), defaultManifest(), kOtherSceneDelegate,
       "Other Configuration"},
      {"a class set on the configuration wins over the bundle's", "RecordingAppDelegate",
       configuration("Default Configuration", kOtherSceneDelegate), defaultManifest(),
       kOtherSceneDelegate, "Default Configuration"},
      {"a configuration the bundle does not declare has no delegate", "RecordingAppDelegate",
       configuration("Elsewhere"), defaultManifest(), std::nullopt, "Elsewhere"},
      {"the delegate's default is the bundle's first configuration", "RecordingAppDelegate",
       std::nullopt, defaultManifest(), kSceneDelegate, "Default Configuration"},
      {"without an application delegate the bundle's first configuration", std::nullopt,
       std::nullopt, defaultManifest(), kSceneDelegate, "Default Configuration"},
      {"an unknown application delegate is reported; the bundle still serves", "NoSuchDelegate",
       std::nullopt, defaultManifest(), kSceneDelegate, "Default Configuration", 1},
      {"no manifest, no delegate: a nameless configuration and no scene delegate", std::nullopt,
       std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {"an unregistered scene delegate class is reported", std::nullopt, std::nullopt,
       manifestWith(JSON::array({{{"UISceneConfigurationName", "Default Configuration"},
                                  {"UISceneDelegateClassName", "NoSuchSceneDelegate"}}})),
       std::nullopt, "Default Configuration", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    appDelegate.reset();
    sceneDelegate.reset();
    reports.clear();
    RecordingAppDelegate::configurationAnswer = c.answer;
    useManifest(c.manifest);

    std::optional<std::string> madeSceneDelegate;
    std::optional<UISceneConfiguration> used;
    bool hadAppDelegate = false;
    const int result = runHeadless(c.appDelegate, [&] {
      hadAppDelegate = UIApplication::shared()->delegate() != nullptr;
      const auto& scene = UIApplication::shared()->connectedScenes().at(0);
      EXPECT_EQ(scene->session()->role(), UISceneSessionRole::windowApplication);
      EXPECT_EQ(scene->delegate() != nullptr, sceneDelegate != nullptr);
      if (sceneDelegate) madeSceneDelegate = sceneDelegate->className;
      used = scene->session()->configuration();
    });

    EXPECT_EQ(result, 0);
    EXPECT_EQ(hadAppDelegate, c.appDelegate == "RecordingAppDelegate");
    EXPECT_EQ(madeSceneDelegate, c.expectedSceneDelegate);
    ASSERT_TRUE(used);
    EXPECT_EQ(used->name(), c.expectedConfigurationName);
    EXPECT_EQ(used->role(), UISceneSessionRole::windowApplication);
    EXPECT_EQ(reports.size(), c.expectedReports);
  }
}

TEST_F(ApplicationMainTest, HeadlessRunRendersTheKeyWindowAfterTheRootAppeared) {
  const auto path = (folder.path() / "screen.png").string();
  bool written = false;
  std::weak_ptr<UIWindow> weakWindow;
  const int result = runHeadless(std::nullopt, [&] {
    ASSERT_TRUE(sceneDelegate && sceneDelegate->root);
    const auto window = sceneDelegate->window();
    weakWindow = window;
    const auto& scene = UIApplication::shared()->connectedScenes().at(0);
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_EQ(window->windowScene(), scene);
    EXPECT_EQ(std::static_pointer_cast<UIWindowScene>(scene)->windows(),
              (std::vector<std::shared_ptr<UIWindow>>{window}));
    EXPECT_EQ(window->bounds(), UIScreen::main().bounds());
    EXPECT_EQ(sceneDelegate->root->appearances, 1);
    // Laid out within the run: the bar sits under the status bar.
    EXPECT_EQ(sceneDelegate->root->bar->frame(), (CGRect{0, 47, 390, 20}));
    written = writeKeyWindowPNG(path);
  });

  EXPECT_EQ(result, 0);
  ASSERT_TRUE(written);
  const auto image = UIImage::fromData(Data::contentsOf(URL::fileURLWithPath(path)));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->size(), (CGSize{390, 844}));
  EXPECT_EQ(image->pixel(10, 20), kRed);
  EXPECT_EQ(image->pixel(10, 57), kBlue);
  EXPECT_EQ(image->pixel(10, 500), kRed);

  // The ended app keeps nothing: the scene delegate (held here) held the window.
  sceneDelegate.reset();
  EXPECT_TRUE(weakWindow.expired());
  std::string error;
  EXPECT_FALSE(writeKeyWindowPNG(path, &error));
  EXPECT_EQ(error, "there is no key window");
}

TEST_F(ApplicationMainTest, TerminateEndsTheLoopWithItsCode) {
  // While the loop runs: the first call counts, later ones are ignored.
  RecordingAppDelegate::onEvent = [](const std::string& event) {
    if (event != "applicationDidBecomeActive") return;
    DispatchQueue::main().async([] {
      UIApplication::shared()->terminate(3);
      UIApplication::shared()->terminate(4);
    });
    // Ends a broken run instead of hanging the tests.
    DispatchQueue::main().asyncAfter(DispatchTime::now() + SchedulerStride::seconds(5),
                                     [] { UIApplication::shared()->terminate(99); });
  };
  EXPECT_EQ(UIApplicationMain(0, nullptr, std::nullopt, "RecordingAppDelegate", {.bundle = bundle}),
            3);
  EXPECT_EQ(std::count(events().begin(), events().end(), "applicationWillTerminate"), 1);

  // During launch: no scene connects and the loop never runs.
  events().clear();
  RecordingAppDelegate::onEvent = [](const std::string& event) {
    if (event == "didFinishLaunching") UIApplication::shared()->terminate(5);
  };
  EXPECT_EQ(UIApplicationMain(0, nullptr, std::nullopt, "RecordingAppDelegate", {.bundle = bundle}),
            5);
  EXPECT_EQ(events(), (std::vector<std::string>{"didFinishLaunching", "applicationWillTerminate"}));

  // Outside UIApplicationMain there is nothing to end.
  events().clear();
  UIApplication::shared()->setDelegate(std::make_shared<RecordingAppDelegate>());
  UIApplication::shared()->terminate(7);
  UIApplication::shared()->setDelegate(nullptr);
  EXPECT_TRUE(events().empty());
}

TEST_F(ApplicationMainTest, ClosingTheLastSceneTakesItThroughTheBackgroundAndEndsTheApp) {
  std::shared_ptr<UIScene> scene;
  const int result = runHeadless("RecordingAppDelegate", [&] {
    const auto& application = UIApplication::shared();
    scene = application->connectedScenes().front();
    events().clear();
    application->requestSceneSessionDestruction(*scene->session());
    EXPECT_TRUE(application->connectedScenes().empty());
    EXPECT_EQ(scene->activationState(), UISceneActivationState::unattached);
    application->requestSceneSessionDestruction(*scene->session());  // gone: ignored
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(events(),
            (std::vector<std::string>{"sceneWillResignActive", "applicationWillResignActive",
                                      "sceneDidEnterBackground", "applicationDidEnterBackground",
                                      "sceneDidDisconnect", "applicationWillTerminate"}));
}

TEST(ClassRegistryTest, NamesAreKnownWhileRegisteredOneWayOrTheOther) {
  EXPECT_FALSE(NSClassFromString("XCTestCase"));
  registerClassName("XCTestCase");
  EXPECT_TRUE(NSClassFromString("XCTestCase"));
  unregisterClassName("XCTestCase");
  EXPECT_FALSE(NSClassFromString("XCTestCase"));

  // Registered under its own type name; known both ways until both are undone.
  EXPECT_EQ(NSStringFromClass<NamedSceneDelegate>(), "NamedSceneDelegate");
  UISceneDelegateClasses::registerClass<NamedSceneDelegate>();
  registerClassName("NamedSceneDelegate");
  EXPECT_NE(std::dynamic_pointer_cast<NamedSceneDelegate>(
                UISceneDelegateClasses::make("NamedSceneDelegate")),
            nullptr);
  EXPECT_EQ(UIApplicationDelegateClasses::make("NamedSceneDelegate"), nullptr);
  UISceneDelegateClasses::unregisterClass("NamedSceneDelegate");
  EXPECT_EQ(UISceneDelegateClasses::make("NamedSceneDelegate"), nullptr);
  EXPECT_TRUE(NSClassFromString("NamedSceneDelegate"));
  unregisterClassName("NamedSceneDelegate");
  EXPECT_FALSE(NSClassFromString("NamedSceneDelegate"));
}

TEST(OrientationTest, ApplicationAsksItsDelegateAndControllersAllowAllButUpsideDown) {
  EXPECT_EQ(static_cast<unsigned>(UIInterfaceOrientationMask::landscape), 24u);
  EXPECT_EQ(UIInterfaceOrientationMask::allButUpsideDown,
            UIInterfaceOrientationMask::portrait | UIInterfaceOrientationMask::landscape);
  EXPECT_EQ(UIInterfaceOrientationMask::all & UIInterfaceOrientationMask::portraitUpsideDown,
            UIInterfaceOrientationMask::portraitUpsideDown);

  const auto& application = UIApplication::shared();
  EXPECT_EQ(application->supportedInterfaceOrientations(nullptr),
            UIInterfaceOrientationMask::allButUpsideDown);
  application->setDelegate(std::make_shared<RecordingAppDelegate>());
  EXPECT_EQ(application->supportedInterfaceOrientations(nullptr),
            UIInterfaceOrientationMask::portrait);
  application->setDelegate(nullptr);

  UIViewController controller;
  EXPECT_TRUE(controller.shouldAutorotate());
  EXPECT_EQ(controller.supportedInterfaceOrientations(),
            UIInterfaceOrientationMask::allButUpsideDown);
}

TEST(SceneTest, DeclaredConfigurationsSkipWhatIsNotAConfiguration) {
  ScratchFolder folder;
  JSON info = {{"UIApplicationSceneManifest",
                manifestWith(JSON::array({"not an entry",
                                          {{"UISceneConfigurationName", 42}},
                                          {{"UISceneConfigurationName", "Main"},
                                           {"UISceneDelegateClassName", "SceneDelegate"}}}))}};
  std::ofstream(folder.path() / "Info.json") << info.dump();
  const auto bundle = Bundle::atPath(folder.path());

  const auto declared =
      UISceneConfiguration::declaredIn(*bundle, UISceneSessionRole::windowApplication);
  ASSERT_EQ(declared.size(), 2u);
  EXPECT_EQ(declared[0].name(), std::nullopt);
  EXPECT_EQ(declared[1].name(), "Main");
  EXPECT_EQ(declared[1].delegateClassName, "SceneDelegate");
  EXPECT_TRUE(UISceneConfiguration::declaredIn(*bundle, {"UIWindowSceneSessionRoleExternalDisplay"})
                  .empty());

  info["UIApplicationSceneManifest"] = "not a manifest";
  std::ofstream(folder.path() / "Info.json") << info.dump();
  EXPECT_TRUE(UISceneConfiguration::declaredIn(*Bundle::atPath(folder.path()),
                                               UISceneSessionRole::windowApplication)
                  .empty());
}

TEST(SceneTest, DescriptionsNameTheObject) {
  auto session = std::make_shared<UISceneSession>(
      UISceneSessionRole::windowApplication,
      UISceneConfiguration("Default Configuration", UISceneSessionRole::windowApplication));
  auto scene = std::make_shared<UIWindowScene>(session, UISceneConnectionOptions{});
  const std::string text = scene->description();
  EXPECT_TRUE(text.starts_with("<UIWindowScene: 0x")) << text;
  EXPECT_NE(text.find("role = UIWindowSceneSessionRoleApplication; persistentIdentifier = " +
                      session->persistentIdentifier()),
            std::string::npos)
      << text;
  EXPECT_TRUE(text.ends_with("activationState = UISceneActivationStateUnattached>")) << text;
  EXPECT_EQ(UIUserActivity{.activityType = "com.vellomar.browse"}.description(),
            "<UIUserActivity: activityType = com.vellomar.browse>");

  // A window outlives its scene safely.
  auto window = std::make_shared<UIWindow>(scene);
  scene.reset();
  EXPECT_EQ(window->windowScene(), nullptr);
}

}  // namespace
