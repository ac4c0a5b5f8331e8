#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Platform/UI/Render/ViewRenderer.h"
#include "Platform/UI/UIView.h"

// Pictures of views that no check reads: written for a person to look at a
// screen the test has checked by its views, beside the test program (or in
// the folder VELLOMAR_SCREEN_RENDERS names). A picture whose look is what a
// test is about is compared with a kept reference instead
// (Tests/Support/ReferencePicture.h).

namespace testsupport {

// Writes the view at twice its size as the PNG `name` ("screen.png").
inline void writePictureForAPerson(UIView& view, const std::string& name) {
  const char* renders = std::getenv("VELLOMAR_SCREEN_RENDERS");
  const std::filesystem::path folder =
      renders ? std::filesystem::path(renders)
              : std::filesystem::read_symlink("/proc/self/exe").parent_path();
  std::filesystem::create_directories(folder);
  std::string error;
  EXPECT_TRUE(ViewRenderer::writePNG(view, (folder / name).string(), 2, &error)) << error;
}

}  // namespace testsupport
