/*
 * Builds display texts for a job's skill tags: a localized match label and a joined list.
 */
#include "VellomarMobile/Models/Jobs/JobSkillTags.h"

#include "VellomarMobile/Foundation/Translatable.h"

std::string JobSkillTags::matchType() const {
  return Translatable::localized(matchAll ? "detailview-detail-skills-all"
                                          : "detailview-detail-skills-any");
}

std::string JobSkillTags::list() const {
  std::string text;
  for (const std::string& tag : tags) {
    if (tag.empty()) continue;
    // Testing text rather than position avoids a leading comma: {"", "Go", "SQL"} gives "Go, SQL".
    if (!text.empty()) text += ", ";
    text += tag;
  }
  return text;
}
