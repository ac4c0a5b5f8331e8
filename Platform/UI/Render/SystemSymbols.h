#pragma once

#include <memory>
#include <string>

#include "Platform/UI/UIImage.h"

// A system symbol: its name, its size in points and the code that draws it.
struct UIImage::Symbol {
  std::string name;
  CGSize size;
  SymbolDrawer draw;
};

// The system symbols the app shows, drawn as simple vector outlines, plus
// any added with UIImage::registerSymbol.
namespace SystemSymbols {
std::shared_ptr<const UIImage::Symbol> find(const std::string& name);
void add(const std::string& name, CGSize size, UIImage::SymbolDrawer drawer);
}  // namespace SystemSymbols
