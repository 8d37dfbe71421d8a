#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kv {

struct FileFilter {
    std::string name;
    /// Such as "*.BMP"; it matches in any case of letters.
    std::string mask;
};

struct FileRequest {
    enum class Mode { Open, Save };
    static constexpr int kAllFiles = -1;

    Mode mode = Mode::Open;
    std::string title;
    std::string acceptText;
    std::string directory;
    /// The proposed name. Choosing a type in a save dialog gives the name that type's extension.
    std::string name;
    std::vector<FileFilter> types;
    int type = kAllFiles;
    /// With these two the dialog gets a further button.
    std::string optionsText;
    std::function<void()> showOptions;
    /// Asked before the dialog closes on a file; false keeps it open.
    std::function<bool(const std::string& path)> confirm;
};

struct FileChoice {
    std::string path;
    int type = FileRequest::kAllFiles;
};

/// Nothing when the dialog is cancelled.
std::optional<FileChoice> runFileDialog(const FileRequest& request);

}  // namespace kv
