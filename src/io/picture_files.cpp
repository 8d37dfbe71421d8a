/*
 * Carries out the commands that load and save pictures and masks, from the dialog through the
 * reader or writer to the state of the window. A loaded picture opens a new window, while a loaded
 * mask is fitted to the picture of an existing one. Saving settles the name and type, writes the
 * layer, and only then updates the window. The folder and type of each successful command go into
 * a `DialogMemory`; masks use the same one for loading and saving.
 */
#include "io/picture_files.h"

#include "io/file_choice.h"
#include "io/formats/picture_file.h"
#include "picture/raster.h"
#include "platform/files.h"
#include "ui/dialogs/file_settings_dialog.h"
#include "ui/message_box.h"
#include "ui/ui_state.h"
#include "window/workspace.h"

namespace kv {
namespace {

/// The folder and the type at which one of the file dialogs starts.
struct DialogMemory {
    const char* directoryKey;
    const char* typeKey;
    // A pointer to member, so the constants below can be `constexpr` and the field is found in
    // `settings()` at each call.
    std::string ConfigState::*lastDirectory;

    std::string directory() const {
        // The entry in the configuration comes first; the field in the settings is the fallback.
        return std::string(config().getStringDefault(directoryKey, settings().*lastDirectory));
    }

    // Call it only after success, or the next dialog starts at a file that failed.
    void remember(const std::string& path, FileType type) const {
        settings().*lastDirectory = directoryOf(path);
        config().setString(directoryKey, directoryOf(path));
        config().setInt(typeKey, int(type));
    }
};

constexpr DialogMemory kLoading{"PICTURE_LOADPATH", "FILETYPE_FOR_LOADPICTURE", &ConfigState::loadDir};
constexpr DialogMemory kSaving{"PICTURE_SAVEPATH", "FILETYPE_FOR_SAVEPICTURE", &ConfigState::saveDir};
constexpr DialogMemory kMasks{"PICTURE_MASKPATH", "FILETYPE_FOR_MASK", &ConfigState::maskDir};

constexpr int kLastOfferedType = int(kFileTypes.size()) - 1;

std::optional<FileChoice> choosePictureFile(FileRequest request) {
    // One number serves as `FileType`, as configuration entry and as position in this list, so
    // `kFileTypes` has to keep the order of the enum.
    for (const FileTypeInfo& type : kFileTypes) request.types.push_back({type.name, type.mask});
    request.optionsText = "DID_APPLY_PB";
    request.showOptions = [] { ui().fileSettingsDialog->open(); };
    return chooseFile(std::move(request));
}

// The stored type is clamped because the configuration may hold a number outside the list. Loading
// may start at `kAllFiles`, whereas saving needs a real type and starts at 0 or above.
std::optional<FileChoice> openFileDialog(const char* titleKey, const DialogMemory& memory) {
    return choosePictureFile(
        {.title = titleKey,
         .acceptText = "laden",
         .directory = memory.directory(),
         .type = std::clamp(config().getInt(memory.typeKey, 0), FileRequest::kAllFiles, kLastOfferedType)});
}

// A negative `type` means that the layer has none yet. Only then is the configuration asked, with
// `queryInt` putting what it finds into `type`; if neither key is there, it stays negative.
std::optional<FileChoice> saveFileDialog(Layer layer, const std::string& currentName, int type) {
    const DialogMemory& memory = layer == Layer::Picture ? kSaving : kMasks;
    // The picture's dialog falls back on the masks' type only when it has none of its own.
    if (type < 0 && (config().queryInt(memory.typeKey, type) || config().queryInt(kMasks.typeKey, type)))
        type = std::clamp(type, 0, kLastOfferedType);
    std::string name = fileNameOf(currentName);
    // Only the last extension is replaced: "scan.old.bmp" becomes "scan.old" and then gets that of
    // the type. A name without a dot is kept whole, since `substr` accepts `npos`.
    name = name.substr(0, name.rfind('.'));
    if (const FileTypeInfo* info = fileTypeInfo(FileType(type))) name += std::string(".") + info->extension;

    return choosePictureFile(
        {.mode = FileRequest::Mode::Save,
         .title = layer == Layer::Picture ? "bild speichern" : "maske speichern",
         .acceptText = "speichern",
         .directory = memory.directory(),
         .name = name,
         // With no type yet BMP is offered, which is also what a name without an extension is written as.
         .type = std::max(type, 0),
         .confirm = [](const std::string& path) { return mayOverwrite(path, "Bild_Speichern"); }});
}

/// Null where the reader has nothing to say.
const char* reasonKey(LoadError error) {
    // The `%d` in two of these texts is filled by `readPictureFile` with the number from the
    // reader.
    switch (error) {
        case LoadError::BmpIcon: return "BMPLADEN_FALSCHEBILDART_ICON";
        case LoadError::BmpPointer: return "BMPLADEN_FALSCHEBILDART_POINTER";
        case LoadError::BmpColorIcon: return "BMPLADEN_FALSCHEBILDART_COLORICON";
        case LoadError::BmpColorPointer: return "BMPLADEN_FALSCHEBILDART_COLORPOINTER";
        case LoadError::BmpCompression: return "BMPLADEN_FALSCHEBILDART_COMPRESSED";
        case LoadError::BmpDepth: return "BMPLADEN_FALSCHEFARBTIEFE %d";
        case LoadError::BmpPlanes: return "BMPLADEN_FALSCHEPLANEANZAHL %d";
        default: return nullptr;
    }
}

// `CannotCreate` gives null here because `showSaveFailure` has a box of its own for it.
const char* reasonKey(SaveResult result) {
    switch (result) {
        case SaveResult::JpegOfBlackWhite:
            return "1-Bit tiefe Bitmaps können nicht als JPEG gesichert werden.";
        case SaveResult::ImgNeedsBlackWhite:
            return "es koennen nur 1-Bit tiefe Bitmaps im IMG-Format gesichert werden.";
        case SaveResult::ImgTooLarge: return "bild groesser als 65535 pixel";
        default: return nullptr;
    }
}

// Shows no box of its own for a failure, but returns the error so that each caller can decide
// whether to speak up.
LoadError openInNewWindow(const std::string& path, Remember remember) {
    LoadResult loaded =
        readPictureFile(path, settings().fileExpand ? WantedKind::Editable : WantedKind::AsStored);
    if (!loaded) return loaded.error;
    auto& [image, kind, palette, alpha] = loaded.picture;
    const FileType type = detectFileType(path);
    // The window is given its file type at once, so a later save can go to the same file without a
    // dialog.
    createPictureWindow({std::move(image), kind, palette, std::move(alpha)}, path).pictureFileType =
        int(type);
    if (remember == Remember::Yes) kLoading.remember(path, type);
    return LoadError::None;
}

/// Where the picture is larger than the loaded one, nothing is protected.
Bitmap fittedMask(Bitmap loaded, Size size) {
    // A null bitmap is passed through for the caller to report, and one that fits is used as it
    // is.
    if (!loaded || loaded.size() == size) return loaded;
    Bitmap mask = Bitmap::filled(size, kUnprotected);
    blitMasked(loaded, {}, loaded.bounds(), mask, {});
    return mask;
}

// The picture takes its mask along for the writer, whereas a mask travels alone as an 8-bit gray
// picture. Options are filled in for all formats, whatever `type` is.
SaveResult writeLayer(const PictureWindow& window, Layer layer, const std::string& path, FileType type) {
    const Settings& s = settings();
    const WaitPointer waiting;
    return saveBitmapFile(path, type,
                          layer == Layer::Picture
                              ? SavedPicture{window.picture, window.kind, window.palette, window.mask}
                              : SavedPicture{window.mask, PicKind::Gray8},
                          {.bmp = {.version2 = s.writeOs2Bmps != 0},
                           .jpeg = {.quality = s.jpegFactor, .progressive = s.jpegProgressive != 0},
                           .png = {.maskToAlpha = s.pngMaskToAlpha != 0,
                                   .interlaced = s.pngAdam7 != 0,
                                   .compression = s.pngCompression}});
}

// At most two boxes appear: the specific one, if there is one, and then the general one.
void showSaveFailure(SaveResult result, Layer layer, const std::string& path) {
    if (result == SaveResult::CannotCreate) plainMessageBox(format("can't open %s", path.c_str()));
    if (const char* key = reasonKey(result)) showMessageBox("fehler beim speichern", key);
    showMessageBox("FEHLERBEIMSPEICHER",
                   layer == Layer::Picture ? "BILD_NICHT_GESICHERT" : "MASKE_NICHT_GESICHERT");
}

}  // namespace

LoadResult readPictureFile(const std::string& path, WantedKind wanted) {
    const WaitPointer waiting;
    LoadResult loaded =
        loadBitmapFile(path, {.wanted = wanted,
                              .alphaToMask = settings().pngAlphaToMask && wanted != WantedKind::Mask,
                              .pngBackground = settings().pngBackground != 0});
    // Null for `LoadError::None` as well, so success shows nothing. The result is returned either
    // way, and callers must look at its error or image.
    if (const char* key = reasonKey(loaded.error))
        showMessageBoxFormat(BoxStyle::Error, "NichtUnterstuetzteBildart", key, loaded.number);
    return loaded;
}

bool loadPicture(const std::string& path, Remember remember) {
    // The path is kept in the window and perhaps in the configuration, where a relative one would
    // depend on the current directory.
    return openInNewWindow(absolutePath(path), remember) == LoadError::None;
}

void loadPicture() {
    const std::optional<FileChoice> choice = openFileDialog("bild laden", kLoading);
    // Other errors get no box here; the BMP reasons have already been shown by `readPictureFile`.
    if (choice && openInNewWindow(choice->path, Remember::Yes) == LoadError::Unreadable) {
        showMessageBox("bildladen", "Bild konnte nicht geladen werden");
    }
}

void loadMask(PictureWindow& window) {
    const std::optional<FileChoice> choice = openFileDialog("maske laden", kMasks);
    if (!choice) return;
    Bitmap mask =
        fittedMask(readPictureFile(choice->path, WantedKind::Mask).picture.image, window.picture.size());
    // A failed read and a failed `share` end in the same box. Nothing in the window has been
    // touched up to then, so returning needs no cleanup.
    std::optional<PictureContent> content = mask ? window.share() : std::nullopt;
    if (!content) {
        showMessageBox("maskeladen", "Maske konnte nicht geladen werden");
        return;
    }
    content->mask = std::move(mask);
    window.replaceContent(std::move(*content));
    // Adds the mask to the layers on display and leaves the others as they are.
    window.setEditMode({.displayBits = window.displayBits | kMaskLayer});

    const FileType type = detectFileType(choice->path);
    window.maskFileName = choice->path;
    window.maskFileType = int(type);
    kMasks.remember(choice->path, type);
}

bool savePictureOrMask(PictureWindow& window, Layer layer, AskName askName) {
    // Has to come before `writeLayer`, which takes `window.mask` as it stands.
    if (layer == Layer::Mask && !window.createMask()) {
        showMessageBox("maske speichern", "keine maske vorhanden");
        return false;
    }
    // References into the window, so the assignments after the write update its own fields.
    // Setting them earlier would lose the old name when the save fails.
    std::string& name = layer == Layer::Picture ? window.fileName : window.maskFileName;
    int& lastType = layer == Layer::Picture ? window.pictureFileType : window.maskFileType;

    // The known name is used unless the caller insists on asking, the layer has no type yet, or
    // its folder is gone.
    std::optional<FileChoice> target = FileChoice{name, lastType};
    if (askName == AskName::Always || lastType < 0 || !directoryExists(directoryOf(name)))
        target = saveFileDialog(layer, name, lastType);
    if (!target) return false;

    // Worked out from the final name together with the chosen type, so it may differ from
    // `lastType`; the result is what is written and remembered.
    const FileType type = fileTypeForName(target->path, FileType(target->type));
    if (const SaveResult result = writeLayer(window, layer, target->path, type);
        result != SaveResult::Saved) {
        showSaveFailure(result, layer, target->path);
        return false;
    }
    name = target->path;
    lastType = int(type);
    (layer == Layer::Picture ? kSaving : kMasks).remember(name, type);
    // Clears the mark of this layer alone; unsaved changes in the other one still count.
    window.setModified(bitOf(layer), false);
    window.refresh();
    workspace().windowList.updateWindowMenu();
    return true;
}

}  // namespace kv
