// Linked into every program of a sanitized build.
//
// The leak checker of GCC 12 can crash at exit while it walks the thread-local blocks that the graphics driver's
// threads took from the dynamic loader. Not following those blocks costs nothing here: none of ours hold memory there.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
