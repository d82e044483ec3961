/*
 * Runs one symbol in place of the whole game: start() creates it and adds it to the stage root,
 * and inspect() answers "screen" with its current label.
 */
#include "platform/common/game_factory.h"

namespace platform {

namespace {
class SymbolApp : public rt::App {
public:
    SymbolApp(rt::Stage& stage, std::string symbol) : stage_(stage), symbol_(std::move(symbol)) {}
    void start() override {
        root_ = stage_.create(symbol_, symbol_);
        stage_.root().addChild(root_);
    }
    std::optional<nlohmann::json> inspect(const std::string& what) const override {
        // root_ is null until start() has run, so an earlier question gets no answer.
        if (what == "screen" && root_) return nlohmann::json(root_->currentLabel());
        return std::nullopt;
    }

private:
    rt::Stage& stage_;
    std::string symbol_;
    rt::ElementPtr root_;
};
}  // namespace

std::unique_ptr<rt::App> makeSymbolApp(rt::Stage& stage, const std::string& symbol) {
    return std::make_unique<SymbolApp>(stage, symbol);
}

}  // namespace platform
