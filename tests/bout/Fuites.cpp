// Fontconfig keeps its caches until the process ends: LeakSanitizer would report them. Our own
// allocations stay checked.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
