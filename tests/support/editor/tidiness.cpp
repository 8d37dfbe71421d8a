/*
 * Judges from the geometry of live widgets whether a dialog's texts fit and its controls keep
 * apart. Only visible controls whose names start with "id" take part, and the faults are gathered
 * so that one failure lists them together. For the full check a fresh editor is started per
 * language and font size, because both are given to it at its start.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>

#include "support/editor/editor.h"

namespace kv::test {
namespace {

bool isClipped(const QWidget* widget) {
    // Qt cuts a child off at its parent's edge, whatever it shows.
    if (!widget->parentWidget()->rect().contains(widget->geometry())) return true;
    const auto* label = qobject_cast<const QLabel*>(widget);
    // A wrapped label has its width given, so the height decides: text that needs three lines
    // fails where two fit.
    if (label && label->wordWrap()) return label->heightForWidth(label->width()) > label->height();

    const bool group = qobject_cast<const QGroupBox*>(widget) != nullptr;
    // Other kinds, such as edit fields and lists, pass once they lie within their parent.
    if (!label && !group && !qobject_cast<const QAbstractButton*>(widget)) return false;
    const QString text = widget->property(group ? "title" : "text").toString();
    // With TextShowMnemonic the ampersand that marks a shortcut adds no width; a label is measured
    // with its text as written.
    const QSize needed = widget->fontMetrics().size(label ? 0 : Qt::TextShowMnemonic, text);
    // Room for the box or circle beside the text: a check box with 90 pixels of text needs a width
    // of 106.
    const int indicator = widget->inherits("QCheckBox") || widget->inherits("QRadioButton") ? 16 : 0;
    return !text.isEmpty() &&
           (needed.width() + indicator > widget->width() || needed.height() > widget->height());
}

/// The window manager of the system tests writes a title in a bold face of about the desktop's font, and at
/// its default size needs 100 more pixels for the icon, the three buttons and the space around them.
bool isTitleCut(const QWidget* window) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    // A title of 180 pixels in bold thus needs a window at least 280 wide.
    return window->width() < QFontMetrics(bold).horizontalAdvance(window->windowTitle()) + 100;
}

}  // namespace

testing::AssertionResult isTidy(QWidget* dialog) {
    if (!dialog || !dialog->isVisible()) return testing::AssertionFailure() << "no dialog is shown";
    const int fontSize = panelFont().size;
    // Saved before the checks, so that an untidy dialog leaves its picture too. One named id120 in
    // German at 14 points becomes "id120-de-14.png".
    if (const char* folder = std::getenv("KESTROVANE_SCREENSHOTS")) {
        const char* language = settings().language == kGerman ? "de" : "en";
        dialog->grab().save(
            QString("%1/%2-%3-%4.png").arg(folder, dialog->objectName(), language).arg(fontSize));
    }

    QStringList faults;
    if (fontSize == defaultFont().size && (dialog->width() > 1024 || dialog->height() > 768 - 30))
        faults << "too large";
    if (isTitleCut(dialog->window()))
        faults << "the title \"" + dialog->window()->windowTitle() + "\" is cut";
    QList<QWidget*> controls = dialog->findChildren<QWidget*>();
    controls.removeIf([](const QWidget* each) {
        return !each->isVisible() || each->isWindow() || !each->objectName().startsWith("id");
    });
    for (const QWidget* control : controls) {
        if (isClipped(control)) faults << control->objectName() + " is clipped";
        for (const QWidget* other : controls) {
            // Comparing addresses takes each pair once and no control with itself. Only siblings
            // are compared, as their geometries share one parent's coordinates.
            const bool siblings = control < other && control->parent() == other->parent();
            if (siblings && control->geometry().intersects(other->geometry()))
                faults << control->objectName() + " overlaps " + other->objectName();
        }
    }
    return faults.empty() ? testing::AssertionSuccess()
                          : testing::AssertionFailure() << faults.join("; ").toStdString();
}

void expectTidyEverywhere(const std::function<QWidget*(Editor&)>& open, EditorOptions options) {
    for (const char* language : {"-ENGLISH", "-DEUTSCH"}) {
        for (const char* size : {"9", "14"}) {
            // Replaces the caller's arguments and configuration; its screen, colors and spooler
            // stay.
            options.arguments = {language};
            options.config = {{kPanelFontKeys.size, size}};
            Editor editor(options);
            EXPECT_TRUE(isTidy(open(editor))) << language << " at " << size << " points";
        }
    }
}

}  // namespace kv::test
