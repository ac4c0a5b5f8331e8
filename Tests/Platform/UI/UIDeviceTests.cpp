/*
 * Writes sample system files to a temporary folder, has UIDevice::read parse them and compares the
 * fields, then reads a blank and a missing file to check the fallbacks.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Platform/UI/UIDevice.h"

namespace {

namespace fs = std::filesystem;

TEST(UIDevice, ReadsTheModelAndOperatingSystemFromTheSystemFiles) {
  // The process id keeps test processes that run side by side out of each other's folder.
  fs::path folder = fs::temp_directory_path() / ("vellomar-device-" + std::to_string(getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "product_name") << "  ThinkPad X1 Carbon Gen 9\n";
  // PRETTY_NAME comes first and contains NAME=, so the key must match whole; values may stand in
  // double or single quotes.
  std::ofstream(folder / "os-release") << "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
                                          "NAME=\"Debian GNU/Linux\"\nVERSION_ID='12'\n";
  std::ofstream(folder / "blank") << "\n";

  UIDevice info =
      UIDevice::read((folder / "product_name").string(), (folder / "os-release").string());
  EXPECT_EQ(info.model, "ThinkPad X1 Carbon Gen 9");
  EXPECT_EQ(info.systemName, "Debian GNU/Linux");
  EXPECT_EQ(info.systemVersion, "12");
  EXPECT_EQ(info.userInterfaceIdiom, UIUserInterfaceIdiom::phone);

  UIDevice bare = UIDevice::read((folder / "blank").string(), (folder / "missing").string());
  EXPECT_EQ(bare.model, "Linux");
  EXPECT_EQ(bare.systemName, "Linux");
  EXPECT_FALSE(bare.systemVersion.empty());  // the kernel's release
  fs::remove_all(folder);
}

}  // namespace
