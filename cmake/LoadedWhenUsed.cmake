# The shared libraries the app loads when it first uses them
# (Platform/Foundation/SharedLibrary) instead of naming them to the dynamic
# loader: for each, the library target whose sources open it, the compile
# definition that gives them its file name, and the file name (Debian 12's,
# whose headers the sources are built against). The cold start's peers
# (Benchmarks/) load them all at start, from the same list.
set(vellomar_loaded_when_used
  PlatformNet VELLOMAR_CURL_LIBRARY libcurl.so.4
  PlatformNet VELLOMAR_SSL_LIBRARY libssl.so.3
  PlatformNet VELLOMAR_CRYPTO_LIBRARY libcrypto.so.3
  PlatformWebKit VELLOMAR_POPPLER_LIBRARY libpoppler-glib.so.8
  PlatformServices VELLOMAR_POCKETSPHINX_LIBRARY libpocketsphinx.so.3
  PlatformServices VELLOMAR_SPHINXBASE_LIBRARY libsphinxbase.so.3
  PlatformServices VELLOMAR_ALSA_LIBRARY libasound.so.2)

set(VELLOMAR_LIBRARIES_LOADED_WHEN_USED)
list(LENGTH vellomar_loaded_when_used entries)
math(EXPR last "${entries} - 1")
foreach(index RANGE 0 ${last} 3)
  list(SUBLIST vellomar_loaded_when_used ${index} 3 entry)
  list(GET entry 0 target)
  list(GET entry 1 definition)
  list(GET entry 2 file_name)
  target_compile_definitions(${target} PRIVATE "${definition}=\"${file_name}\"")
  list(APPEND VELLOMAR_LIBRARIES_LOADED_WHEN_USED ${file_name})
endforeach()
