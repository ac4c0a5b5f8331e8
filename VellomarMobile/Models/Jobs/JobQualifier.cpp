/*
 * Builds the texts of requirement rows and the hashes that let qualifiers serve as keys in
 * unordered containers. The hashes must cover no field that equality ignores, or equal qualifiers
 * could hash differently.
 */
#include "VellomarMobile/Models/Jobs/JobQualifier.h"

namespace {

void jobQualifierCombine(std::size_t& hash, std::size_t value) {
  // Order counts: 7 then 2 gives 219, 2 then 7 gives 69. Overflow simply wraps, as the type is
  // unsigned.
  hash = hash * 31 + value;
}

}  // namespace

std::string jobQualifierTitle(const std::string& name, bool isMandatory) {
  return isMandatory ? name + "*" : name;
}

std::string JobCustomFieldQualifier::requiredText() const {
  if (!requiredValues) return {};
  std::string text;
  for (std::size_t index = 0; index < requiredValues->size(); ++index) {
    // Testing the index rather than whether the text is empty keeps a leading empty value visible:
    // "" and "A" give ", A".
    if (index > 0) text += ", ";
    text += (*requiredValues)[index];
  }
  return text;
}

std::size_t std::hash<JobAttachmentQualifier>::operator()(
    const JobAttachmentQualifier& qualifier) const noexcept {
  std::size_t hash = std::hash<std::string>()(qualifier.name);
  jobQualifierCombine(hash, std::hash<bool>()(qualifier.isMandatory));
  return hash;
}

std::size_t std::hash<JobCustomFieldQualifier>::operator()(
    const JobCustomFieldQualifier& qualifier) const noexcept {
  std::size_t hash = std::hash<std::int64_t>()(qualifier.id);
  jobQualifierCombine(hash, std::hash<std::string>()(qualifier.name));
  jobQualifierCombine(hash, std::hash<bool>()(qualifier.isMandatory));
  // Mixing in presence first makes an absent list and an empty one take different steps, matching
  // equality, which tells them apart.
  jobQualifierCombine(hash, qualifier.requiredValues.has_value());
  if (qualifier.requiredValues) {
    jobQualifierCombine(hash, qualifier.requiredValues->size());
    for (const std::string& value : *qualifier.requiredValues) {
      jobQualifierCombine(hash, std::hash<std::string>()(value));
    }
  }
  return hash;
}
