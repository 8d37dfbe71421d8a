#pragma once

#include <string_view>

#include "platform/file_dialog.h"

namespace kv {

/// Runs a file dialog with the program's other dialogs disabled. The request's texts are language keys.
std::optional<FileChoice> chooseFile(FileRequest request);

/// True when there is no such file yet, or the user agrees to overwrite it.
bool mayOverwrite(const std::string& path, std::string_view titleKey);

}  // namespace kv
