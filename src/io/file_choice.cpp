#include "io/file_choice.h"

#include "platform/files.h"
#include "ui/dialog.h"
#include "ui/message_box.h"

namespace kv {

std::optional<FileChoice> chooseFile(FileRequest request) {
    for (std::string* text : {&request.title, &request.acceptText, &request.optionsText})
        *text = textOf(*text);
    if (!directoryExists(request.directory)) request.directory.clear();
    const OtherDialogsDisabled others;
    return runFileDialog(request);
}

bool mayOverwrite(const std::string& path, std::string_view titleKey) {
    return !fileExists(path) ||
           showMessageBoxFormat(BoxStyle::Question, titleKey, "OVERWRITE_FILE", path.c_str());
}

}  // namespace kv
