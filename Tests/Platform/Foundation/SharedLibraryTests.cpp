#include "Platform/Foundation/SharedLibrary.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <gumbo.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

namespace {

// A library none of these tests' own libraries need: it is loaded only by
// the opens below.
constexpr const char* kLibrary = "libgumbo.so.1";

bool loaded(const char* fileName) {
  void* handle = dlopen(fileName, RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

TEST(SharedLibraryTests, LoadsOnOpenAndCallsItsFunctionsAndData) {
  ASSERT_FALSE(loaded(kLibrary)) << "the test program links " << kLibrary << " itself";
  std::string error;
  const auto library = SharedLibrary::open(kLibrary, &error);
  ASSERT_NE(library, nullptr) << error;
  EXPECT_TRUE(loaded(kLibrary));
  EXPECT_EQ(library->fileName(), kLibrary);

  const auto parse = library->function<decltype(gumbo_parse)>("gumbo_parse", &error);
  decltype(gumbo_destroy_output)* destroy = nullptr;
  EXPECT_TRUE(library->bind(destroy, "gumbo_destroy_output", &error));
  const auto* options =
      static_cast<const GumboOptions*>(library->symbol("kGumboDefaultOptions", &error));
  ASSERT_TRUE(parse && destroy && options) << error;
  GumboOutput* output = parse("<p>Hello</p>");
  ASSERT_NE(output, nullptr);
  ASSERT_EQ(output->root->type, GUMBO_NODE_ELEMENT);
  EXPECT_EQ(output->root->v.element.tag, GUMBO_TAG_HTML);
  destroy(options, output);
}

TEST(SharedLibraryTests, OpensShareOneLoadThatOutlivesThem) {
  void* first = nullptr;
  {
    const auto one = SharedLibrary::open(kLibrary);
    const auto two = SharedLibrary::open(kLibrary);
    ASSERT_TRUE(one && two);
    first = one->symbol("gumbo_parse");
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(two->symbol("gumbo_parse"), first);
  }
  // Functions and types a closed library handed out stay callable.
  EXPECT_TRUE(loaded(kLibrary));
  const auto again = SharedLibrary::open(kLibrary);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->symbol("gumbo_parse"), first);
}

TEST(SharedLibraryTests, MissingLibrariesAndSymbolsSayWhat) {
  struct Case {
    const char* fileName;
    const char* inError;
  };
  for (const Case& missing :
       {Case{"libvellomar-missing.so.1", "libvellomar-missing.so.1"},
        Case{"/nonexistent/libz.so.1", "/nonexistent/libz.so.1"}, Case{"", "no library named"}}) {
    std::string error;
    EXPECT_EQ(SharedLibrary::open(missing.fileName, &error), nullptr) << missing.fileName;
    EXPECT_NE(error.find(missing.inError), std::string::npos) << error;
  }
  const auto library = SharedLibrary::open(kLibrary);
  ASSERT_NE(library, nullptr);
  std::string error;
  EXPECT_EQ(library->function<void()>("gumbo_no_such_function", &error), nullptr);
  EXPECT_NE(error.find("gumbo_no_such_function"), std::string::npos) << error;
  EXPECT_EQ(library->symbol("gumbo_no_such_function"), nullptr);
  auto* bound = reinterpret_cast<void (*)()>(library->symbol("gumbo_parse"));
  EXPECT_FALSE(library->bind(bound, "gumbo_no_such_function"));
  EXPECT_EQ(bound, nullptr);
}

// In a process of its own, as the program's end lasts: the end waits for a
// set-up another thread is inside (whose opens still load), and then refuses
// every set-up and open. The set-up goes on only once the end waits for it
// (or has returned without), so an end that does not wait returns before it
// ended, every time. The exit status tells what went wrong, bit by bit.
int endWithASetUpUnderWay() {
  int wrong = 0;
  std::promise<void> entered, release;
  std::atomic<bool> setUpEnded{false}, endReturned{false}, endedWhenEndReturned{false};
  std::shared_ptr<SharedLibrary> openedInside;
  std::thread worker([&] {
    SharedLibrary::setUp([&] {
      entered.set_value();
      release.get_future().wait();
      openedInside = SharedLibrary::open(kLibrary);
      setUpEnded = true;
    });
  });
  entered.get_future().wait();
  std::thread ender([&] {
    SharedLibrary::endSetUps();
    endedWhenEndReturned = setUpEnded.load();
    endReturned = true;
  });
  while (!SharedLibrary::isEndWaiting() && !endReturned) std::this_thread::yield();
  if (endReturned) wrong |= 1;
  // Once the end has begun, a set-up from another thread is refused.
  std::string error;
  if (SharedLibrary::setUp([] {}, &error)) wrong |= 16;
  release.set_value();
  worker.join();
  ender.join();
  if (!endedWhenEndReturned) wrong |= 1;
  if (!openedInside) wrong |= 2;
  bool ran = false;
  if (SharedLibrary::setUp([&] { ran = true; }) || ran) wrong |= 4;
  if (SharedLibrary::open(kLibrary, &error) || error.find("ending") == std::string::npos) {
    wrong |= 8;
  }
  return wrong;
}

TEST(SharedLibraryTests, TheProgramsEndWaitsForASetUpUnderWayAndRefusesLaterOnes) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(endWithASetUpUnderWay()), testing::ExitedWithCode(0), "");
}

}  // namespace
