#include "platform/file_dialog.h"

#include <QAbstractFileIconProvider>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMimeDatabase>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/qt/convert.h"
#include "platform/qt/node.h"
#include "platform/qt/queue.h"

namespace kv {
namespace {

/// Qt's own dialog rather than the desktop's, which would take no further button. It only chooses: nothing
/// can be deleted, renamed or made from it.
class FileDialog : public QFileDialog {
public:
    explicit FileDialog(const FileRequest& request) : QFileDialog(qt::dialogOwner()), request_(request) {
        const bool saving = request.mode == FileRequest::Mode::Save;
        // A read-only folder takes no Delete, no Rename and no new folder; a name to save under is still
        // typed.
        setOptions(DontUseNativeDialog | DontConfirmOverwrite | ReadOnly);
        setAcceptMode(saving ? AcceptSave : AcceptOpen);
        setFileMode(saving ? AnyFile : ExistingFile);
        setWindowTitle(qt::toQt(request.title));
        setLabelText(Accept, qt::withMnemonic(request.acceptText));
        addTypes();
        setDirectory(qt::toQt(request.directory));
        selectFile(qt::toQt(request.name));
        if (saving) connect(this, &QFileDialog::filterSelected, this, [this] { giveExtension(); });
        if (request.showOptions) addOptionsButton();
        leaveOutChanges();
        fitUsualFolder();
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

    /// Qt still shows the button for a new folder, and offers Delete and Rename in the folder's menu, though
    /// it would refuse them.
    void leaveOutChanges() {
        if (auto* newFolder = findChild<QToolButton*>("newFolderButton")) newFolder->hide();
        for (QAbstractItemView* folder : std::initializer_list<QAbstractItemView*>{
                 findChild<QListView*>("listView"), findChild<QTreeView*>("treeView")}) {
            if (folder) folder->setContextMenuPolicy(Qt::NoContextMenu);
        }
    }

    void addOptionsButton() {
        auto* button = findChild<QDialogButtonBox*>()->addButton(qt::withMnemonic(request_.optionsText),
                                                                 QDialogButtonBox::ActionRole);
        button->setObjectName("options");
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this] { qt::windowOf(this).post(Command{kOptions}); });
    }

    /// The texts of a usual folder, column by column: names of up to 30 characters, sizes up to hundreds of
    /// megabytes, the dialog's own types and folders, and dates of every month.
    std::array<QStringList, 4> usualColumns() const {
        constexpr int kNameLength = 30;
        QStringList names{QString(kNameLength, 'n')};
        QStringList sizes;
        for (const qint64 bytes : {999LL, 999'999LL, 999'999'999LL})
            sizes << QLocale::system().formattedDataSize(bytes);
        QStringList types{iconProvider()->type(QFileInfo(directory().absolutePath()))};
        for (const FileFilter& type : request_.types) {
            const QMimeType mime = QMimeDatabase().mimeTypeForFile("x" + qt::toQt(type.mask).mid(1).toLower(),
                                                                   QMimeDatabase::MatchExtension);
            types << (mime.comment().isEmpty() ? mime.name() : mime.comment());
        }
        QStringList dates;
        for (int month = 1; month <= 12; ++month) {
            dates << QLocale::system().toString(QDateTime(QDate(2000, month, 28), QTime(20, 58, 58)),
                                                QLocale::ShortFormat);
        }
        return {names, sizes, types, dates};
    }

    /// Qt's own widths cut the sizes, types and dates of most folders, and long names in the side bar.
    void fitUsualFolder() {
        auto* folder = findChild<QTreeView*>("treeView");
        auto* sidebar = findChild<QListView*>("sidebar");
        auto* splitter = findChild<QSplitter*>("splitter");
        if (!folder || !sidebar || !splitter || splitter->count() != 2) return;
        ensurePolished();
        QHeaderView& header = *folder->header();
        // A view rounds a text's width up to whole pixels.
        const QFontMetricsF metrics(folder->font());
        const auto widthOf = [&](const QString& text) {
            return int(std::ceil(metrics.horizontalAdvance(text)));
        };
        // A view puts a margin on either side of a text and of an icon, and the name has its icon.
        const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, folder) + 1);
        const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, folder) + margin;
        const std::array<QStringList, 4> columns = usualColumns();
        int length = 0;
        for (int column = 0; column < int(columns.size()) && column < header.count(); ++column) {
            int wanted = std::max(header.sectionSize(column), header.sectionSizeHint(column));
            for (const QString& text : columns[column])
                wanted = std::max(wanted, widthOf(text) + margin + (column == 0 ? icon : 0));
            header.resizeSection(column, wanted);
            length += wanted;
        }

        const int sides =
            std::max(splitter->sizes().value(0), sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth());
        const int files = length + 2 * folder->frameWidth() +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, folder);
        splitter->setSizes({sides, files});
        const QMargins margins = layout()->contentsMargins();
        const int wanted = margins.left() + sides + splitter->handleWidth() + files + margins.right();
        // Room for the desktop's borders.
        constexpr int kBorders = 16;
        const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
        resize(std::min(std::max(width(), wanted), screen->availableGeometry().width() - kBorders), height());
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
