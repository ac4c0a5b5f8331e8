/*
 * Checks how values are written as JSON and read back, and how faulty input is reported. The
 * sample types describe their coded form in one of three ways: a codingKeys() tuple of names and
 * member pointers, a Coding specialization, or encode and decode functions of their own.
 * JSONEncoder and JSONDecoder follow these descriptions and carry the date strategy set on them
 * into nested values. Failures surface as EncodingError or as DecodingError with a kind, a path
 * and a message, and several cases also check that the message does not repeat the input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Platform/Foundation/DateFormatter.h"
#include "Platform/Foundation/JSONCoding.h"

namespace {

struct Status {
  std::string name;
  // The default does not make the key optional: reading a status without isActive fails with
  // keyNotFound.
  bool isActive = false;

  // The tuple's order is the order in which members are written and read, so it decides the
  // encoded text and which of several faults is reported first.
  static auto codingKeys() {
    return std::tuple{CodingKey{"name", &Status::name}, CodingKey{"isActive", &Status::isActive}};
  }
  friend bool operator==(const Status&, const Status&) = default;
};

struct Person {
  std::int64_t id = 0;
  std::string firstName;
  // An empty optional member is left out when writing, and a missing key or a null reads back as
  // empty.
  std::optional<std::string> email;
  std::vector<Status> statuses;
  std::optional<Date> born;

  static auto codingKeys() {
    return std::tuple{CodingKey{"id", &Person::id}, CodingKey{"firstName", &Person::firstName},
                      CodingKey{"email", &Person::email}, CodingKey{"statuses", &Person::statuses},
                      CodingKey{"born", &Person::born}};
  }
  friend bool operator==(const Person&, const Person&) = default;
};

// Codes itself as an object with one member named after the case.
enum class Kind { candidates, jobs };

}  // namespace

// A specialization has to stand in a namespace that encloses the primary template, so the unnamed
// namespace is closed around this one. It also has to come before the first use that codes a Kind.
template <>
struct Coding<Kind> {
  static void encode(Encoder& encoder, Kind kind) {
    encoder.container().encode(true, kind == Kind::jobs ? "jobs" : "candidates");
  }
  // Takes the first key that names a case and does not look at its value, so
  // {"other":1,"candidates":false} reads as candidates. The comparison is case-sensitive, and an
  // object without a known key, even an empty one, throws.
  static Kind decode(const Decoder& decoder) {
    auto container = decoder.container();
    for (const auto& key : container.allKeys()) {
      if (key == "candidates") return Kind::candidates;
      if (key == "jobs") return Kind::jobs;
    }
    throw decoder.dataCorrupted("Unabled to decode enum.");
  }
};

namespace {

// A field that is never written and always reads back empty.
template <typename T>
struct Skipped {
  std::optional<T> value;
  friend bool operator==(const Skipped&, const Skipped&) = default;
};

}  // namespace

// These functions take the enclosing object's container and the key, not an encoder or decoder for
// one value. That lets the coding decide whether the key appears at all: encode writes nothing,
// and decode ignores what stands there, so a missing key or a value of another shape is no fault.
template <typename T>
struct Coding<Skipped<T>> {
  static void encode(KeyedEncodingContainer&, std::string_view, const Skipped<T>&) {}
  static Skipped<T> decode(const KeyedDecodingContainer&, std::string_view) { return {}; }
};

namespace {

struct WithSkipped {
  std::string name;
  Skipped<int> cache;
  static auto codingKeys() {
    return std::tuple{CodingKey{"name", &WithSkipped::name},
                      CodingKey{"cache", &WithSkipped::cache}};
  }
};

// A record that writes and reads itself.
struct Renamed {
  std::string value;
  // The keys are chosen here and need not match member names; the nested container adds an object
  // under "meta" that no member stands for.
  void encode(Encoder& encoder) const {
    auto container = encoder.container();
    container.encode(value, "renamed_value");
    container.nestedContainer("meta").encode(1, "version");
  }
  // Does not look at meta, so text without it is accepted too.
  static Renamed decode(const Decoder& decoder) {
    auto container = decoder.container();
    return Renamed{container.decode<std::string>("renamed_value")};
  }
};

TEST(JSONCodingTest, WritesKeysInFieldOrderAndLeavesAbsentOptionalsOut) {
  Person ada{1, "Ada", std::nullopt, {{"Active", true}}, std::nullopt};
  EXPECT_EQ(JSONEncoder().encodeToString(ada),
            R"({"id":1,"firstName":"Ada","statuses":[{"name":"Active","isActive":true}]})");
  ada.email = "ada@example.com";
  std::string text = JSONEncoder().encodeToString(ada);
  EXPECT_EQ(
      text,
      R"({"id":1,"firstName":"Ada","email":"ada@example.com","statuses":[{"name":"Active","isActive":true}]})");
  EXPECT_EQ(JSONDecoder().decode<Person>(text), ada);
  EXPECT_EQ(JSONDecoder().decode<Person>(JSONEncoder().encode(ada)), ada);

  JSONEncoder sorted;
  sorted.outputFormatting = JSONEncoder::OutputFormatting::sortedKeys;
  EXPECT_EQ(sorted.encodeToString(Status{"x", false}), R"({"isActive":false,"name":"x"})");
}

TEST(JSONCodingTest, ReadingIgnoresExtraKeysAndTakesNullForAbsent) {
  auto person = JSONDecoder().decode<Person>(
      R"({"extra":[1,2],"id":7,"firstName":"Bo","email":null,"statuses":[],"born":null})");
  EXPECT_EQ(person.id, 7);
  EXPECT_FALSE(person.email.has_value());
  EXPECT_FALSE(person.born.has_value());
  EXPECT_TRUE(person.statuses.empty());
}

TEST(JSONCodingTest, AFaultNamesTheFirstFaultyKeyInFieldOrder) {
  struct Case {
    const char* json;
    DecodingError::Kind kind;
    const char* path;
  };
  // In the text where id and firstName are both wrong, id is named because it comes first in
  // codingKeys(). An id of 1.5 is dataCorrupted and not typeMismatch: it is a number, but not a
  // whole one. Array elements add their index to the path, as in statuses[1].isActive, and a fault
  // of the whole text is described as (top level).
  const Case cases[] = {
      {R"({"id":1,"statuses":[]})", DecodingError::Kind::keyNotFound, "firstName"},
      {R"({"id":1,"firstName":null,"statuses":[]})", DecodingError::Kind::valueNotFound,
       "firstName"},
      {R"({"id":"1","firstName":3})", DecodingError::Kind::typeMismatch, "id"},
      {R"({"id":1,"firstName":"A","email":5,"statuses":[]})", DecodingError::Kind::typeMismatch,
       "email"},
      {R"({"id":1,"firstName":"A","statuses":[{"name":"a","isActive":true},{"name":"b"}]})",
       DecodingError::Kind::keyNotFound, "statuses[1].isActive"},
      {R"({"id":1,"firstName":"A","statuses":{}})", DecodingError::Kind::typeMismatch, "statuses"},
      {R"({"id":1.5,"firstName":"A","statuses":[]})", DecodingError::Kind::dataCorrupted, "id"},
      {R"({"id":1,"firstName":"A","statuses":[],"born":"yesterday"})",
       DecodingError::Kind::typeMismatch, "born"},
      {R"([1,2])", DecodingError::Kind::typeMismatch, "(top level)"},
      {R"({"id":1,)", DecodingError::Kind::dataCorrupted, "(top level)"},
  };
  for (const Case& c : cases) {
    try {
      JSONDecoder().decode<Person>(c.json);
      // Reached only if nothing was thrown; without it, an accepted faulty text would pass
      // unnoticed.
      ADD_FAILURE() << "decoded " << c.json;
    } catch (const DecodingError& error) {
      EXPECT_EQ(error.kind(), c.kind) << c.json << ": " << error.what();
      EXPECT_EQ(describeCodingPath(error.codingPath()), c.path) << c.json;
      EXPECT_NE(std::string(error.what()).find(c.path), std::string::npos) << error.what();
    }
  }
}

// Builds the text in loops, so great depths cost no stack here: depth 2 with brackets gives [[]].
std::string nestedJSON(std::size_t depth, std::string_view open, std::string_view close) {
  std::string text;
  for (std::size_t level = 0; level < depth; ++level) text += open;
  for (std::size_t level = 0; level < depth; ++level) text += close;
  return text;
}

TEST(JSONCodingTest, HostileTextFailsAsCorruptDataWithoutQuotingIt) {
  const std::string deepArrays = nestedJSON(100000, "[", "]");
  const std::string deepObjects = nestedJSON(100000, "{\"a\":", "}");
  struct Case {
    const char* name;
    std::string text;
  };
  // 1e400 is beyond the range of a double, about 1.8e308, and -1e400 is beyond it on the negative
  // side. In the control character's text the escape ends after 01 because the s that follows is
  // not a hexadecimal digit; a letter from a to f there would become part of it.
  const Case cases[] = {
      {"number too large", R"({"value":1e400})"},
      {"number too small", "[-1e400]"},
      {"nested arrays", deepArrays},
      {"nested objects", deepObjects},
      {"one level too deep", nestedJSON(JSONDecoder::maximumDepth + 1, "[", "]")},
      {"cut off in a string", R"({"access_token":"eyJhbGciOiJIUzI1NiJ9.c2VjcmV0)"},
      {"control character in a string", "{\"access_token\":\"eyJhbGciOi\x01secret\"}"},
      {"bad literal", R"({"password":hunter2})"},
  };
  for (const Case& c : cases) {
    // Both ways in are tried, since parseUnordered and decode each have to refuse the text with
    // the same kind of error.
    for (bool unordered : {false, true}) {
      try {
        if (unordered) {
          JSONDecoder::parseUnordered(c.text);
        } else {
          JSONDecoder().decode<JSON>(c.text);
        }
        ADD_FAILURE() << c.name << ": read";
      } catch (const DecodingError& error) {
        std::string message = error.what();
        EXPECT_EQ(error.kind(), DecodingError::Kind::dataCorrupted) << c.name;
        EXPECT_NE(message.find("not valid JSON"), std::string::npos) << c.name << ": " << message;
        // These are pieces of the inputs above, 400 being the exponent of the two numbers. A new
        // case needs a piece of its own here, or its text could show up in a message unnoticed.
        for (const char* secret : {"eyJ", "c2Vj", "secret", "hunter", "400"}) {
          EXPECT_EQ(message.find(secret), std::string::npos) << c.name << ": " << message;
        }
      }
    }
  }
  // As deep as the reader goes, and brackets inside strings do not count.
  std::string deepest = nestedJSON(JSONDecoder::maximumDepth, "[", "]");
  // maximumDepth itself is accepted while one level more is refused above, so the limit is
  // inclusive.
  EXPECT_EQ(JSONDecoder::parse(deepest).dump(), deepest);
  EXPECT_EQ(JSONDecoder().decode<std::string>("\"" + std::string(100000, '[') + "\""),
            std::string(100000, '['));
  // An escaped quote does not end a string; a quote after an escaped backslash does.
  const std::string escapedQuote = "[\"\\\"" + std::string(600, '[') + "\", \"\\\\\"]";
  // The first string is an escaped quote followed by 600 brackets, the second a single escaped
  // backslash. Were the escaped quote taken as the string's end, the brackets would count as
  // nesting.
  EXPECT_EQ(JSONDecoder::parseUnordered(escapedQuote)[0].get<std::string>(),
            "\"" + std::string(600, '['));
  // The first string ends right after its escaped backslash, so the brackets that follow are real:
  // the outer array and maximumDepth inner ones make one level too many. Taking that closing quote
  // as escaped would hide them inside a string.
  const std::string afterBackslash =
      "[\"\\\\\"," + nestedJSON(JSONDecoder::maximumDepth, "[", "]") + "]";
  EXPECT_THROW(JSONDecoder::parseUnordered(afterBackslash), DecodingError);
}

TEST(JSONCodingTest, RawJSONDeeperThanTheCapIsRefusedNotCopied) {
  // Built in place: copying such a value would itself exhaust the stack.
  auto nested = [] {
    JSON deep = JSON::array();
    // Each array gets a single element, so the pointer to the newest one stays valid: no later
    // push_back touches the array that holds it.
    JSON* innermost = &deep;
    for (int level = 0; level < 100000; ++level) {
      innermost->push_back(JSON::array());
      innermost = &innermost->back();
    }
    return deep;
  };
  JSON deep = nested();
  JSON record = JSON::object();
  // The temporary is moved in, not copied. With the deep value under a key, the depth has to be
  // noticed inside an object's member as well.
  record["payload"] = nested();
  EXPECT_THROW(JSONDecoder().decodeFromJSON<JSON>(deep), DecodingError);
  EXPECT_THROW(JSONDecoder().decodeFromJSON<nlohmann::json>(deep), DecodingError);
  EXPECT_THROW((JSONDecoder().decodeFromJSON<std::map<std::string, nlohmann::json>>(record)),
               DecodingError);
  EXPECT_THROW(JSONEncoder().encodeToJSON(deep), EncodingError);
  // Values within the cap pass through as they stand.
  JSON shallow = JSON::parse(R"({"b":[1,2.5,"x",null],"a":{"c":true}})");
  EXPECT_EQ(JSONDecoder().decodeFromJSON<JSON>(shallow), shallow);
  EXPECT_EQ(JSONDecoder().decodeFromJSON<nlohmann::json>(shallow).dump(),
            nlohmann::json::parse(shallow.dump()).dump());
  // nlohmann::json sorts object keys while JSON keeps them as inserted, so b, a comes back as a,
  // b.
  EXPECT_EQ(JSONEncoder().encodeToJSON(nlohmann::json::parse(shallow.dump())).dump(),
            R"({"a":{"c":true},"b":[1,2.5,"x",null]})");
}

TEST(JSONCodingTest, DatesWithoutISOTextFailToEncode) {
  JSONEncoder encoder;
  for (auto strategy :
       {DateEncodingStrategy::iso8601(), DateEncodingStrategy::iso8601Milliseconds()}) {
    encoder.dateEncodingStrategy = strategy;
    // NaN and infinity are no instants; 1e300 seconds is finite but far past the years that ISO
    // text can hold.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300}) {
      EXPECT_THROW(encoder.encodeToString(Date(bad)), EncodingError) << bad;
    }
  }
}

TEST(JSONCodingTest, ChecksTheRangeOfIntegers) {
  // A fraction of zero is accepted for an integer.
  EXPECT_EQ(JSONDecoder().decode<int>("2.0"), 2);
  EXPECT_EQ(JSONDecoder().decode<std::uint8_t>("255"), 255);
  EXPECT_THROW(JSONDecoder().decode<std::uint8_t>("256"), DecodingError);
  EXPECT_THROW(JSONDecoder().decode<std::uint32_t>("-1"), DecodingError);
  // 2^64 - 1 fits an unsigned 64-bit number but not int64_t; a plain cast would turn it into -1.
  EXPECT_THROW(JSONDecoder().decode<std::int64_t>("18446744073709551615"), DecodingError);
  EXPECT_THROW(JSONDecoder().decode<bool>("1"), DecodingError);
  EXPECT_EQ(JSONDecoder().decode<double>("3"), 3.0);
  // The number itself is never quoted (it may be a PIN or a phone number).
  for (const char* text : {"[4155550123]", "[4155550123.5]", "[-4155550123]"}) {
    try {
      JSONDecoder().decode<std::vector<std::int32_t>>(text);
      ADD_FAILURE() << text;
    } catch (const DecodingError& error) {
      // The numbers lie outside int32_t, whose largest value is 2147483647, so the element at
      // index 0 fails. Comparing the whole message shows that the digits are not part of it.
      EXPECT_EQ(std::string(error.what()),
                "dataCorrupted at [0]: Parsed JSON number does not fit.");
    }
  }
  EXPECT_THROW(JSONEncoder().encode(std::nan("")), EncodingError);
}

TEST(JSONCodingTest, DateStrategies) {
  Date date = Date::fromTimeIntervalSince1970(1709285400);  // 2024-03-01T09:30:00Z
  struct Case {
    DateEncodingStrategy strategy;
    const char* text;
  };
  // deferredToDate counts seconds from 2001 and secondsSince1970 from 1970: 1709285400 - 978307200
  // = 730978200. Both are written as floating-point numbers, hence the .0 at the end.
  const Case cases[] = {
      {DateEncodingStrategy::deferredToDate(), "730978200.0"},
      {DateEncodingStrategy::secondsSince1970(), "1709285400.0"},
      {DateEncodingStrategy::iso8601(), R"("2024-03-01T09:30:00Z")"},
      {DateEncodingStrategy::iso8601Milliseconds(), R"("2024-03-01T09:30:00.000Z")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    JSONEncoder encoder;
    encoder.dateEncodingStrategy = c.strategy;
    EXPECT_EQ(encoder.encodeToString(date), c.text);
  }
  // A decoder with no strategy set reads a number as seconds from the reference date, whole
  // numbers included.
  EXPECT_EQ(JSONDecoder().decode<Date>("730978200"), date);

  JSONDecoder decoder;
  decoder.dateDecodingStrategy = DateDecodingStrategy::iso8601OptionalMilliseconds();
  EXPECT_EQ(decoder.decode<Date>(R"("2024-03-01T09:30:00.000Z")"), date);
  // 19:30 at +10:00 is 09:30 in UTC.
  EXPECT_EQ(decoder.decode<Date>(R"("2024-03-01T19:30:00+10:00")"), date);
  try {
    decoder.decode<Date>(R"("ann@example.com")");
    ADD_FAILURE();
  } catch (const DecodingError& error) {
    EXPECT_EQ(error.kind(), DecodingError::Kind::dataCorrupted);
    EXPECT_EQ(error.debugDescription(), "Invalid date: expected an ISO 8601 date-time.");
  }
  decoder.dateDecodingStrategy = DateDecodingStrategy::iso8601();
  EXPECT_THROW(decoder.decode<Date>(R"("2024-03-01T09:30:00.000Z")"), DecodingError);

  // Reading and writing share this one formatter, so its locale, zone and pattern apply to both.
  // Brisbane stays at +10 all year, and the pattern's Z writes that as +1000 without a colon.
  auto formatter = std::make_shared<DateFormatter>();
  formatter->setLocale(Locale("en_US_POSIX"));
  formatter->setTimeZone(*TimeZone::fromIdentifier("Australia/Brisbane"));
  formatter->setDateFormat("yyyy-MM-dd'T'HH:mm:ssZ");
  decoder.dateDecodingStrategy = DateDecodingStrategy::formatted(formatter);
  EXPECT_EQ(decoder.decode<Date>(R"("2024-03-01T19:30:00+1000")"), date);
  JSONEncoder encoder;
  encoder.dateEncodingStrategy = DateEncodingStrategy::formatted(formatter);
  EXPECT_EQ(encoder.encodeToString(date), R"("2024-03-01T19:30:00+1000")");

  // The strategy reaches dates inside nested values.
  encoder.dateEncodingStrategy = DateEncodingStrategy::iso8601();
  Person person{1, "A", std::nullopt, {}, date};
  EXPECT_NE(
      encoder.encodeToString(std::vector<Person>{person}).find("\"born\":\"2024-03-01T09:30:00Z\""),
      std::string::npos);
}

TEST(JSONCodingTest, TypesThatCodeThemselves) {
  EXPECT_EQ(JSONEncoder().encodeToString(Kind::jobs), R"({"jobs":true})");
  EXPECT_EQ(JSONDecoder().decode<Kind>(R"({"other":1,"candidates":false})"), Kind::candidates);
  EXPECT_THROW(JSONDecoder().decode<Kind>(R"({"Jobs":true})"), DecodingError);

  EXPECT_EQ(JSONEncoder().encodeToString(Renamed{"x"}),
            R"({"renamed_value":"x","meta":{"version":1}})");
  EXPECT_EQ(JSONDecoder().decode<Renamed>(R"({"renamed_value":"y"})").value, "y");

  // A keyed coding of its own can keep a field out of the coded form.
  WithSkipped value{"n", {{42}}};
  EXPECT_EQ(JSONEncoder().encodeToString(value), R"({"name":"n"})");
  // cache holds an object here although the field wraps an int; it still reads as empty, with no
  // typeMismatch.
  auto read = JSONDecoder().decode<WithSkipped>(R"({"name":"n","cache":{"any":"thing"}})");
  EXPECT_FALSE(read.cache.value.has_value());
}

TEST(JSONCodingTest, PlatformValues) {
  std::map<std::string, Data> files{{"a", Data::fromString("hi")}};
  // Bytes are written as base64 text: the two bytes of "hi" become "aGk=".
  EXPECT_EQ(JSONEncoder().encodeToString(files), R"({"a":"aGk="})");
  EXPECT_EQ(JSONDecoder().decode<decltype(files)>(R"({"a":"aGk="})"), files);
  EXPECT_THROW(JSONDecoder().decode<Data>(R"("not base64!")"), DecodingError);

  auto url = *URL::fromString("https://example.com/a?b=c");
  EXPECT_EQ(JSONDecoder().decode<URL>(JSONEncoder().encode(url)), url);
  EXPECT_THROW(JSONDecoder().decode<URL>(R"("not a url")"), DecodingError);
  UUID id;
  EXPECT_EQ(JSONEncoder().encodeToString(id), "\"" + id.uuidString() + "\"");
  EXPECT_EQ(JSONDecoder().decode<UUID>(JSONEncoder().encode(id)), id);

  std::optional<int> none;
  // On its own an empty optional still has to yield a JSON value, so it becomes null; as a member
  // it is left out.
  EXPECT_EQ(JSONEncoder().encodeToString(none), "null");
  // The quote has to be escaped; the slash is left as it is, though JSON would permit escaping it.
  EXPECT_EQ(JSONEncoder().encodeToString(std::string("a/b\"c")), R"("a/b\"c")");
  EXPECT_EQ(JSONDecoder().decode<JSON>(R"({"raw":[1]})")["raw"][0], 1);
}

}  // namespace
