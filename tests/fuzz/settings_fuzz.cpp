// The settings file's text: accepted, or refused with a message that names the key and stays
// short whatever the file holds.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        shell::Settings settings = shell::Settings::parse(text, "config/settings.json");
        settings.ownStorePage();
    } catch (const std::runtime_error& e) {
        if (std::string(e.what()).size() > 1000) std::abort();
    }
    return 0;
}
