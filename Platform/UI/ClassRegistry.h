#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

// Classes by name. C++ has no run-time class lookup, so a class that the
// platform makes from a name (the application delegate named to
// UIApplicationMain, the scene delegate named by a scene configuration) is
// registered with a factory under that name, and a class that only has to be
// known to exist (a test harness registers "XCTestCase") with its name alone.
// Used on the main thread.

// Whether a class of that name is registered (with or without a factory).
bool NSClassFromString(std::string_view name);

// Makes a name known without a factory, and forgets it again. A name
// registered several times (here and with factories) stays known until each
// registration is undone.
void registerClassName(std::string_view name);
void unregisterClassName(std::string_view name);

// The name a class reports: the type name it gives itself with UI_TYPE_NAME
// (see UIResponder.h). A class that does not name itself does not compile.
template <class T>
std::string NSStringFromClass() {
  static_assert(std::is_same_v<decltype(&T::typeName), std::string_view (T::*)() const>,
                "the class names itself with UI_TYPE_NAME");
  return std::string(T::kTypeName);
}

// The factories of the classes of one kind, by name:
//
//   UIApplicationDelegateClasses::registerClass("AppDelegate",
//                                               [] { return std::make_shared<AppDelegate>(); });
//   UISceneDelegateClasses::registerClass<SceneDelegate>();   // under NSStringFromClass
//   auto delegate = UISceneDelegateClasses::make("SceneDelegate");
template <class Base>
class ClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Base>()>;

  // Registers (or replaces) the factory of a name.
  static void registerClass(const std::string& name, Factory factory) {
    auto& known = factories();
    if (known.find(name) == known.end()) registerClassName(name);
    known[name] = std::move(factory);
  }
  template <class T>
  static void registerClass() {
    registerClass(NSStringFromClass<T>(), [] { return std::make_shared<T>(); });
  }
  static void unregisterClass(std::string_view name) {
    auto& known = factories();
    const auto found = known.find(name);
    if (found == known.end()) return;
    known.erase(found);
    unregisterClassName(name);
  }

  static bool contains(std::string_view name) { return factories().contains(name); }
  // A new object of the class; none for a name without a factory here.
  static std::shared_ptr<Base> make(std::string_view name) {
    const auto& known = factories();
    const auto found = known.find(name);
    if (found == known.end() || !found->second) return nullptr;
    const Factory factory = found->second;  // the factory may register classes itself
    return factory();
  }

 private:
  static std::map<std::string, Factory, std::less<>>& factories() {
    static std::map<std::string, Factory, std::less<>> known;
    return known;
  }
};
