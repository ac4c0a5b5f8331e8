// The document picker: the user's places, listing and filtering a folder,
// moving between folders, and what it hands back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "Platform/Foundation/UTType.h"
#include "Platform/UI/Testing/UITesting.h"
#include "Platform/UI/UIDocumentPickerViewController.h"
#include "Platform/UI/UIWindow.h"
#include "Tests/Support/TestSupport.h"

namespace {

using ::testing::ElementsAre;
using testsupport::drainMainLoop;
using testsupport::runMainLoopUntil;
namespace fs = std::filesystem;

// Keeps one entry in `picked` per call, so its size tells how often the picker reported as well as
// what it handed back.
class PickerDelegate : public UIDocumentPickerDelegate {
 public:
  std::vector<std::vector<URL>> picked;
  int cancelled = 0;
  void documentPickerDidPickDocumentsAt(UIDocumentPickerViewController&,
                                        const std::vector<URL>& urls) override {
    picked.push_back(urls);
  }
  void documentPickerWasCancelled(UIDocumentPickerViewController&) override { ++cancelled; }
};

// Runs each test against a real folder tree in the temporary directory, with HOME and
// XDG_CONFIG_HOME pointing into it, so the user's own folders don't affect the results.
class DocumentPickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
      const char* value = std::getenv(name);
      // An unset variable is kept as nullopt, apart from one set to an empty string, so that
      // TearDown can unset it again.
      saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    // The process id keeps test processes running side by side out of each other's folders;
    // whatever an earlier run left under the same name is removed first.
    home = fs::temp_directory_path() / ("picker-home-" + std::to_string(::getpid()));
    fs::remove_all(home);
    fs::create_directories(home / ".config");
    fs::create_directories(home / "Papers" / "2024");
    fs::create_directories(home / "Downloads");
    // Documents is mapped to a folder of another name, Desktop to one that is never created, and
    // Downloads isn't mentioned although its folder exists.
    write(home / ".config" / "user-dirs.dirs",
          "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n"
          "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n");
    write(home / "Papers" / "report.pdf", std::string(2048, 'x'));
    write(home / "Papers" / "Notes.PDF", "x");
    write(home / "Papers" / "photo.png", "x");
    // Has an allowed extension, so only its leading dot can keep it out of a listing.
    write(home / "Papers" / ".hidden.pdf", "x");
    write(home / "Papers" / "2024" / "march.pdf", "x");
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    window->makeKeyAndVisible();
    window->setRootViewController(root);
  }
  void TearDown() override {
    for (const auto& [name, value] : saved) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
    fs::remove_all(home);
  }

  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // picker reads the folder.
  static void write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

  std::vector<std::string> names(const UIDocumentPickerViewController& picker) {
    std::vector<std::string> result;
    for (const auto& entry : picker.entries()) result.push_back(entry.name);
    return result;
  }

  // Presents without animation and returns once the first listing is in. The folder is checked
  // too, so that a picker that hasn't begun listing isn't taken for one that has finished.
  std::shared_ptr<UIDocumentPickerViewController> presentPicker(std::vector<UTType> types) {
    auto picker = std::make_shared<UIDocumentPickerViewController>(std::move(types));
    picker->setDelegate(delegate);
    root->present(picker, false);
    runMainLoopUntil([&] { return picker->currentFolder() && !picker->isListing(); });
    return picker;
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
  fs::path home;
  std::shared_ptr<UIWindow> window = std::make_shared<UIWindow>(CGRect{0, 0, 390, 844});
  std::shared_ptr<UIViewController> root = std::make_shared<UIViewController>();
  std::shared_ptr<PickerDelegate> delegate = std::make_shared<PickerDelegate>();
};

// The name shown is the place's role, not the folder's: Papers appears as Documents. Downloads is
// found without an entry in the user directories file.
TEST_F(DocumentPickerTest, PlacesComeFromTheUserDirectoriesThatExist) {
  const auto places = UIDocumentPickerViewController::userPlaces();
  ASSERT_EQ(places.size(), 3u);  // no Desktop folder
  EXPECT_EQ(places[0].name, "Documents");
  EXPECT_EQ(places[0].url.path(), (home / "Papers").string());
  EXPECT_EQ(places[1].name, "Downloads");
  EXPECT_EQ(places[2].name, "Home");
}

TEST_F(DocumentPickerTest, ListsFoldersThenFilesOfTheAllowedTypes) {
  auto picker = presentPicker({UTType::pdf()});
  EXPECT_EQ(picker->modalPresentationStyle(), UIModalPresentationStyle::formSheet);
  EXPECT_THAT(names(*picker), ElementsAre("2024", "Notes.PDF", "report.pdf"));
  // Index 2 is report.pdf, written with 2048 bytes.
  EXPECT_EQ(picker->entries()[2].size, 2048u);
  // Up leads as far as home, no further.
  ASSERT_TRUE(picker->parentFolder());
  EXPECT_EQ(picker->parentFolder()->path(), home.string());
  // The parent is checked without running the main loop, so showFolder has to change the current
  // folder at once, even though its listing arrives later.
  picker->showFolder(*picker->parentFolder());
  EXPECT_FALSE(picker->parentFolder());

  // This picker is never presented: showFolder alone is enough to list a folder. With every type
  // allowed the photo appears, but the hidden file still doesn't.
  auto any = std::make_shared<UIDocumentPickerViewController>(std::vector<UTType>{UTType::data()});
  any->showFolder(URL::fileURLWithPath((home / "Papers").string(), true));
  runMainLoopUntil([&] { return !any->isListing(); });
  EXPECT_THAT(names(*any), ElementsAre("2024", "Notes.PDF", "photo.png", "report.pdf"));
}

// Selecting a folder opens it in the same picker and reports nothing to the delegate, which is
// what the last check confirms.
TEST_F(DocumentPickerTest, FoldersOpenAndLeadBackUp) {
  auto picker = presentPicker({UTType::pdf()});
  // Folders come first, so the front entry is 2024.
  picker->select(picker->entries().front());
  runMainLoopUntil([&] { return !picker->isListing(); });
  EXPECT_THAT(names(*picker), ElementsAre("march.pdf"));
  ASSERT_TRUE(picker->parentFolder());
  picker->showFolder(*picker->parentFolder());
  runMainLoopUntil([&] { return !picker->isListing(); });
  EXPECT_THAT(names(*picker), ElementsAre("2024", "Notes.PDF", "report.pdf"));
  EXPECT_TRUE(delegate->picked.empty());
}

TEST_F(DocumentPickerTest, APickedFileComesBackOnceTheSheetHasGone) {
  auto picker = presentPicker({UTType::pdf()});
  // The last entry is report.pdf, after the folder and Notes.PDF.
  picker->select(picker->entries().back());
  runMainLoopUntil([&] { return !delegate->picked.empty(); });
  ASSERT_EQ(delegate->picked.size(), 1u);
  EXPECT_THAT(delegate->picked[0],
              ElementsAre(URL::fileURLWithPath((home / "Papers" / "report.pdf").string())));
  // Checked as soon as the delegate has been called, with no further wait: the sheet must be gone
  // by the time the files are reported.
  EXPECT_EQ(root->presentedViewController(), nullptr);
  picker->cancel();  // already done: nothing more
  // Runs whatever the late cancel may have queued; without it the count could be zero merely
  // because a callback was still waiting.
  drainMainLoop();
  EXPECT_EQ(delegate->cancelled, 0);
}

TEST_F(DocumentPickerTest, ATappedFileRowPicksTheFile) {
  auto picker = presentPicker({UTType::pdf()});
  // Lays the rows out before they are searched for and tapped, as the tap needs a view with its
  // place in the window.
  window->layoutIfNeeded();
  const auto rows = UITesting::findViewsWithText(window, "report.pdf");
  ASSERT_EQ(rows.size(), 1u);
  UITesting::tap(*rows.front());
  runMainLoopUntil([&] { return !delegate->picked.empty(); });
  ASSERT_EQ(delegate->picked.size(), 1u);
  EXPECT_EQ(delegate->picked[0].front().lastPathComponent(), "report.pdf");
}

TEST_F(DocumentPickerTest, CancelReportsNoFile) {
  auto picker = presentPicker({UTType::data()});
  picker->cancel();
  // The report may come after cancel returns, so the test waits for it before checking that there
  // was exactly one.
  runMainLoopUntil([&] { return delegate->cancelled > 0; });
  EXPECT_EQ(delegate->cancelled, 1);
  EXPECT_TRUE(delegate->picked.empty());
  EXPECT_EQ(root->presentedViewController(), nullptr);
}

// Only the last extension counts, in any case: report.pdf.exe is an exe, and .pdf is a hidden
// file's name with no extension. The data type matches even a name without one, while an empty
// extension yields no type.
TEST(UTType, MatchesFileNamesByExtension) {
  EXPECT_TRUE(UTType::pdf().matchesFileName("REPORT.PDF"));
  EXPECT_FALSE(UTType::pdf().matchesFileName("report.pdf.exe"));
  EXPECT_FALSE(UTType::pdf().matchesFileName(".pdf"));
  EXPECT_TRUE(UTType::data().matchesFileName("anything"));
  EXPECT_TRUE(UTType::fromFilenameExtension("DocX")->matchesFileName("cv.docx"));
  EXPECT_FALSE(UTType::fromFilenameExtension(""));
}

}  // namespace
