#include "platform/common/game_factory.h"

namespace platform {

// Until the shell exists the game is its "Main" symbol on its own.
std::unique_ptr<rt::App> makeGame(rt::Stage& stage, rt::Services&, const GameOptions&) {
    return makeSymbolApp(stage, "Main");
}

}  // namespace platform
