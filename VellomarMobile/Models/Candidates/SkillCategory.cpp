#include "VellomarMobile/Models/Candidates/SkillCategory.h"

#include "Platform/Foundation/String.h"

// UTF-8 text compares byte by byte in code-point order, so the composed,
// lower-cased text is the key itself.
std::string skillSortKey(std::string_view name) {
  return precomposedStringWithCanonicalMapping(lowercased(name));
}
