/*
 * Makes a uniquely named folder, whose name mkdtemp writes over the X's in place, and deletes it
 * on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>

namespace frostrow {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "frostrow-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
}

TempFolder::~TempFolder() {
    // Taking the error code keeps a failed removal from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace frostrow
