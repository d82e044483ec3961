#pragma once
// A room's progress flags: booleans in numbered families (thN, useN, openN, gapN, frN, aN
// and the rooms' own names), false at creation and, in rooms 2 to 5, only ever set. Room 1's
// choices of items are flags that a later choice clears.
#include <set>
#include <string>
#include <vector>

namespace engine {

class Flags {
public:
    void set(const std::string& name) { set_.insert(name); }
    void clear(const std::string& name) { set_.erase(name); }
    bool has(const std::string& name) const { return set_.count(name) != 0; }
    bool operator[](const std::string& name) const { return has(name); }
    // Every flag of the list is set (true for an empty list).
    bool allOf(const std::vector<std::string>& names) const;
    bool anyOf(const std::vector<std::string>& names) const;
    // The set flags, sorted by name.
    std::vector<std::string> list() const { return {set_.begin(), set_.end()}; }

private:
    std::set<std::string> set_;
};

// Names of the numbered families: flag::th(7) == "th7".
namespace flag {
inline std::string th(int n) { return "th" + std::to_string(n); }
inline std::string use(int n) { return "use" + std::to_string(n); }
inline std::string open(int n) { return "open" + std::to_string(n); }
inline std::string gap(int n) { return "gap" + std::to_string(n); }
inline std::string fr(int n) { return "fr" + std::to_string(n); }
inline std::string a(int n) { return "a" + std::to_string(n); }
// "use4" .. "use8": the flags of a family over a range of numbers.
std::vector<std::string> range(const std::string& family, int first, int last);
}  // namespace flag

}  // namespace engine
