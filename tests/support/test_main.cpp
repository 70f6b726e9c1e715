#include <filesystem>

#include <gmock/gmock.h>

// The tests read the checkout's assets and sources by their paths in it, so they run there from whatever
// folder they were started, as the installed game finds its files from any folder.
int main(int argc, char** argv) {
    std::filesystem::current_path(FROSTROW_CHECKOUT);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
