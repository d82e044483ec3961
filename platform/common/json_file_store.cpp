#include "platform/common/json_file_store.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "platform/common/store_text.h"
#include "runtime/text_file.h"

namespace platform {

namespace fs = std::filesystem;

JsonFileStore::JsonFileStore(std::string folder, const std::string& name) : folder_(std::move(folder)) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    file_ = (fs::path(folder_) / (name + ".json")).string();
    removeUnfinishedSave();
    load();
}

void JsonFileStore::removeUnfinishedSave() const {
    // A save writes the whole store to the temporary file before it takes the file's place,
    // so a temporary file at the start is a save that was cut short: the file still holds
    // the store as it was before that save.
    std::error_code ec;
    if (!fs::is_regular_file(temporaryFile(), ec)) return;
    if (fs::remove(temporaryFile(), ec))
        rt::reportProblem("store " + file_ + ": removed " + temporaryFile() + ", left by a save that was cut short");
}

void JsonFileStore::load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    auto text = rt::readWholeFile(file_);
    ParsedStore parsed;
    if (!text) parsed.problem = "cannot be read";
    else parsed = parseStoreText(*text);
    if (parsed.problem.empty()) {
        flushed_ = std::move(parsed.values);
        return;
    }
    setDamagedFileAside(parsed.problem);
}

void JsonFileStore::setDamagedFileAside(const std::string& problem) {
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&now));
    // Damage found twice within a second gets a numbered name: no damaged copy is lost.
    std::string aside = file_ + ".damaged-" + stamp;
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec) || fs::is_symlink(aside, ec); ++n)
        aside = file_ + ".damaged-" + stamp + "-" + std::to_string(n);
    fs::rename(file_, aside, ec);
    if (ec) {
        rt::reportProblem("store " + file_ + " " + problem + "; it could not be kept aside (" + ec.message() + ") and the store starts empty");
        return;
    }
    setAside_ = aside;
    rt::reportProblem("store " + file_ + " " + problem + "; kept aside as " + setAside_ + " and starting with an empty store");
}

bool JsonFileStore::flush() {
    StoreValues all = flushed_;
    for (auto& [k, v] : pending_) all[k] = v;
    std::error_code ec;
    fs::create_directories(folder_, ec);  // the folder may have become possible since
    flushProblem_ = replaceFile(storeText(all));
    if (!flushProblem_.empty()) return false;
    flushed_ = std::move(all);
    pending_.clear();
    return true;
}

std::string JsonFileStore::replaceFile(const std::string& text) const {
    std::string temp = temporaryFile();
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return "cannot create " + temp + ": " + std::strerror(errno);
    // Any step that fails leaves no temporary file behind; its errno names the reason.
    auto giveUp = [&](const char* step, int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return std::string(step) + " " + temp + ": " + std::strerror(error);
    };
    const char* at = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return giveUp("cannot write", n == 0 ? EIO : errno);
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return giveUp("cannot sync", errno);
    int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return giveUp("cannot close", errno);
    if (std::rename(temp.c_str(), file_.c_str()) != 0) return giveUp("cannot rename", errno);
    if (int dir = ::open(folder_.c_str(), O_RDONLY); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace platform
