#pragma once
// The application's life on the desktop: the display stays awake, the window is already
// stretched exactly over the stage, exit ends the event loop.
#include <functional>
#include <string>

#include "runtime/services.h"

namespace native {

// "x86" or "ARM", from the processor this was built for.
std::string processorArchitecture();

class SdlAppLife : public rt::AppLife {
public:
    explicit SdlAppLife(std::function<void()> onExit) : onExit_(std::move(onExit)) {}
    void keepAwake() override;
    void setUpDisplay() override {}  // exact-fit scaling is how the window always draws
    void exit() override { onExit_(); }
    std::string architecture() const override { return processorArchitecture(); }

private:
    std::function<void()> onExit_;
};

}  // namespace native
