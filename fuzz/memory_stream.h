#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/files.h"

namespace kv::fuzz {

/// A file of these bytes, open for reading.
inline Stream memoryStream(const std::uint8_t* data, std::size_t size) {
    return Stream(fmemopen(const_cast<std::uint8_t*>(data), size, "rb"));
}

}  // namespace kv::fuzz
