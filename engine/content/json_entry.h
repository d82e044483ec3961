#pragma once
// Reading one JSON object of a data file with good messages: typed fields with defaults,
// each problem reported with the file and the entry's place ("views.zoom6.steps[0]"), and
// every field that nothing asked for reported as unknown when the entry is done with.
// Keys that start with "//" are comments.
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/library.h"

namespace engine {

class JsonEntry {
public:
    JsonEntry(const nlohmann::json& value, std::string file, std::string where, std::vector<rt::AssetProblem>& problems);
    JsonEntry(const JsonEntry&) = delete;
    JsonEntry& operator=(const JsonEntry&) = delete;
    // Reports the fields nobody read.
    ~JsonEntry();

    const std::string& where() const { return where_; }
    bool isObject() const { return value_.is_object(); }
    bool has(const std::string& key) const;
    void problem(const std::string& what) const;
    void problemAt(const std::string& key, const std::string& what) const;

    std::string text(const std::string& key, const std::string& fallback = {});
    int integer(const std::string& key, int fallback = 0);
    double number(const std::string& key, double fallback = 0);
    bool flag(const std::string& key, bool fallback = false);
    // A name or a list of names; "use4..8" stands for use4, use5, ..., use8.
    std::vector<std::string> names(const std::string& key);
    // A number or a list of numbers; "16..21" stands for 16 to 21.
    std::vector<int> integers(const std::string& key);
    std::optional<rt::Point> point(const std::string& key);
    // The raw value (marked as read), or nullptr when absent.
    const nlohmann::json* raw(const std::string& key);
    // Each element of an array field, as an entry of its own ("steps[2]").
    void each(const std::string& key, const std::function<void(JsonEntry&)>& read);
    // Each member of an object field, by name ("views.zoom6").
    void members(const std::string& key, const std::function<void(const std::string&, JsonEntry&)>& read);
    // A nested object as an entry ("solved").
    void object(const std::string& key, const std::function<void(JsonEntry&)>& read);
    // Marks every field as read (the caller hands the rest to someone else).
    void keepRest();

    const std::string& file() const { return file_; }
    std::vector<rt::AssetProblem>& problems() const { return problems_; }

    // "use4..8" -> use4 .. use8; other names as they are. Bad ranges are reported.
    std::vector<std::string> expandNames(const nlohmann::json& value, const std::string& key) const;

private:
    const nlohmann::json& value_;
    std::string file_;
    std::string where_;
    std::vector<rt::AssetProblem>& problems_;
    std::set<std::string> read_;
    bool keepRest_ = false;
};

}  // namespace engine
