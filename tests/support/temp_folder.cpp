/*
 * Makes a randomly named folder under the system's temporary directory and deletes it with its
 * contents on destruction, ignoring removal errors.
 */
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <random>

namespace testing_support {

TempFolder::TempFolder() {
    std::random_device rd;
    path_ = (std::filesystem::temp_directory_path() / ("escape-test-" + std::to_string(rd()) + std::to_string(rd()))).string();
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support
