/*
 * Turns inline asset JSON into a live stage for one test. The JSON becomes a library, each problem
 * met while reading it fails the running test, and the stage is built over the result. place()
 * then creates elements from that library and puts them on the stage's root.
 */
#pragma once
// A stage over a small inline asset set, for runtime tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/stage.h"

namespace testing_support {

inline std::shared_ptr<rt::Library> libraryFrom(const std::string& json,
                                                const std::map<std::string, std::pair<double, double>>& arts = {}) {
    std::vector<rt::AssetProblem> problems;
    auto lib = rt::Library::fromJson(json, problems, arts);
    // ADD_FAILURE does not return, so all the problems are listed and the library still reaches
    // the caller.
    for (const auto& p : problems) ADD_FAILURE() << p.text();
    return lib;
}

struct StageFixture {
    explicit StageFixture(const std::string& json, const std::map<std::string, std::pair<double, double>>& arts = {})
        : stage(libraryFrom(json, arts)) {}
    rt::ElementPtr place(const std::string& symbol, const std::string& name, double x = 0, double y = 0) {
        auto e = stage.create(symbol, name);
        e->setPosition(x, y);
        stage.root().addChild(e);
        return e;
    }
    rt::Stage stage;
};

}  // namespace testing_support
