/*
 * Writes C++ values into a JSON tree and reads them back, reporting failures with the path to the
 * value concerned. On the encoding side, an Encoder and its containers share one root value and
 * keep a list of steps, which they follow again for each write. On the decoding side, Decoder and
 * its containers point straight into a constant tree. The scalar and platform codings sit on top
 * of both, and dates are handed to the strategy carried along from the coder. The tree and the
 * strategy are borrowed by pointer, so both must outlive the encoders, decoders and containers
 * made from them.
 */
#include "Platform/Foundation/Coding.h"

#include <cmath>
#include <limits>

#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/ISO8601DateFormatter.h"
#include "Platform/Foundation/JSONCoding.h"

namespace {

std::string kindName(DecodingError::Kind kind) {
  switch (kind) {
    case DecodingError::Kind::typeMismatch:
      return "typeMismatch";
    case DecodingError::Kind::valueNotFound:
      return "valueNotFound";
    case DecodingError::Kind::keyNotFound:
      return "keyNotFound";
    case DecodingError::Kind::dataCorrupted:
      return "dataCorrupted";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new kind is added without a name.
  return "decodingError";
}

// Names the kind of value but not its content, so mismatch messages built from it do not repeat
// the data being decoded. The three number types of the library read as one kind.
std::string describeJSONKind(const JSON& value) {
  switch (value.type()) {
    case JSON::value_t::null:
      return "null";
    case JSON::value_t::boolean:
      return "a Boolean";
    case JSON::value_t::number_integer:
    case JSON::value_t::number_unsigned:
    case JSON::value_t::number_float:
      return "a number";
    case JSON::value_t::string:
      return "a string";
    case JSON::value_t::array:
      return "an array";
    case JSON::value_t::object:
      return "an object";
    default:
      return "an unknown value";
  }
}

// Whether arrays and objects nest deeper than maximumJSONDepth; walks with
// a list of its own, so that any depth can be measured.
template <class Value>
bool codingNestsTooDeep(const Value& root) {
  // The depth stored with each value is the number of arrays and objects around it, so the root
  // starts at 0. For [[1]] the outer array has depth 0, the inner one 1, and the number is
  // skipped.
  std::vector<std::pair<const Value*, std::size_t>> pending{{&root, 0}};
  while (!pending.empty()) {
    // The pair is copied out, because pop_back destroys the entry in the list.
    auto [value, depth] = pending.back();
    pending.pop_back();
    if (!value->is_structured()) continue;
    // An empty array or object counts as a level too. A container with 511 others around it gives
    // 512 and passes; one with 512 around it gives 513 and is refused.
    if (depth + 1 > maximumJSONDepth) return true;
    for (const auto& element : *value) pending.emplace_back(&element, depth + 1);
  }
  return false;
}

template <class Value>
std::string codingDumpRaw(const Value& value) {
  // Compact output with no escaping of non-ASCII text. The replace handler substitutes invalid
  // UTF-8 with the replacement character, where the library's default handler would throw its own
  // exception type instead of a coding error.
  return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

// Takes the path by value, so the caller's path stays unchanged while the child's path is built
// from the copy.
CodingPath appended(CodingPath path, CodingPathElement element) {
  path.push_back(std::move(element));
  return path;
}

}  // namespace

std::string describeCodingPath(const CodingPath& path) {
  if (path.empty()) return "(top level)";
  std::string text;
  for (const auto& element : path) {
    // An index is recognised by its intValue; its stringValue ("Index 2") is not used here. For
    // data, 2, firstName the text grows as "data", "data[2]", "data[2].firstName". The dot is left
    // out at the start, so a path beginning with a key has no leading dot.
    if (element.intValue) {
      text += "[" + std::to_string(*element.intValue) + "]";
    } else {
      if (!text.empty()) text += '.';
      text += element.stringValue;
    }
  }
  return text;
}

// The base class is initialised first, so the message is built from codingPath and
// debugDescription before they are moved into the members. Moving them any earlier would leave the
// message without its details.
DecodingError::DecodingError(Kind kind, CodingPath codingPath, std::string debugDescription)
    : std::runtime_error(kindName(kind) + " at " + describeCodingPath(codingPath) + ": " +
                         debugDescription),
      kind_(kind),
      codingPath_(std::move(codingPath)),
      debugDescription_(std::move(debugDescription)) {}

EncodingError::EncodingError(CodingPath codingPath, std::string debugDescription)
    : std::runtime_error("invalidValue at " + describeCodingPath(codingPath) + ": " +
                         debugDescription),
      codingPath_(std::move(codingPath)),
      debugDescription_(std::move(debugDescription)) {}

// ---- Containers ----

JSON& coding_detail::resolve(JSON& root, const std::vector<PathStep>& steps) {
  JSON* node = &root;
  for (const auto& step : steps) {
    if (const auto* key = std::get_if<std::string>(&step)) {
      node = &(*node)[*key];
    } else {
      node = &(*node)[std::get<std::size_t>(step)];
    }
  }
  return *node;
}

Encoder::Encoder(JSON& root, const DateEncodingStrategy& dates, CodingPath codingPath,
                 std::vector<coding_detail::PathStep> steps)
    : root_(&root), dates_(&dates), codingPath_(std::move(codingPath)), steps_(std::move(steps)) {}

KeyedEncodingContainer Encoder::container() {
  JSON& value = node();
  // An existing object is kept, so asking for a container twice adds to the same members. Null or
  // a value of another kind is replaced, which also means that a record without any written field
  // comes out as {} and not as null.
  if (!value.is_object()) value = JSON::object();
  return KeyedEncodingContainer(*root_, *dates_, codingPath_, steps_);
}

UnkeyedEncodingContainer Encoder::unkeyedContainer() {
  JSON& value = node();
  // Same rule as for objects: elements already written stay, and an empty vector is written as []
  // because the array exists before the first element.
  if (!value.is_array()) value = JSON::array();
  return UnkeyedEncodingContainer(*root_, *dates_, codingPath_, steps_);
}

KeyedEncodingContainer::KeyedEncodingContainer(JSON& root, const DateEncodingStrategy& dates,
                                               CodingPath codingPath,
                                               std::vector<coding_detail::PathStep> steps)
    : root_(&root), dates_(&dates), codingPath_(std::move(codingPath)), steps_(std::move(steps)) {}

CodingPath KeyedEncodingContainer::pathWith(std::string_view key) const {
  return appended(codingPath_, CodingPathElement::key(key));
}

// The temporary Encoder may go away at once, since the container takes its own copies of the path
// and steps and points only at the shared root and strategy.
KeyedEncodingContainer KeyedEncodingContainer::nestedContainer(std::string_view key) {
  return superEncoder(key).container();
}

UnkeyedEncodingContainer KeyedEncodingContainer::nestedUnkeyedContainer(std::string_view key) {
  return superEncoder(key).unkeyedContainer();
}

Encoder KeyedEncodingContainer::superEncoder(std::string_view key) {
  JSON& object = node();
  // Reserves the key with null before the encoder is handed out, and leaves a value already there
  // alone so that it can be extended. If nothing is written through the encoder, the null remains.
  if (!object.contains(std::string(key))) object[std::string(key)] = nullptr;
  auto steps = steps_;
  steps.emplace_back(std::string(key));
  return Encoder(*root_, *dates_, pathWith(key), std::move(steps));
}

UnkeyedEncodingContainer::UnkeyedEncodingContainer(JSON& root, const DateEncodingStrategy& dates,
                                                   CodingPath codingPath,
                                                   std::vector<coding_detail::PathStep> steps)
    : root_(&root), dates_(&dates), codingPath_(std::move(codingPath)), steps_(std::move(steps)) {}

// The next index equals the present element count, so this must be called before the element is
// appended.
CodingPath UnkeyedEncodingContainer::pathWithNextIndex() {
  return appended(codingPath_, CodingPathElement::index(static_cast<int>(node().size())));
}

KeyedEncodingContainer UnkeyedEncodingContainer::nestedContainer() {
  // The path is taken before push_back and the step after it. With two elements present, the path
  // gets index 2, the array grows to three, and size() - 1 gives step 2, the same element.
  CodingPath path = pathWithNextIndex();
  JSON& array = node();
  array.push_back(JSON::object());
  auto steps = steps_;
  steps.emplace_back(array.size() - 1);
  return KeyedEncodingContainer(*root_, *dates_, std::move(path), std::move(steps));
}

Decoder::Decoder(const JSON& value, const DateDecodingStrategy& dates, CodingPath codingPath)
    : value_(&value), dates_(&dates), codingPath_(std::move(codingPath)) {}

// Builds the error and leaves the throw to the caller. Null is reported as valueNotFound, so a
// missing value can be told from one of the wrong kind, such as "Expected a string but found a
// number instead."
DecodingError Decoder::typeMismatch(std::string_view expected) const {
  if (value_->is_null()) {
    return DecodingError(DecodingError::Kind::valueNotFound, codingPath_,
                         "Expected " + std::string(expected) + " but found null instead.");
  }
  return DecodingError(DecodingError::Kind::typeMismatch, codingPath_,
                       "Expected " + std::string(expected) + " but found " +
                           describeJSONKind(*value_) + " instead.");
}

KeyedDecodingContainer Decoder::container() const {
  // The type is settled here, so the container's lookups can take an object for granted.
  if (!value_->is_object()) throw typeMismatch("an object");
  return KeyedDecodingContainer(*value_, *dates_, codingPath_);
}

UnkeyedDecodingContainer Decoder::unkeyedContainer() const {
  if (!value_->is_array()) throw typeMismatch("an array");
  return UnkeyedDecodingContainer(*value_, *dates_, codingPath_);
}

KeyedDecodingContainer::KeyedDecodingContainer(const JSON& object,
                                               const DateDecodingStrategy& dates,
                                               CodingPath codingPath)
    : object_(&object), dates_(&dates), codingPath_(std::move(codingPath)) {}

std::vector<std::string> KeyedDecodingContainer::allKeys() const {
  std::vector<std::string> keys;
  for (const auto& item : object_->items()) keys.push_back(item.key());
  return keys;
}

// Returns a pointer into the object, or nullptr when the key is missing. A key that holds null
// gives a valid pointer, so contains() is true for it; decodeIfPresent tests for null separately.
const JSON* KeyedDecodingContainer::find(std::string_view key) const {
  auto it = object_->find(std::string(key));
  return it == object_->end() ? nullptr : &*it;
}

bool KeyedDecodingContainer::contains(std::string_view key) const {
  return find(key) != nullptr;
}

CodingPath KeyedDecodingContainer::pathWith(std::string_view key) const {
  return appended(codingPath_, CodingPathElement::key(key));
}

bool KeyedDecodingContainer::decodeNil(std::string_view key) const {
  return superDecoder(key).decodeNil();
}

KeyedDecodingContainer KeyedDecodingContainer::nestedContainer(std::string_view key) const {
  return superDecoder(key).container();
}

UnkeyedDecodingContainer KeyedDecodingContainer::nestedUnkeyedContainer(
    std::string_view key) const {
  return superDecoder(key).unkeyedContainer();
}

// Nested containers and decodeNil(key) go through here, so a missing key fails in the same way for
// each of them, with the key itself as the last path element.
Decoder KeyedDecodingContainer::superDecoder(std::string_view key) const {
  const JSON* value = find(key);
  if (value == nullptr) {
    throw DecodingError(DecodingError::Kind::keyNotFound, pathWith(key),
                        "No value associated with key \"" + std::string(key) + "\".");
  }
  return Decoder(*value, *dates_, pathWith(key));
}

UnkeyedDecodingContainer::UnkeyedDecodingContainer(const JSON& array,
                                                   const DateDecodingStrategy& dates,
                                                   CodingPath codingPath)
    : array_(&array), dates_(&dates), codingPath_(std::move(codingPath)) {}

// Looks at the current element without moving on; callers advance the index after success, so a
// failed decode leaves the container on the same element. The path is built before the end check
// so that the error can name the index: reading past three elements reports [3].
Decoder UnkeyedDecodingContainer::next() const {
  auto path = appended(codingPath_, CodingPathElement::index(static_cast<int>(currentIndex_)));
  if (isAtEnd()) {
    throw DecodingError(DecodingError::Kind::valueNotFound, std::move(path),
                        "Unkeyed container is at end.");
  }
  return Decoder((*array_)[currentIndex_], *dates_, std::move(path));
}

bool UnkeyedDecodingContainer::decodeNil() {
  // Only a null is consumed. Any other element stays current for the next decode call, and calling
  // this at the end throws from next().
  if (next().decodeNil()) {
    ++currentIndex_;
    return true;
  }
  return false;
}

// ---- Scalars ----

bool Coding<bool>::decode(const Decoder& decoder) {
  // Strict: 0, 1 or "true" are not taken as Booleans. Testing first also makes the failure a
  // DecodingError with a path, where get() would throw the library's own type error.
  if (!decoder.json().is_boolean()) throw decoder.typeMismatch("a Boolean");
  return decoder.json().get<bool>();
}

std::string Coding<std::string>::decode(const Decoder& decoder) {
  if (!decoder.json().is_string()) throw decoder.typeMismatch("a string");
  return decoder.json().get<std::string>();
}

std::int64_t coding_detail::decodeInt64(const Decoder& decoder) {
  const JSON& value = decoder.json();
  // is_number_integer() is also true for unsigned values, so these are excluded here and get the
  // range check below. The library's parser stores integers without a minus sign as unsigned, so a
  // plain 5 takes the second branch.
  if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
  if (value.is_number_unsigned()) {
    auto number = value.get<std::uint64_t>();
    // The comparison is made in unsigned arithmetic before the cast: 9223372036854775807 passes,
    // while 9223372036854775808 would turn negative and is refused.
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      throw decoder.dataCorrupted("Parsed JSON number does not fit.");
    }
    return static_cast<std::int64_t>(number);
  }
  if (value.is_number_float()) {
    double number = value.get<double>();
    // Accepts floats that hold a whole number: 3.0 gives 3, while 3.5 fails. The bounds lie
    // slightly inside the 64-bit range, because casting a double outside it is undefined
    // behaviour. NaN fails the first comparison, as it is not equal to itself.
    if (std::trunc(number) == number && number >= -9.2e18 && number <= 9.2e18) {
      return static_cast<std::int64_t>(number);
    }
    throw decoder.dataCorrupted("Parsed JSON number does not fit.");
  }
  throw decoder.typeMismatch("an integer");
}

std::uint64_t coding_detail::decodeUInt64(const Decoder& decoder) {
  const JSON& value = decoder.json();
  if (value.is_number_unsigned()) return value.get<std::uint64_t>();
  // Only signed integers and floats get this far. Signed ones occur for negative numbers, and for
  // trees built in memory from signed C++ values.
  if (value.is_number_integer() || value.is_number_float()) {
    double number = value.get<double>();
    // The double serves for the range check: -1 and 2.5 are refused, 4.0 is accepted. The upper
    // bound stays below 2^64, so the cast from double is defined.
    if (number >= 0 && std::trunc(number) == number && number <= 1.8e19) {
      // A signed integer is read again as int64 and not taken from the double, which is exact only
      // up to 2^53: 9007199254740993 would come back as 9007199254740992.
      return value.is_number_integer() ? static_cast<std::uint64_t>(value.get<std::int64_t>())
                                       : static_cast<std::uint64_t>(number);
    }
    throw decoder.dataCorrupted("Parsed JSON number does not fit.");
  }
  throw decoder.typeMismatch("an integer");
}

double coding_detail::decodeDouble(const Decoder& decoder) {
  const JSON& value = decoder.json();
  // Integers are accepted as well, so 3 reads as 3.0; beyond 2^53 the nearest double is returned.
  if (!value.is_number()) throw decoder.typeMismatch("a number");
  return value.get<double>();
}

void coding_detail::encodeDouble(Encoder& encoder, double value) {
  // JSON has no notation for NaN or infinity, and the library would write null for them, so the
  // value is refused before it reaches the tree.
  if (!std::isfinite(value)) {
    throw EncodingError(encoder.codingPath(),
                        "Unable to encode " + std::to_string(value) + " directly in JSON.");
  }
  encoder.node() = value;
}

// ---- Platform values ----

void Coding<Date>::encode(Encoder& encoder, Date value) {
  // The strategy gets the same encoder and writes the value in its place. A custom strategy must
  // not encode the Date itself through that encoder, as this would call the strategy again without
  // end.
  encoder.dateEncodingStrategy().encode(value, encoder);
}

Date Coding<Date>::decode(const Decoder& decoder) {
  return decoder.dateDecodingStrategy().decode(decoder);
}

void Coding<JSON>::encode(Encoder& encoder, const JSON& value) {
  // Checked before the assignment, so a refused value leaves the node as it was.
  if (codingNestsTooDeep(value)) {
    throw EncodingError(encoder.codingPath(), "JSON value nested too deeply.");
  }
  encoder.node() = value;
}

JSON Coding<JSON>::decode(const Decoder& decoder) {
  if (codingNestsTooDeep(decoder.json())) throw decoder.dataCorrupted("JSON nested too deeply.");
  return decoder.json();
}

void Coding<nlohmann::json>::encode(Encoder& encoder, const nlohmann::json& value) {
  if (codingNestsTooDeep(value)) {
    throw EncodingError(encoder.codingPath(), "JSON value nested too deeply.");
  }
  // The two JSON types differ in how they hold objects, so the value crosses over as text: dumped
  // here and parsed into the tree's own type.
  encoder.node() = JSONDecoder::parse(codingDumpRaw(value));
}

nlohmann::json Coding<nlohmann::json>::decode(const Decoder& decoder) {
  if (codingNestsTooDeep(decoder.json())) throw decoder.dataCorrupted("JSON nested too deeply.");
  try {
    return JSONDecoder::parseUnordered(codingDumpRaw(decoder.json()));
  } catch (const DecodingError& error) {
    // The parser only sees the dumped text, so its path would not say where the value sits in the
    // document. The description is kept and the decoder's path takes its place.
    throw decoder.dataCorrupted(error.debugDescription());
  }
}

void Coding<Data>::encode(Encoder& encoder, const Data& value) {
  encoder.node() = value.base64EncodedString();
}

Data Coding<Data>::decode(const Decoder& decoder) {
  // Going through the string coding gives null and non-string values their usual errors; only text
  // that is not Base64 ends up as dataCorrupted below. URL and UUID follow the same pattern.
  auto text = decoder.decode<std::string>();
  auto data = Data::fromBase64(text);
  if (!data) throw decoder.dataCorrupted("Encountered Data is not valid Base64.");
  return *data;
}

void Coding<URL>::encode(Encoder& encoder, const URL& value) {
  encoder.node() = value.absoluteString();
}

URL Coding<URL>::decode(const Decoder& decoder) {
  auto text = decoder.decode<std::string>();
  auto url = URL::fromString(text);
  if (!url) throw decoder.dataCorrupted("Invalid URL string.");
  return *url;
}

void Coding<UUID>::encode(Encoder& encoder, const UUID& value) {
  encoder.node() = value.uuidString();
}

UUID Coding<UUID>::decode(const Decoder& decoder) {
  auto text = decoder.decode<std::string>();
  auto uuid = UUID::fromString(text);
  if (!uuid) throw decoder.dataCorrupted("Attempted to decode UUID from invalid UUID string.");
  return *uuid;
}

// ---- Date strategies ----

namespace {

const ISO8601DateFormatter& isoFormatter() {
  // Built on first use and then shared by encoding and decoding; the language guarantees that a
  // local static is initialised once even when threads arrive together.
  static const ISO8601DateFormatter formatter(ISO8601DateFormatter::Options::withInternetDateTime);
  return formatter;
}

const ISO8601DateFormatter& isoFractionalFormatter() {
  static const ISO8601DateFormatter formatter(ISO8601DateFormatter::Options::withInternetDateTime |
                                              ISO8601DateFormatter::Options::withFractionalSeconds);
  return formatter;
}

// Dates that have no ISO text (not finite, too distant) fail as EncodingError.
void codingEncodeISOText(const std::string& text, Encoder& encoder) {
  // Empty text is taken as the formatter's sign of failure; without this test an empty string
  // would be written as the date.
  if (text.empty()) {
    throw EncodingError(encoder.codingPath(), "Date cannot be written as ISO 8601 text.");
  }
  encoder.encode(text);
}

}  // namespace

DateEncodingStrategy DateEncodingStrategy::deferredToDate() {
  return {[](Date date, Encoder& encoder) { encoder.encode(date.timeIntervalSinceReferenceDate); }};
}

DateEncodingStrategy DateEncodingStrategy::secondsSince1970() {
  return {[](Date date, Encoder& encoder) { encoder.encode(date.timeIntervalSince1970()); }};
}

DateEncodingStrategy DateEncodingStrategy::millisecondsSince1970() {
  return {[](Date date, Encoder& encoder) {
    // Rounds to whole milliseconds: 1.2346 s becomes 1234.6 and is written as 1235. Reading it
    // back gives 1.235 s, so finer fractions do not survive a round trip.
    encoder.encode(std::round(date.timeIntervalSince1970() * 1000.0));
  }};
}

DateEncodingStrategy DateEncodingStrategy::iso8601() {
  return {[](Date date, Encoder& encoder) {
    codingEncodeISOText(isoFormatter().string(date), encoder);
  }};
}

DateEncodingStrategy DateEncodingStrategy::iso8601Milliseconds() {
  return {[](Date date, Encoder& encoder) {
    codingEncodeISOText(isoFractionalFormatter().string(date), encoder);
  }};
}

DateEncodingStrategy DateEncodingStrategy::formatted(
    std::shared_ptr<const DateFormatter> formatter) {
  // Capturing the shared pointer keeps the formatter alive as long as the strategy or a copy of it
  // exists. It is dereferenced without a test, so it must not be null.
  return {[formatter](Date date, Encoder& encoder) { encoder.encode(formatter->string(date)); }};
}

DateEncodingStrategy DateEncodingStrategy::custom(std::function<void(Date, Encoder&)> encode) {
  // The function should hold a target: calling an empty std::function throws
  // std::bad_function_call, and that would surface only when the first date is written.
  return {std::move(encode)};
}

DateDecodingStrategy DateDecodingStrategy::deferredToDate() {
  // Reads through the double coding, so whole numbers are accepted and a null or text value fails
  // with the decoder's path.
  return {[](const Decoder& decoder) { return Date(decoder.decode<double>()); }};
}

DateDecodingStrategy DateDecodingStrategy::secondsSince1970() {
  return {[](const Decoder& decoder) {
    return Date::fromTimeIntervalSince1970(decoder.decode<double>());
  }};
}

DateDecodingStrategy DateDecodingStrategy::millisecondsSince1970() {
  return {[](const Decoder& decoder) {
    return Date::fromTimeIntervalSince1970(decoder.decode<double>() / 1000.0);
  }};
}

DateDecodingStrategy DateDecodingStrategy::iso8601() {
  return {[](const Decoder& decoder) {
    auto text = decoder.decode<std::string>();
    auto date = isoFormatter().date(text);
    if (!date) throw decoder.dataCorrupted("Expected date string to be ISO8601-formatted.");
    return *date;
  }};
}

DateDecodingStrategy DateDecodingStrategy::iso8601OptionalMilliseconds() {
  return {[](const Decoder& decoder) {
    auto text = decoder.decode<std::string>();
    // The formatter with fractions is tried first and the plain one second; the error is raised
    // only when both refuse the text.
    if (auto date = isoFractionalFormatter().date(text)) return *date;
    if (auto date = isoFormatter().date(text)) return *date;
    throw decoder.dataCorrupted("Invalid date: expected an ISO 8601 date-time.");
  }};
}

DateDecodingStrategy DateDecodingStrategy::formatted(
    std::shared_ptr<const DateFormatter> formatter) {
  // Holds the formatter by shared pointer, as the encoding side does, and also needs it to be
  // non-null.
  return {[formatter](const Decoder& decoder) {
    auto text = decoder.decode<std::string>();
    auto date = formatter->date(text);
    if (!date) {
      throw decoder.dataCorrupted("Date string does not match format expected by formatter.");
    }
    return *date;
  }};
}

DateDecodingStrategy DateDecodingStrategy::custom(std::function<Date(const Decoder&)> decode) {
  return {std::move(decode)};
}
