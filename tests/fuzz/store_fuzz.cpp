// The store file's text: read as the file store reads it, written back and read again, and
// the records the game takes from it, through a few finishes and the totals.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/common/memory_store.h"
#include "platform/common/store_text.h"
#include "shell/records.h"

namespace {

class LoadedStore : public platform::MemoryStore {
public:
    explicit LoadedStore(platform::StoreValues values) { flushed_ = std::move(values); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::ParsedStore parsed = platform::parseStoreText(text);
    if (!parsed.problem.empty()) return 0;
    platform::ParsedStore again = platform::parseStoreText(platform::storeText(parsed.values));
    if (!again.problem.empty() || again.values != parsed.values) std::abort();  // a save must read back

    LoadedStore store(std::move(parsed.values));
    shell::Records records;
    records.useStore(store);
    records.readAtStartUp();
    for (int room = 1; room <= shell::Records::kRooms; ++room) {
        records.countSecond(room);
        if (room < shell::Records::kRooms) records.incFunc(room);
        else records.recordSteps();
        records.computeScore(room);
    }
    records.totalScrCalculation();
    shell::Records::minutesAndSeconds(records.overallTime);
    records.finalRefresh();
    return 0;
}
