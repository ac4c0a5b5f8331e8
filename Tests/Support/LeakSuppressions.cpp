// Libraries some test programs load keep state for the life of the process
// and never free it: Fontconfig (under Pango) its font configuration, and
// GLib-based ones (libsecret) their type system. The leak checker of
// sanitizer builds reads its suppressions from this hook.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
