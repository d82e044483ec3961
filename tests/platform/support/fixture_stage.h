/*
 * Loads an asset folder into a stage, starts one symbol's app on it and runs the clock's due work
 * once, so that a test can look up elements straight after construction.
 */
#pragma once
// A stage showing one symbol of the desktop tests' fixture (tests/platform/fixtures/frontend).
#include <memory>
#include <string>

#include "platform/common/asset_loading.h"
#include "platform/common/game_factory.h"
#include "runtime/app.h"
#include "runtime/stage.h"

namespace platform_tests {

inline std::string frontendFixture() { return std::string(ESCAPE_SOURCE_DIR) + "/tests/platform/fixtures/frontend"; }

struct FixtureStage {
    explicit FixtureStage(const std::string& symbol, const std::string& assets = frontendFixture())
        : stage(std::make_unique<rt::Stage>(platform::loadAssets(assets))), app(platform::makeSymbolApp(*stage, symbol)) {
        app->start();
        stage->clock().runDue();
    }
    ~FixtureStage() {
        app.reset();
        stage.reset();
    }
    rt::Element& find(const std::string& path) { return *stage->root().find(path); }

    // Declared before `app`, because members are initialised in this order and `app` is made from
    // `*stage`.
    std::unique_ptr<rt::Stage> stage;
    std::unique_ptr<rt::App> app;
};

}  // namespace platform_tests
