#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/settings.h"

namespace kv {

struct CommandLine {
    int language = kNoLanguage;
    /// Only a directory that exists.
    std::optional<std::string> configDir;
    /// Every argument that is no option.
    std::vector<std::string> pictures;
};

/// The first argument is the program's own path. Options match in any case; a later one overrides an earlier.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

}  // namespace kv
