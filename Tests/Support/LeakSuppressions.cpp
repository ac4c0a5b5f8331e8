// Libraries that keep state for the life of the process and never free it;
// the leak checker of sanitizer builds reads its suppressions from this hook,
// in every test program.
// - Fontconfig (under Pango) keeps its font configuration.
// - sphinxbase's JSGF parser, used by the speech tests' grammars, keeps what
//   it allocates while reading a grammar.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n"
         "leak:libsphinxbase.so\n";
}
