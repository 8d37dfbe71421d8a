#include "io/file_choice.h"

#include "platform/files.h"
#include "ui/dialog.h"
#include "ui/message_box.h"

namespace kv {

std::optional<FileChoice> chooseFile(FileRequest request) {
    // Copied before it is assigned: without a language text, the text is the key itself.
    for (std::string* text : {&request.title, &request.acceptText, &request.optionsText})
        *text = std::string(textOf(*text));
    if (!directoryExists(request.directory)) request.directory.clear();
    const OtherDialogsDisabled others;
    return runFileDialog(request);
}

bool mayOverwrite(const std::string& path, std::string_view titleKey) {
    return !fileExists(path) ||
           showMessageBoxFormat(BoxStyle::Question, titleKey, "OVERWRITE_FILE", path.c_str()) == Answer::Yes;
}

}  // namespace kv
