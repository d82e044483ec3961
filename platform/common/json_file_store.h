#pragma once
// A store kept as one JSON file. Writes wait for flush(), which replaces the file
// atomically (temporary file, fsync, rename); a flush that fails keeps the values waiting and
// says why in flushProblem(). A missing file is an empty store; a damaged or unreadable one
// is moved aside under a timestamped name of its own, reported once on standard error, and
// the store starts empty. A temporary file left by a save that was cut short is removed.
#include <string>

#include "platform/common/memory_store.h"

namespace platform {

class JsonFileStore : public MemoryStore {
public:
    // The file is `folder`/`name`.json; the folder is created when missing (again at each
    // flush, should it not exist yet).
    JsonFileStore(std::string folder, const std::string& name);
    bool flush() override;
    std::string flushProblem() const override { return flushProblem_; }
    const std::string& file() const { return file_; }
    // Where a damaged file was moved, if it was.
    const std::string& setAside() const { return setAside_; }

private:
    void load();
    void removeUnfinishedSave() const;
    void setDamagedFileAside(const std::string& problem);
    // Writes `text` to the temporary file and puts it in the file's place; the reason when
    // that failed.
    std::string replaceFile(const std::string& text) const;
    std::string temporaryFile() const { return file_ + ".tmp"; }

    std::string folder_;
    std::string file_;
    std::string setAside_;
    std::string flushProblem_;
};

}  // namespace platform
