// One string table's bytes: every key the labels ask for, and every key the table itself
// seems to hold, looked up twice (the second time from what the table kept) and compared with
// the lookup rule applied line by line.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/label_table.h"
#include "shell/string_tables.h"

namespace {

// The rule as stated: drop the byte-order mark, split at line feeds, look at each line's part
// before its first "|"; the first part in which the key's last occurrence is at position 0
// gives the rest of that part.
std::optional<std::string> lookupByTheRule(std::string_view text, std::string_view key) {
    if (key.empty()) return std::nullopt;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    while (true) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        std::string_view part = line.substr(0, line.find('|'));
        if (part.rfind(key) == 0) return std::string(part.substr(key.size()));
        if (end == std::string_view::npos) return std::nullopt;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string> keysToTry(std::string_view text) {
    std::vector<std::string> keys = {shell::kSoundOffKey, shell::kSoundOnKey, shell::levelCompleteKey(3), "=", "IDS_"};
    for (const auto& label : shell::labelTable())
        if (!label.key.empty()) keys.push_back(label.key);
    // The table's own line starts up to their first "=", so that lookups also hit.
    std::size_t start = 0;
    while (start < text.size() && keys.size() < 64) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (std::size_t equals = line.find('='); equals != std::string_view::npos && equals < 64)
            keys.emplace_back(line.substr(0, equals + 1));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string raw(reinterpret_cast<const char*>(data), size);
    shell::DecodedTable table(raw);
    table.holdsKeyLine();
    for (const std::string& key : keysToTry(raw)) {
        std::optional<std::string> expected = lookupByTheRule(raw, key);
        if (table.find(key) != expected || table.find(key) != expected) std::abort();
    }
    std::array<std::string, shell::kLanguageCount + 1> raws;
    raws[1] = "IDS_TR_PLAY=play\n";
    raws[2] = raw;
    shell::StringTables tables(raws);
    if (shell::lookupText(tables, 2, "IDS_TR_PLAY=") != lookupByTheRule(raw, "IDS_TR_PLAY=").value_or("play")) std::abort();
    return 0;
}
