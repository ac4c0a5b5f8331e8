/*
 * GoogleTest finds these overloads by argument-dependent lookup, so they sit beside their types in
 * the global namespace and must be included wherever such values are compared.
 */
#pragma once

#include <ostream>

#include "Platform/Foundation/NSRange.h"
#include "Platform/UI/CGGeometry.h"
#include "Platform/UI/UIGeometry.h"
#include "Platform/UI/UIImage.h"

// Readable values in test failure messages.
inline void PrintTo(const CGPoint& p, std::ostream* os) {
  *os << p.description();
}
inline void PrintTo(const CGSize& s, std::ostream* os) {
  *os << s.description();
}
inline void PrintTo(const CGRect& r, std::ostream* os) {
  *os << r.description();
}
inline void PrintTo(const NSRange& r, std::ostream* os) {
  *os << "{" << r.location << ", " << r.length << "}";
}
// In the order of the initialiser: top, left, bottom, right.
inline void PrintTo(const UIEdgeInsets& i, std::ostream* os) {
  *os << "{" << i.top << ", " << i.left << ", " << i.bottom << ", " << i.right << "}";
}
inline void PrintTo(const UIColor& c, std::ostream* os) {
  *os << c.description();
}
// Cast to int, since a byte-sized channel would stream as a character.
inline void PrintTo(const UIImage::RGBA& p, std::ostream* os) {
  *os << "rgba(" << int(p.r) << ", " << int(p.g) << ", " << int(p.b) << ", " << int(p.a) << ")";
}
