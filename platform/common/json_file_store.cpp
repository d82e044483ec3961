#include "platform/common/json_file_store.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

JsonFileStore::JsonFileStore(std::string folder, const std::string& name) : folder_(std::move(folder)) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    file_ = (fs::path(folder_) / (name + ".json")).string();
    load();
}

void JsonFileStore::load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    std::string problem;
    json doc;
    if (!in) {
        problem = "cannot be read";
    } else {
        doc = json::parse(text.str(), nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) problem = "is not a JSON object";
    }
    if (problem.empty()) {
        for (const auto& [key, value] : doc.items()) {
            if (value.is_number()) flushed_[key] = value.get<double>();
            else if (value.is_string()) flushed_[key] = value.get<std::string>();
            else problem = "holds a value that is neither a number nor a text (key '" + key + "')";
        }
    }
    if (problem.empty()) return;
    flushed_.clear();
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&now));
    setAside_ = file_ + ".damaged-" + stamp;
    fs::rename(file_, setAside_, ec);
    std::cerr << "store " << file_ << " " << problem << "; kept aside as " << setAside_
              << " and starting with an empty store\n";
}

bool JsonFileStore::flush() {
    json doc = json::object();
    std::map<std::string, rt::StoreValue> all = flushed_;
    for (auto& [k, v] : pending_) all[k] = v;
    for (auto& [k, v] : all) {
        if (std::holds_alternative<double>(v)) doc[k] = std::get<double>(v);
        else doc[k] = std::get<std::string>(v);
    }
    std::string text = doc.dump(2) + "\n";
    std::string temp = file_ + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const char* at = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, at, left);
        if (n <= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    bool ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), file_.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    if (int dir = ::open(folder_.c_str(), O_RDONLY); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    flushed_ = std::move(all);
    pending_.clear();
    return true;
}

}  // namespace platform
