/*
 * Resolves keys to texts through the current bundle and fills those used as formats. The overloads
 * and the value-key functions go through the one-argument lookup, so the corporate wording applies
 * to formats, plural forms and inserted texts alike. The replacement bundle is shared state behind
 * a mutex, while the corporate flag is a separate atomic.
 */
#include "VellomarMobile/Foundation/Translatable.h"

#include <mutex>

#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/Locale.h"
#include "Platform/Foundation/String.h"

namespace Translatable {
namespace {

std::mutex bundleMutex;
std::shared_ptr<Bundle> replacementBundle;

std::string fill(std::string_view key, const std::vector<FormatArgument>& values) {
  return stringWithFormat(localized(key), values);
}

}  // namespace

std::shared_ptr<Bundle> bundle() {
  {
    // The lock covers only reading the replacement. The caller gets its own shared pointer, so a
    // later setBundle cannot destroy a bundle still in use.
    std::lock_guard lock(bundleMutex);
    if (replacementBundle) return replacementBundle;
  }
  return Bundle::main();
}

void setBundle(std::shared_ptr<Bundle> newBundle) {
  std::lock_guard lock(bundleMutex);
  // Setting null brings the main bundle back.
  replacementBundle = std::move(newBundle);
}

std::string localized(std::string_view key) {
  const bool corporate = isCorporate.load(std::memory_order_relaxed);
  const std::shared_ptr<Bundle> table = bundle();
  if (!table) return std::string(key);
  std::string plain = table->localizedString(key);
  if (!corporate) return plain;
  // The plain text is passed as the fallback, so a key without a corporate entry keeps its normal
  // wording.
  return table->localizedString(std::string(key) + "-corporate", plain);
}

std::string localized(std::string_view key, std::string_view value) {
  return fill(key, {value});
}

std::string localized(std::string_view key, std::int64_t value) {
  // The count's plural form where the table words one ("key-one" for 1 in
  // English), by the rules of the language the table's text is in.
  const std::shared_ptr<Bundle> table = bundle();
  if (table) {
    const std::vector<std::string> languages = table->preferredLocalizations();
    const Locale language(languages.empty() ? table->developmentLocalization() : languages.front());
    const std::string form = std::string(key) + "-" + language.pluralCategory(value);
    const std::string text = localized(form);
    // A missing key resolves to itself, so text equal to the form means the table has no such
    // plural, and the plain key is used below.
    if (text != form) return stringWithFormat(text, {value});
  }
  return fill(key, {value});
}

std::string localizedWithValues(std::string_view key, const std::vector<std::string>& values) {
  return fill(key, std::vector<FormatArgument>(values.begin(), values.end()));
}

std::string localizedWithValueKey(std::string_view key, std::string_view valueKey) {
  return fill(key, {localized(valueKey)});
}

std::string localizedWithValueKeys(std::string_view key,
                                   const std::vector<std::string>& valueKeys) {
  std::vector<FormatArgument> values;
  values.reserve(valueKeys.size());
  // Each value is itself a key and is resolved before filling, in the order given.
  for (const std::string& valueKey : valueKeys) values.emplace_back(localized(valueKey));
  return fill(key, values);
}

}  // namespace Translatable
