#pragma once
// Values quoted in messages: a damaged file or setting may hold megabytes, so a message shows
// only the value's beginning and says how long it was.
#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// `text` in double quotes, cut after about `most` bytes (never inside a UTF-8 sequence) with
// "..." and the whole length added: "abc..." (10485760 bytes).
std::string quotedExcerpt(std::string_view text, std::size_t most = 80);

}  // namespace rt
