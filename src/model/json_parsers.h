#pragma once
// What a thread keeps of the parsers JsonDocument reads replies with, between replies (see
// json_reader.cpp): one spare parser for ordinary replies and, apart from it, one for large ones.

#include <cstddef>

namespace json_parsers {

// The largest reply whose parser a thread keeps for the next large one.
inline constexpr size_t kLargestKeptReplyBytes = size_t(32) << 20;

struct Kept {
    size_t ordinary = 0;  // capacity in bytes of the spare for ordinary replies (0: none)
    size_t large = 0;     // of the spare for large replies (0: none)
};

// This thread's spares, as they are between replies.
Kept kept();

}  // namespace json_parsers
