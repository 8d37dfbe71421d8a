#include "platform/file_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/convert.h"
#include "platform/qt/node.h"
#include "platform/qt/queue.h"

namespace kv {
namespace {

/// Qt's own dialog rather than the desktop's, which would take no further button.
class FileDialog : public QFileDialog {
public:
    explicit FileDialog(const FileRequest& request) : QFileDialog(qt::dialogOwner()), request_(request) {
        const bool saving = request.mode == FileRequest::Mode::Save;
        setOptions(DontUseNativeDialog | DontConfirmOverwrite);
        setAcceptMode(saving ? AcceptSave : AcceptOpen);
        setFileMode(saving ? AnyFile : ExistingFile);
        setWindowTitle(qt::toQt(request.title));
        setLabelText(Accept, qt::withMnemonic(request.acceptText));
        addTypes();
        setDirectory(qt::toQt(request.directory));
        selectFile(qt::toQt(request.name));
        if (saving) connect(this, &QFileDialog::filterSelected, this, [this] { giveExtension(); });
        if (request.showOptions) addOptionsButton();
        qt::windowOf(this).setHandler([this](const Message& message) {
            match(message, [this](const Command& command) { onCommand(command.id); });
        });
    }

    FileChoice choice() const {
        const auto index = std::size_t(nameFilters().indexOf(selectedNameFilter()));
        return {qt::fromQt(selectedFiles().value(0)),
                index < request_.types.size() ? int(index) : FileRequest::kAllFiles};
    }

protected:
    void done(int result) override {
        if (result == Accepted) return qt::windowOf(this).post(Command{kChosen});
        QFileDialog::done(result);
    }

private:
    enum CommandId { kChosen, kOptions };

    void addTypes() {
        QStringList filters;
        for (const FileFilter& type : request_.types) filters << qt::toQt(type.name + " (" + type.mask + ")");
        filters << QFileDialog::tr("All Files (*)");
        setNameFilters(filters);
        selectNameFilter(filters.value(request_.type, filters.last()));
    }

    void addOptionsButton() {
        auto* button = findChild<QDialogButtonBox*>()->addButton(qt::withMnemonic(request_.optionsText),
                                                                 QDialogButtonBox::ActionRole);
        button->setObjectName("options");
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this] { qt::windowOf(this).post(Command{kOptions}); });
    }

    void giveExtension() {
        const int type = choice().type;
        auto* field = findChild<QLineEdit*>("fileNameEdit");
        if (type == FileRequest::kAllFiles || !field || field->text().isEmpty()) return;
        const QString name = field->text();
        const qsizetype dot = name.lastIndexOf('.');
        field->setText((dot > name.lastIndexOf('/') ? name.left(dot) : name) +
                       qt::toQt(request_.types[type].mask).mid(1));
    }

    void onCommand(int id) {
        if (id == kOptions) return request_.showOptions();
        if (!request_.confirm || request_.confirm(choice().path)) QFileDialog::done(Accepted);
    }

    const FileRequest& request_;
};

}  // namespace

std::optional<FileChoice> runFileDialog(const FileRequest& request) {
    FileDialog dialog(request);
    if (qt::runModal(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.choice();
}

}  // namespace kv
