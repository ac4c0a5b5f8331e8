/*
 * Follows a log message from the call on LoggingController to the writers. The controller notes
 * the caller's position, builds a line of the form [stamp] [tag] [file:line@column] [function]
 * message, and hands it to the registered writers that its level admits. Most tests register
 * RecordingWriter, which appends to a vector shared by several writers, so the order between
 * writers can be checked too. The rest cover the reduction of compiler signatures to short names,
 * the console and file writers, and the removal of authorization headers.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include <version>

#include "Platform/Foundation/FileManager.h"
#include "VellomarMobile/Controllers/LogRedaction.h"
#include "VellomarMobile/Controllers/LoggingController.h"

namespace {

// Remembers what it is asked to write, in a log shared by several writers.
class RecordingWriter final : public LogWriter {
 public:
  // The log is held by reference and must outlive the writer, so the tests declare the vector
  // ahead of the controller.
  RecordingWriter(std::string name, LogLevel level, std::vector<std::string>& log)
      : name_(std::move(name)), level_(level), log_(log) {}
  LogLevel level() const override { return level_; }
  // The name comes first with a space after it, so a test can recover the writer from the text
  // before the first space.
  void write(const std::string& line) override { log_.push_back(name_ + " " + line); }

 private:
  std::string name_;
  LogLevel level_;
  std::vector<std::string>& log_;
};

// The message part of a recorded line: what follows its four bracketed parts.
std::string messageOf(const std::string& line) {
  // Each round moves past the next "] ". In "[t] [DBG] [f:1@2] [g()] hi" the position goes 4, 10,
  // 18, 24, where "hi" starts. Stopping after four rounds leaves brackets inside the message
  // alone.
  std::size_t at = 0;
  for (int part = 0; part < 4; ++part) at = line.find("] ", at) + 2;
  return line.substr(at);
}

TEST(LogWriter, FormatsOneLineFromTheInfoAndTheMessage) {
  LogInfo info(LogLevel::debug, "/build/VellomarMobile/Application/ViewModel/ViewModel", 177, 33,
               "logAnyError(_:)");
  std::vector<std::string> unused;
  RecordingWriter writer("w", LogLevel::debug, unused);
  // The stamp is taken from the same info, so the comparison doesn't depend on the clock. format()
  // writes the file as the info holds it, folders included.
  EXPECT_EQ(writer.format(info, "ERROR: The request timed out."),
            "[" + LogWriter::stampDescription(info.stamp) +
                "] [DBG] [/build/VellomarMobile/Application/ViewModel/ViewModel:177@33] "
                "[logAnyError(_:)] ERROR: The request timed out.");
}

TEST(LoggingController, TagsEachLevelAndRecordsTheCallersPosition) {
  std::vector<std::string> log;
  LoggingController logging;
  // A verbose writer gets lines only when the controller's level is verbose too.
  logging.logLevel = LogLevel::verbose;
  logging.addLogger(std::make_shared<RecordingWriter>("w", LogLevel::verbose, log));
  logging.verbose("v");
  logging.debug("d");
  logging.info("i");
  logging.warning("w");
  // This must stay directly above the failure() call, whose line number it computes.
  const int line = __LINE__ + 1;
  logging.failure("f");

  ASSERT_EQ(log.size(), 5u);
  const std::vector<std::string> tags = {"[VRB]", "[DBG]", "[INF]", "[WRN]", "[ERR]"};
  for (std::size_t i = 0; i < tags.size(); ++i)
    EXPECT_NE(log[i].find(tags[i]), std::string::npos) << log[i];
  // The file's name without the folders of the build, and the function's
  // name rather than its signature.
  EXPECT_NE(log[4].find("] [LoggingControllerTests.cpp:" + std::to_string(line) + "@"),
            std::string::npos)
      << log[4];
#if __cpp_lib_source_location
  EXPECT_NE(log[4].find("] [TestBody()] f"), std::string::npos) << log[4];
#else
  // Without the standard library's source locations (clang 14 with
  // libstdc++ 12) the compiler gives the function's plain name.
  EXPECT_NE(log[4].find("] [TestBody] f"), std::string::npos) << log[4];
#endif
  EXPECT_EQ(messageOf(log[4]), "f");
}

// Logs from a member function and from a lambda inside it.
struct LoggingCaller {
  LoggingController& logging;
  void report(const std::string& what, int times) {
    for (int time = 0; time < times; ++time) logging.info(what);
    // A generic lambda gives a nested signature, possibly with a template suffix. Where full
    // signatures are available, the recorded name must still be that of the enclosing function,
    // report(_:_:).
    [this](auto message) { logging.debug(message); }(what);
  }
};

TEST(LogInfo, NamesTheCallingFunctionAsAFunctionNotAsASignature) {
  std::vector<std::string> log;
  LoggingController logging;
  logging.addLogger(std::make_shared<RecordingWriter>("w", LogLevel::debug, log));
  LoggingCaller{logging}.report("m", 1);
  ASSERT_EQ(log.size(), 2u);
#if __cpp_lib_source_location
  for (const std::string& line : log) EXPECT_NE(line.find("] [report(_:_:)] m"), std::string::npos);
#else
  // The plain name, and inside the lambda only the lambda's own.
  EXPECT_NE(log[0].find("] [report] m"), std::string::npos) << log[0];
#endif

  // One "_:" stands for each parameter, so only commas at the outermost level count. The signature
  // with std::map and std::function has four commas but two parameters, giving f(_:_:). Return
  // types, scopes and trailing qualifiers fall away, lambdas take the name of the function around
  // them however deeply they nest, and a name without parentheses stays as it is.
  const std::pair<const char*, const char*> cases[] = {
      {"void ViewModel::logAnyError(const std::exception_ptr&)", "logAnyError(_:)"},
      {"void ToastController::showToast(const ToastMessage&, bool, int) const",
       "showToast(_:_:_:)"},
      {"int main()", "main()"},
      {"virtual void {anonymous}::Suite_Case_Test::TestBody()", "TestBody()"},
      {"ns::Widget::Widget(int)", "Widget(_:)"},
      {"ns::Widget::~Widget()", "~Widget()"},
      {"void f(std::map<int, std::pair<int, int> >, std::function<void(int, int)>)", "f(_:_:)"},
      {"T Cache<T>::get(T) [with T = std::pair<int, int>]", "get(_:)"},
      {"auto Screen::bind()::<lambda(auto:11)> [with auto:11 = int]", "bind()"},
      {"Screen::bind(int)::<lambda()>::<lambda(int)>", "bind(_:)"},
      {"void Row::operator()(int (*)(int), int)", "operator()(_:_:)"},
      {"bool Key::operator<(const Key&) const", "operator<(_:)"},
      {"static void (* Table::handler(int))(double)", "handler(_:)"},
      {"show", "show"},
  };
  for (const auto& [signature, name] : cases) EXPECT_EQ(LogInfo::functionName(signature), name);
  EXPECT_EQ(LogInfo::fileName("/home/builder/vellomar/VellomarMobile/Screens/Login.cpp"),
            "Login.cpp");
  EXPECT_EQ(LogInfo::fileName("Login.cpp"), "Login.cpp");
}

TEST(LoggingController, HandsEachLineToTheWritersItsLevelAdmitsInRegistrationOrder) {
  std::vector<std::string> log;
  LoggingController logging;
  // Logging must also work while the list of writers is still empty.
  logging.info("before any writer");
  logging.addLogger(std::make_shared<RecordingWriter>("system", LogLevel::fail, log));
  logging.addLogger(std::make_shared<RecordingWriter>("console", LogLevel::debug, log));
  auto chatty = std::make_shared<RecordingWriter>("chatty", LogLevel::verbose, log);
  logging.addLogger(chatty);
  // Registering a writer twice isn't merged: it receives each admitted line twice, as the last
  // case expects.
  logging.addLogger(chatty);

  struct Case {
    LogLevel controllerLevel;
    std::vector<std::string> writers;
  };
  // The controller's level is compared with the writer's, not with the message's. At debug, the
  // fail and debug writers are admitted and the verbose one is left out; at fail only the fail
  // writer remains; at verbose all of them get the line.
  const std::vector<Case> cases = {
      {LogLevel::debug, {"system", "console"}},
      {LogLevel::fail, {"system"}},
      {LogLevel::verbose, {"system", "console", "chatty", "chatty"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "controller level " << static_cast<int>(c.controllerLevel));
    log.clear();
    logging.logLevel = c.controllerLevel;
    logging.verbose("a verbose message");  // the message's own level picks no writer
    std::vector<std::string> writers;
    for (const std::string& line : log) {
      writers.push_back(line.substr(0, line.find(' ')));
      EXPECT_NE(line.find("[VRB]"), std::string::npos);
    }
    EXPECT_EQ(writers, c.writers);
  }
}

TEST(LoggingController, PassesFormatCharactersThroughButNeverAnAuthorizationHeader) {
  std::vector<std::string> log;
  LoggingController logging;
  logging.addLogger(std::make_shared<RecordingWriter>("w", LogLevel::debug, log));
  // This writer is added so that the percent signs pass through it as well; if they were taken for
  // a format there, they would ask for arguments that nobody supplied.
  logging.addLogger(std::make_shared<NSLogger>(LogLevel::fail));
  logging.debug("100% done: %@ %s %n");
  logging.debug(
      "Request error: headers [\"Authorization\": \"Bearer secret-token\", \"Accept\": \"*/*\"]");
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(messageOf(log[0]), "100% done: %@ %s %n");
  EXPECT_EQ(messageOf(log[1]), "Request error: headers [\"Accept\": \"*/*\"]");
}

// write() prints the finished line as given and adds the line break itself.
TEST(ConsoleLogger, PrintsEachLineOnStandardOutput) {
  ConsoleLogger console(LogLevel::debug);
  testing::internal::CaptureStdout();
  console.write("[stamp] [DBG] line one");
  console.write("line two");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "[stamp] [DBG] line one\nline two\n");
}

TEST(FileLogger, AppendsLinesToItsOwnPrivateFile) {
  namespace fs = std::filesystem;
  fs::path folder = fs::temp_directory_path() / ("vellomar-filelog-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string name = (folder / "app").string();
  {
    // The inner scope destroys this logger before another one opens the same file, so "third"
    // landing after the earlier lines shows that reopening appends and doesn't truncate.
    FileLogger logger(LogLevel::debug, name);
    EXPECT_EQ(logger.path(), name + ".log");
    logger.write("first");
    logger.write("second");
  }
  FileLogger(LogLevel::debug, name).write("third");

  std::ifstream file(name + ".log");
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), "first\nsecond\nthird\n");
  // Of all permission bits only read and write for the owner may be set, which is mode 0600.
  EXPECT_EQ(fs::status(name + ".log").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // An absolute name is used where it points, with ".log" added, while a relative one is placed in
  // the application's data directory.
  EXPECT_EQ(FileLogger(LogLevel::debug, "relative").path(),
            (FileManager::applicationDataDirectory() / "relative.log").string());
  fs::remove_all(folder);
}

struct RedactionCase {
  const char* text;
  const char* expected;
};

class AuthorizationRemoval : public testing::TestWithParam<RedactionCase> {};

TEST_P(AuthorizationRemoval, TakesTheHeaderOutAndKeepsTheRest) {
  EXPECT_EQ(removingAuthorizationHeaders(GetParam().text), GetParam().expected);
}

// The header's name matches in any case, both as a line of its own and as a quoted key. A removed
// line takes one line break with it, and a header in mid-line also takes the space before it. A
// removed pair takes one comma: the one after it, or the one before it when the pair is last. In
// "Bearer a\"b" the escaped quote doesn't end the value. The word without a colon, as in
// "Authorization failed", is left alone.
INSTANTIATE_TEST_SUITE_P(
    Texts, AuthorizationRemoval,
    testing::Values(RedactionCase{"Request failed\nAuthorization: Bearer abc.def\nAccept: */*",
                                  "Request failed\nAccept: */*"},
                    RedactionCase{"Request failed\r\nauthorization: Basic eHl6\r\nAccept: */*",
                                  "Request failed\r\nAccept: */*"},
                    RedactionCase{"error\n  AUTHORIZATION:host token", "error"},
                    RedactionCase{"headers Authorization: Bearer abc\nnext", "headers\nnext"},
                    RedactionCase{R"(headers: ["Authorization": "Bearer abc", "Accept": "json"])",
                                  R"(headers: ["Accept": "json"])"},
                    RedactionCase{R"(["Accept": "json", "authorization": "host abc"])",
                                  R"(["Accept": "json"])"},
                    RedactionCase{R"({"Authorization":"Bearer a\"b","X":1})", R"({"X":1})"},
                    RedactionCase{R"({'Authorization': 'Bearer a'})", R"({})"},
                    RedactionCase{"Authorization failed for user ann",
                                  "Authorization failed for user ann"},
                    RedactionCase{"The request timed out.", "The request timed out."}));

}  // namespace
