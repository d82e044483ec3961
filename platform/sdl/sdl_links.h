#pragma once
// Opens http and https addresses in the browser (SDL_OpenURL). Anything else is refused
// and reported on standard error; an address never passes through a shell.
#include <functional>
#include <string>

#include "runtime/services.h"

namespace native {

// True for an absolute http:// or https:// address with a host and no spaces or control
// characters.
bool isWebAddress(const std::string& url);

class SdlLinks : public rt::Links {
public:
    using Opener = std::function<bool(const std::string&)>;
    SdlLinks();  // opens with SDL_OpenURL
    explicit SdlLinks(Opener opener) : opener_(std::move(opener)) {}
    bool open(const std::string& url) override;

private:
    Opener opener_;
};

}  // namespace native
