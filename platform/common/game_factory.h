#pragma once
// Builds the game that a backend runs. The one place where the platform meets the game.
#include <memory>

#include "platform/common/game_options.h"
#include "runtime/app.h"
#include "runtime/services.h"
#include "runtime/stage.h"

namespace platform {

// The whole game (its shell) on this stage. Throws std::runtime_error with a clear
// message when a file it needs is missing or malformed.
std::unique_ptr<rt::App> makeGame(rt::Stage& stage, rt::Services& services, const GameOptions& options);

// One symbol shown alone at the stage origin; the driver uses it with --root.
std::unique_ptr<rt::App> makeSymbolApp(rt::Stage& stage, const std::string& symbol);

}  // namespace platform
