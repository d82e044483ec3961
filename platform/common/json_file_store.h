#pragma once
// A store kept as one JSON file. Writes wait for flush(), which replaces the file
// atomically (temporary file, fsync, rename). A missing file is an empty store; a damaged
// or unreadable one is moved aside under a timestamped name, reported once on standard
// error, and the store starts empty.
#include <string>

#include "platform/common/memory_store.h"

namespace platform {

class JsonFileStore : public MemoryStore {
public:
    // The file is `folder`/`name`.json; the folder is created when missing.
    JsonFileStore(std::string folder, const std::string& name);
    bool flush() override;
    const std::string& file() const { return file_; }
    // Where a damaged file was moved, if it was.
    const std::string& setAside() const { return setAside_; }

private:
    void load();
    std::string folder_;
    std::string file_;
    std::string setAside_;
};

}  // namespace platform
