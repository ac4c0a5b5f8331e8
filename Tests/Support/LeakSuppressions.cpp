// Fontconfig (under Pango) keeps its font configuration for the life of the
// process and never frees it; the leak checker of sanitizer builds reads its
// suppressions from this hook, in every test program.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
