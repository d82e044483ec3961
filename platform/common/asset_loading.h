#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/library.h"

namespace platform {

// Loads an asset set and lists every problem of its symbols, pictures, requirements and
// room files (file, entry, what is wrong).
std::vector<rt::AssetProblem> checkAssets(const rt::AssetSource& source, std::shared_ptr<rt::Library>& library);

// Loads and validates the asset set in `assetsDir`. A broken set throws one
// std::runtime_error whose message lists every problem (file, element, what is wrong).
std::shared_ptr<rt::Library> loadAssets(const std::string& assetsDir);

}  // namespace platform
