/*
 * Exercises the services that rest on the file system and the environment: stored defaults, file
 * access, bundles with their string tables, and process information. Most tests work in a
 * ScratchFolder, which also points an environment variable at itself where the code under test
 * looks one up, and puts it back at the end. Such a folder must be made before the first call that
 * uses the variable. Where a failure is reported on stderr, the capture starts before the call
 * that may print.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/ProcessInfo.h"
#include "Platform/Foundation/UserDefaults.h"
#include "Tests/Platform/Foundation/FoundationTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Makes the parent folders first. The stream is a temporary, closed at the end of its statement,
// so the file is complete when the function returns.
void writeFile(const fs::path& path, std::string_view text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, not as an error.
std::string readFile(const fs::path& path) {
  std::ifstream input(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
}

TEST(UserDefaultsTest, KeepsValuesAcrossHandlesAndRestarts) {
  // The stores are kept under XDG_DATA_HOME, so this keeps the test away from the user's own data.
  // Declared first, the folder is destroyed last, after the handles that use it.
  ScratchFolder data("XDG_DATA_HOME");
  fs::path file;
  {
    auto defaults = UserDefaults::withSuiteName("VellomarMobile");
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(UserDefaults::withSuiteName("VellomarMobile"), defaults);  // one object per suite
    defaults->set(true, "isFirstRun");
    // The value is itself JSON text with quotes in it; it has to come back as the same string and
    // not as an array.
    defaults->set("\"[]\"", "recentAll");
    defaults->set(std::int64_t{42}, "count");
    defaults->set(JSON{{"viewOverdue", true}}, "taskFilter");
    defaults->set(Data::fromString("bytes"), "blob");
    file = defaults->fileURLPath();
    EXPECT_EQ(file.parent_path().parent_path(), data.path());
    EXPECT_EQ(file.filename(), "VellomarMobile.json");
  }
  // The handle is gone: a new one reads the file again.
  auto reopened = UserDefaults::withSuiteName("VellomarMobile");
  EXPECT_TRUE(reopened->boolValue("isFirstRun"));
  EXPECT_EQ(reopened->string("recentAll"), "\"[]\"");
  EXPECT_EQ(reopened->integer("count"), 42);
  // A stored number can also be read as text.
  EXPECT_EQ(reopened->string("count"), "42");
  EXPECT_EQ((*reopened->object("taskFilter"))["viewOverdue"], true);
  EXPECT_EQ(reopened->data("blob"), Data::fromString("bytes"));

  reopened->removeObject("isFirstRun");
  EXPECT_FALSE(reopened->object("isFirstRun").has_value());
  // A missing key gives false or 0 from the plain getters, and nothing from those that return an
  // optional.
  EXPECT_FALSE(reopened->boolValue("isFirstRun"));
  EXPECT_FALSE(reopened->string("missing").has_value());
  EXPECT_EQ(reopened->integer("missing"), 0);
  // Waits for the removal to reach the file, which the next line reads directly.
  EXPECT_TRUE(reopened->synchronize());
  EXPECT_EQ(readFile(file).find("isFirstRun"), std::string::npos);

  // No temporary file is left behind, and only the user may read the store.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(file.parent_path())) ++entries;
  EXPECT_EQ(entries, 1u);
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // The mask 077 covers all the permission bits of group and others.
  EXPECT_EQ(info.st_mode & 077, 0u);
}

TEST(UserDefaultsTest, SharedSuitesWriteBehindTheirChangesAndWaitForTheWrites) {
  ScratchFolder data("XDG_DATA_HOME");
  fs::path file;
  {
    auto defaults = UserDefaults::withSuiteName("Behind");
    file = defaults->fileURLPath();
    // Each set() may return before its value is on disk. Readers get the newest value from memory,
    // and synchronize() waits until the file has caught up.
    for (int count = 1; count <= 100; ++count) defaults->set(count, "count");
    EXPECT_EQ(defaults->integer("count"), 100);  // read before it is written
    EXPECT_TRUE(defaults->synchronize());
    EXPECT_NE(readFile(file).find("\"count\": 100"), std::string::npos) << readFile(file);
    // No synchronize() follows, so this value reaches the file just because the last handle waits
    // when it goes.
    defaults->set("last", "word");
  }
  // The last handle's end waited for its write.
  EXPECT_EQ(UserDefaults::withSuiteName("Behind")->string("word"), "last");

  // A write that fails is reported, and synchronize() says so.
  auto defaults = UserDefaults::withSuiteName("Behind");
  // With its folder gone the store has nowhere to write. The capture starts before set(), since
  // the write may fail and be reported before synchronize() is called, and it is read after
  // synchronize() has waited for that write.
  fs::remove_all(file.parent_path());
  testing::internal::CaptureStderr();
  defaults->set(true, "lost");
  EXPECT_FALSE(defaults->synchronize());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot save"), std::string::npos);
}

TEST(UserDefaultsTest, ACorruptFileReadsAsEmptyAndIsKept) {
  ScratchFolder data("XDG_DATA_HOME");
  fs::path folder = FileManager::applicationDataDirectory();
  writeFile(folder / "Broken.json", "{\"half\": ");
  testing::internal::CaptureStderr();
  auto defaults = UserDefaults::withSuiteName("Broken");
  std::string report = testing::internal::GetCapturedStderr();
  ASSERT_NE(defaults, nullptr);
  EXPECT_TRUE(defaults->dictionaryRepresentation().empty());
  EXPECT_NE(report.find("Broken.json"), std::string::npos);
  // The unreadable bytes are kept unchanged under a second name, so starting afresh does not lose
  // them.
  EXPECT_EQ(readFile(folder / "Broken.json.corrupt"), "{\"half\": ");
  defaults->set("fresh", "key");
  // The first handle is still alive, so this asks the same object and does not read the file
  // again.
  EXPECT_EQ(UserDefaults::withSuiteName("Broken")->string("key"), "fresh");
}

TEST(UserDefaultsTest, HostileFilesReadAsEmptyWithoutQuotingThem) {
  ScratchFolder data("XDG_DATA_HOME");
  fs::path folder = FileManager::applicationDataDirectory();
  // 1e400 is beyond the largest double, about 1.8e308. The 100000 nested brackets would exhaust
  // the stack of a parser that calls itself for each level. The last text breaks off inside a
  // string.
  const std::string cases[] = {
      R"({"limit":1e400})",
      std::string(100000, '[') + std::string(100000, ']'),
      "{\"nested\":" + std::string(100000, '{') + std::string(100000, '}') + "}",
      R"({"password":"hunter2)",
  };
  int index = 0;
  for (const auto& text : cases) {
    // Each text gets a suite of its own, because a suite name stands for one shared object and one
    // file.
    std::string suite = "Hostile" + std::to_string(index++);
    writeFile(folder / (suite + ".json"), text);
    testing::internal::CaptureStderr();
    auto defaults = UserDefaults::withSuiteName(suite);
    std::string report = testing::internal::GetCapturedStderr();
    ASSERT_NE(defaults, nullptr) << suite;
    EXPECT_TRUE(defaults->dictionaryRepresentation().empty()) << suite;
    EXPECT_TRUE(fs::exists(folder / (suite + ".json.corrupt"))) << suite;
    // The report must not repeat what the file holds, as stored values may be private.
    EXPECT_EQ(report.find("hunter2"), std::string::npos) << report;
  }
}

TEST(UserDefaultsTest, RefusesSuiteNamesThatAreNotFileNames) {
  ScratchFolder data("XDG_DATA_HOME");
  // The name becomes part of a file name, so an empty one, the dot names and anything with a slash
  // give null and no store.
  for (const char* bad : {"", ".", "..", "../escape", "a/b"}) {
    EXPECT_EQ(UserDefaults::withSuiteName(bad), nullptr) << bad;
  }
}

TEST(FileManagerTest, WritesAtomicallyAndManagesFiles) {
  ScratchFolder scratch;
  auto manager = FileManager::defaultManager();
  fs::path file = scratch.path() / "note.txt";
  EXPECT_TRUE(manager->createFile(file.string(), Data::fromString("first")));
  // Creating a file that exists replaces its contents; the size of 6 checked below is that of
  // "second".
  EXPECT_TRUE(manager->createFile(file.string(), Data::fromString("second")));
  EXPECT_EQ(manager->contents(file.string()), Data::fromString("second"));
  // Starts out true, so that false afterwards shows the call has set it.
  bool isDirectory = true;
  EXPECT_TRUE(manager->fileExists(file.string(), isDirectory));
  EXPECT_FALSE(isDirectory);
  EXPECT_EQ(manager->attributesOfItem(file.string()).size, 6u);

  URL url = URL::fileURLWithPath(file.string());
  Data::fromString("third").write(url);
  EXPECT_EQ(Data::contentsOf(url), Data::fromString("third"));
  EXPECT_EQ(
      manager->contentsOfDirectory(URL::fileURLWithPath(scratch.path().string(), true)).size(),
      1u);  // no temporary files left

  URL moved = URL::fileURLWithPath((scratch.path() / "moved.txt").string());
  manager->moveItem(url, moved);
  EXPECT_FALSE(manager->fileExists(file.string()));
  manager->removeItem(moved);
  EXPECT_FALSE(manager->fileExists(moved.path()));
  // removeItem and contentsOf throw for a missing file, whereas createFile below answers false
  // when the parent folder does not exist.
  EXPECT_THROW(manager->removeItem(moved), fs::filesystem_error);
  EXPECT_THROW(Data::contentsOf(moved), fs::filesystem_error);
  EXPECT_FALSE(manager->createFile((scratch.path() / "no" / "such" / "dir").string(), Data()));
}

// Whole files of any size, files whose size the system does not tell ahead
// (/proc's), and what cannot be read, with the reason.
TEST(FileManagerTest, ReadsWholeFiles) {
  ScratchFolder scratch;
  std::string large(100'000, '\0');
  // The pattern repeats after 251 bytes, a prime, so a block of 4096 that was lost or read twice
  // would shift it and show. It also holds zero bytes, which must not end the text early.
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7 % 251);
  for (const std::string& content : {std::string(), std::string("a"), large}) {
    const fs::path file = scratch.path() / ("file" + std::to_string(content.size()));
    writeFile(file, content);
    EXPECT_EQ(FileManager::readString(file), content);
    EXPECT_EQ(FileManager::readData(file), Data::fromString(content));
  }
  // This process's map runs to many pages, all of it read to its last line.
  const auto maps = FileManager::readString("/proc/self/maps");
  ASSERT_TRUE(maps.has_value());
  // More than 4096 bytes, so a reader that stops after a single page fails here.
  EXPECT_GT(maps->size(), 4096u);
  EXPECT_EQ(maps->back(), '\n');
  EXPECT_NE(maps->find("[stack]"), std::string::npos);

  std::error_code error;
  EXPECT_EQ(FileManager::readString(scratch.path() / "missing", &error), std::nullopt);
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  // On Linux a folder can be opened for reading and it is the read that fails, so the reason must
  // be taken from that step too.
  EXPECT_EQ(FileManager::readData(scratch.path(), &error), std::nullopt);
  EXPECT_EQ(error, std::errc::is_a_directory);
}

TEST(FileManagerTest, TheTemporaryFolderIsPrivate) {
  URL folder = FileManager::defaultManager()->temporaryDirectory();
  EXPECT_TRUE(folder.hasDirectoryPath());
  struct stat info {};
  // lstat does not follow links, so a symbolic link in place of the folder fails the check below
  // instead of passing for its target.
  ASSERT_EQ(::lstat(folder.path().c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  // Exactly 0700: full access for the owner and none for others. The next check ties the owner to
  // the user the process runs as.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(info.st_uid, ::geteuid());
  // The function's text ends in a slash, while the URL's path does not.
  EXPECT_EQ(NSTemporaryDirectory(), folder.path() + "/");
}

TEST(BundleTest, ReadsInfoResourcesAndStringTables) {
  ScratchFolder scratch;
  writeFile(scratch.path() / "Info.json",
            R"({"CFBundleIdentifier":"com.example.app","CFBundleDisplayName":"Example",
                "CFBundleShortVersionString":"2.1.0","CFBundleDevelopmentRegion":"en"})");
  writeFile(scratch.path() / "PreviewCandidates.json", "[]");
  // The table mixes both kinds of comment, escapes, two entries on one line and a broken fifth
  // line. The broken line is reported with its number and skipped, and the entries around it still
  // count.
  writeFile(scratch.path() / "en.lproj" / "Localizable.strings",
            "/* Greetings */\n"
            "\"greeting\" = \"Hello, %@\";\n"
            "// a line comment\n"
            "\"quote\" = \"Say \\\"hi\\\"\\nnow \\U00E9\"; \"same-line\" = \"ok\";\n"
            "this line is broken\n"
            "\"after\" = \"still read\";\n");
  // A language nobody prefers: its table is never read.
  writeFile(scratch.path() / "zz.lproj" / "Other.strings", "\"greeting\" = \"Bonjour\";\n");
  auto bundle = Bundle::atPath(scratch.path());
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->bundleIdentifier(), "com.example.app");
  EXPECT_EQ(bundle->infoString("CFBundleDisplayName"), "Example");
  EXPECT_EQ(bundle->infoString("CFBundleShortVersionString"), "2.1.0");
  EXPECT_FALSE(bundle->infoString("Missing").has_value());
  EXPECT_EQ(bundle->url("PreviewCandidates", "json")->lastPathComponent(),
            "PreviewCandidates.json");
  EXPECT_FALSE(bundle->url("Missing", "json").has_value());
  // A name that climbs out of the bundle's folder finds nothing.
  EXPECT_FALSE(bundle->url("../Info", "json").has_value());
  EXPECT_EQ(bundle->localizations(), (std::vector<std::string>{"en", "zz"}));

  // The capture surrounds the first lookup, because the table is read, and its broken line
  // reported, at that point and not when the bundle is opened.
  testing::internal::CaptureStderr();
  EXPECT_EQ(bundle->localizedString("greeting"), "Hello, %@");
  std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("Localizable.strings:5"), std::string::npos) << report;
  EXPECT_EQ(bundle->localizedString("quote"), "Say \"hi\"\nnow é");
  EXPECT_EQ(bundle->localizedString("same-line"), "ok");
  EXPECT_EQ(bundle->localizedString("after"), "still read");
  // A missing key comes back as its own text, unless the caller passes a fallback as on the next
  // line.
  EXPECT_EQ(bundle->localizedString("missing-key"), "missing-key");
  EXPECT_EQ(bundle->localizedString("missing-key", "fallback"), "fallback");
  EXPECT_EQ(bundle->localizedString("greeting", "", "Other"), "greeting");  // no English table

  EXPECT_EQ(Bundle::atPath(scratch.path() / "absent"), nullptr);
}

TEST(BundleTest, AHostileInfoFileIsIgnored) {
  for (const std::string& text :
       {std::string(R"({"CFBundleIdentifier":"a","Limit":1e400})"),
        "{\"CFBundleIdentifier\":" + std::string(100000, '[') + std::string(100000, ']') + "}"}) {
    ScratchFolder scratch;
    writeFile(scratch.path() / "Info.json", text);
    testing::internal::CaptureStderr();
    Bundle bundle(scratch.path());
    std::string report = testing::internal::GetCapturedStderr();
    // One bad value discards the whole dictionary: the first text has a well-formed identifier,
    // and that is gone as well.
    EXPECT_TRUE(bundle.infoDictionary().empty());
    EXPECT_NE(report.find("Info.json"), std::string::npos);
  }
}

TEST(BundleTest, TakesTheTableOfTheFirstPreferredLanguage) {
  ScratchFolder scratch;
  // Used here to save LANGUAGE and restore it at the end. The folder path it puts there is
  // replaced on the next line.
  ScratchFolder language("LANGUAGE");
  // de_AT has no table of its own, so it is served by de, which comes before fr. English is not in
  // the list, yet the key found just in its table is still reached.
  setenv("LANGUAGE", "de_AT:fr", 1);
  writeFile(scratch.path() / "Info.json", R"({"CFBundleDevelopmentRegion":"en"})");
  writeFile(scratch.path() / "en.lproj" / "Localizable.strings",
            "\"title\" = \"Tasks\";\n\"only-en\" = \"English\";\n");
  writeFile(scratch.path() / "fr.lproj" / "Localizable.strings", "\"title\" = \"Tâches\";\n");
  writeFile(scratch.path() / "de.lproj" / "Localizable.strings", "\"title\" = \"Aufgaben\";\n");
  auto bundle = Bundle::atPath(scratch.path());
  EXPECT_EQ(bundle->preferredLocalizations().front(), "de");
  EXPECT_EQ(bundle->localizedString("title"), "Aufgaben");
  // A key the preferred table lacks comes from the next one that has it.
  EXPECT_EQ(bundle->localizedString("only-en"), "English");
}

TEST(BundleTest, TheAppBundleNamesTheApp) {
  // Checks that the values are there and not what they are, so the app can change its name or
  // version without touching the test.
  auto bundle = Bundle::main();
  EXPECT_TRUE(bundle->bundleIdentifier().has_value());
  EXPECT_TRUE(bundle->infoString("CFBundleDisplayName").has_value());
  EXPECT_TRUE(bundle->infoString("CFBundleShortVersionString").has_value());
}

TEST(ProcessInfoTest, DescribesTheSystem) {
  auto info = ProcessInfo::processInfo();
  EXPECT_FALSE(info->operatingSystemName().empty());
  EXPECT_NE(info->operatingSystemVersionString().find("Linux"), std::string::npos);
  EXPECT_GT(info->operatingSystemVersion().majorVersion, 2);
  EXPECT_TRUE(info->isOperatingSystemAtLeast({2, 6, 0}));
  EXPECT_FALSE(info->isOperatingSystemAtLeast({999, 0, 0}));
  // The variable is set after processInfo() was called, so the object must look at the environment
  // at the time of asking. The value holds an equals sign: an entry has to be split at its first
  // one, or "x=y" would be cut.
  setenv("FOUNDATION_TEST_VALUE", "x=y", 1);
  EXPECT_EQ(info->environment()["FOUNDATION_TEST_VALUE"], "x=y");
  EXPECT_EQ(info->environmentValue("FOUNDATION_TEST_VALUE"), "x=y");
  unsetenv("FOUNDATION_TEST_VALUE");
  EXPECT_FALSE(info->processName().empty());
  // Two calls in a row must give different strings.
  EXPECT_NE(info->globallyUniqueString(), info->globallyUniqueString());
}

}  // namespace
