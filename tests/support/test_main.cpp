#include <filesystem>

#include <gmock/gmock.h>

#if defined(__SANITIZE_ADDRESS__)
// The desktop's message bus, which SDL opens with a window, leaves a buffer behind that the leak checker
// would report.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

// The tests read the checkout's assets and sources by their paths in it, so they run there from whatever
// folder they were started, as the installed game finds its files from any folder.
int main(int argc, char** argv) {
    std::filesystem::current_path(FROSTROW_CHECKOUT);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
