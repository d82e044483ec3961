/*
 * Checks an address by its scheme, the first character of its host and its bytes, then hands it to
 * a replaceable opener. A refusal and a failed opening both return false and leave a line on
 * standard error.
 */
#include "platform/sdl/sdl_links.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <iostream>

namespace native {

bool isWebAddress(const std::string& url) {
    std::string lower(url.size(), '\0');
    // The scheme may be in either case. The unsigned char matters, as tolower is undefined for
    // negative values.
    std::transform(url.begin(), url.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::size_t rest = 0;
    if (lower.rfind("https://", 0) == 0) rest = 8;
    else if (lower.rfind("http://", 0) == 0) rest = 7;
    else return false;
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;  // no host
    // Bytes above 0x7F pass, so an address holding UTF-8 text is accepted.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

SdlLinks::SdlLinks() : opener_([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }) {}

bool SdlLinks::open(const std::string& url) {
    if (!isWebAddress(url)) {
        std::cerr << "refused to open '" << url << "': only http and https addresses are opened\n";
        return false;
    }
    if (opener_(url)) return true;
    std::cerr << "could not open " << url << ": " << SDL_GetError() << "\n";
    return false;
}

}  // namespace native
