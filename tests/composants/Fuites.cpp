// Fontconfig keeps its caches until the process ends, and Chromium and the media libraries keep
// theirs: LeakSanitizer would report them. Our own allocations stay checked.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libQt6WebEngineCore.so\n"
           "leak:libQt6Multimedia.so\n"
           "leak:libavcodec.so\n"
           "leak:libavformat.so\n"
           "leak:libavutil.so\n"
           "leak:libpulse.so\n"
           "leak:libdbus-1.so\n";
}

// Chromium, built without the sanitizers, frees some of its objects through a base type of
// another size: a fault of its own that the address sanitizer would stop the test for.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
