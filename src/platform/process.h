#pragma once

#include <string>
#include <system_error>
#include <vector>

#include "platform/window.h"

namespace kv {

struct ProgramCall {
    /// A name without a slash is looked for in PATH.
    std::string program;
    /// Split by `splitParameters`; no shell sees them.
    std::string parameters;
    /// Where the program runs; empty for the editor's own directory.
    std::string directory;
};

/// Splits at blanks. Double quotes group words and are dropped; no other character is special.
std::vector<std::string> splitParameters(std::string_view parameters);

/// Starts a program that may outlive the editor. When it ends, `notify` gets `ProgramEnded`, if that window
/// still exists. Returns why the program could not be started, or no error.
[[nodiscard]] std::error_code startProgram(const ProgramCall& call, const Window& notify);

}  // namespace kv
