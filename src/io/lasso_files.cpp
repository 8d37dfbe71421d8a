/*
 * Loads and saves the window's lasso through a file dialog that starts in the folder of the last
 * successful read or write. Both commands ask for a file and do the file work first; the window
 * and the remembered folder change only after that has succeeded.
 */
#include "io/lasso_files.h"

#include "io/file_choice.h"
#include "io/formats/lasso_file.h"
#include "platform/files.h"
#include "ui/message_box.h"
#include "window/tools/lasso_edit.h"

namespace kv {
namespace {

constexpr const char* kDirectoryKey = "DICT_LASSOPATH";

// Fills in what both dialogs share; the caller sets the mode and the texts.
std::optional<FileChoice> chooseLassoFile(FileRequest request) {
    request.directory = config().getStringDefault(kDirectoryKey, "");
    request.types = {{"Lasso", "*.LAS"}};
    request.type = 0;
    return chooseFile(std::move(request));
}

std::optional<PointList> readLasso(const std::string& path) {
    const Stream file = openForReading(path);
    return file ? readLassoFile(file.get()) : std::nullopt;
}

bool writeLasso(const std::string& path, const Lasso& lasso) {
    FileReplacement file(path);
    // The order matters: `commit` is reached only after a complete write, so a failure leaves the
    // old file in place.
    return file.stream() && writeLassoFile(file.stream(), lasso.path()) && file.commit();
}

}  // namespace

void loadLasso(PictureWindow& window) {
    const std::optional<FileChoice> choice =
        chooseLassoFile({.title = "TITLE_LOAD_LASSO", .acceptText = "OK_BUTTON_LOAD_LASSO"});
    if (!choice) return;
    std::optional<PointList> points = readLasso(choice->path);
    if (!points) {
        showMessageBox("FEHLER_LASSOLADEN", "LASSO_KONNTE_NICHT_GELADEN_WERDEN");
        return;
    }
    config().setString(kDirectoryKey, directoryOf(choice->path));
    // When this returns false, the points just read are dropped and the window's path is not set.
    if (!clearLasso(window)) return;
    window.lasso.setPath(std::move(*points));
    window.drawLasso();
    // The lasso now matches its file, so it does not count as changed.
    window.setModified(kLassoLayer, false);
    window.refresh();
}

bool saveLasso(PictureWindow& window) {
    const std::optional<FileChoice> choice = chooseLassoFile(
        {.mode = FileRequest::Mode::Save, .title = "TITLE_SAVE_LASSO", .acceptText = "OK_BUTTON_SAVE_LASSO"});
    if (!choice || !mayOverwrite(choice->path, "Lasso_Speichern")) return false;
    if (!writeLasso(choice->path, window.lasso)) {
        showMessageBox("FEHLER_LASSOSPEICHERN", "LASSO_KONNTE_NICHT_GESPEICHERT_WERDEN");
        return false;
    }
    config().setString(kDirectoryKey, directoryOf(choice->path));
    window.setModified(kLassoLayer, false);
    return true;
}

}  // namespace kv
