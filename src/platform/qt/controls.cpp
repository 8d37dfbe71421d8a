/*
 * Ties the controls of a dialog to the editor's messages, and carries out the calls that the
 * editor makes on them. What the user does is posted to the enclosing dialog along with the
 * control's number, as a `Command` for plain buttons and a `ControlEvent` for the rest; holding a
 * button is posted to the button itself. Spin boxes and lists are changed with their signals
 * blocked, so the dialog does not hear of changes it made itself. A `SpinBox` holds a number until
 * `showText` gives it a text; after that its arrows just report up or down.
 */
#include "platform/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>

#include "platform/qt/convert.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/node.h"
#include "platform/qt/queue.h"

namespace kv::qt {
namespace {

// The name of number 0 is the prefix and one digit, so its length less one is where the digits
// start. A name without a number there gives 0.
int idOf(const QWidget* control) {
    return control->objectName().mid(nameOfId(0).size() - 1).toInt();
}

/// The dynamic property of a button that the user holds down.
constexpr const char* kHeld = "held";

/// Qt lets go of a button while the pointer is beside it, and takes it again when the pointer comes back.
/// Ours stays held until the mouse button comes up, so that a slider's arrow goes on repeating.
class HoldWatch : public QObject {
public:
    explicit HoldWatch(QAbstractButton* button) : QObject(button), button_(button) {
        button->installEventFilter(this);
        connect(button, &QAbstractButton::pressed, this, [this] { setHeld(true); });
        // Qt also reports a release when the pointer slides off with the mouse button down, and
        // that one is passed over. A button disabled while held is let go at once. Keys release it
        // here as well, since no mouse button is down then.
        connect(button, &QAbstractButton::released, this, [this] {
            if (!button_->isEnabled() || !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton))
                setHeld(false);
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // It comes to the button wherever the pointer is.
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton)
            setHeld(false);
        // The button still has to handle the event. Since the filter runs first, `Held{false}` is
        // posted before the command of the same click.
        return false;
    }

private:
    void setHeld(bool held) const {
        // One release can arrive both through the filter and through the signal; only a change is
        // posted.
        if (button_->property(kHeld).toBool() == held) return;
        button_->setProperty(kHeld, held);
        windowOf(button_).post(Held{held});
    }

    QAbstractButton* button_;
};

void connectButton(QAbstractButton* button) {
    const bool keepsItsOwnState = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    QObject::connect(button, &QAbstractButton::clicked, [=](bool checked) {
        if (keepsItsOwnState) return notifyDialog(button, Notification::Clicked);
        // Qt has already switched a checkable button when this signal comes, so the old state is
        // put back, and the editor shows the new one by calling `setChecked`. On a button that is
        // not checkable this has no effect.
        button->setChecked(!checked);
        windowOf(button).enclosingDialog().post(Command{idOf(button)});
    });
    new HoldWatch(button);
}

}  // namespace

void notifyDialog(QWidget* control, Notification what) {
    // Tested by hand because `stepBy` calls this directly, where blocked signals alone would not
    // stop it.
    if (!control->signalsBlocked())
        windowOf(control).enclosingDialog().post(ControlEvent{idOf(control), what});
}

void connectControl(QWidget* control) {
    const auto notifies = [control](Notification what) { return [=] { notifyDialog(control, what); }; };
    if (auto* label = qobject_cast<QLabel*>(control)) {
        // Otherwise Qt might take a text that contains tags for rich text.
        label->setTextFormat(Qt::PlainText);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        connectButton(button);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        QObject::connect(combo, &QComboBox::currentIndexChanged, notifies(Notification::Selected));
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        QObject::connect(list, &QListWidget::itemSelectionChanged, notifies(Notification::Selected));
        QObject::connect(list, &QListWidget::itemDoubleClicked, notifies(Notification::Entered));
    }
}

SpinBox::SpinBox(QWidget* parent) : QSpinBox(parent) {
    setAccelerated(true);
    setAlignment(Qt::AlignRight);
    // Qt sends `textEdited` for the user's typing but not for `setText`, so numbers set by the
    // program do not count as typed.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typing_ = true; });
    connect(this, &QSpinBox::valueChanged, this, [this] { notifyDialog(this, Notification::SpinChanged); });
    connect(this, &QSpinBox::editingFinished, this, [this] {
        // Qt reports the end of editing on Enter and on loss of focus, even if nothing was typed.
        // Clearing the flag here gives one `SpinEnded` for each stretch of typing.
        if (std::exchange(typing_, false)) notifyDialog(this, Notification::SpinEnded);
    });
}

void SpinBox::setQuietly(int value) {
    const QSignalBlocker quiet(this);
    // Leaves the text and the caret alone when the number typed comes back from the editor.
    if (value == this->value()) return;
    // Qt keeps the selection's length, so typing would leave digits of a longer number standing.
    const bool selected = lineEdit()->hasSelectedText();
    setValue(value);
    if (selected) selectAll();
}

void SpinBox::showText(const QString& text) {
    shownText_ = text;
    // Just the line edit becomes read-only, not the spin box, so the arrows go on working.
    lineEdit()->setReadOnly(true);
    lineEdit()->setText(text);
}

void SpinBox::stepBy(int steps) {
    if (shownText_) return notifyDialog(this, steps > 0 ? Notification::SpinUp : Notification::SpinDown);
    // A step ends the typing as well; with the flag left set, losing the focus would report
    // `SpinEnded` a second time.
    typing_ = false;
    QSpinBox::stepBy(steps);
    notifyDialog(this, Notification::SpinEnded);
}

/// Typing in a dialog that has just opened replaces the first number, as it does after Tab.
void SpinBox::focusInEvent(QFocusEvent* event) {
    QSpinBox::focusInEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason && window() == topModal()) selectAll();
}

QValidator::State SpinBox::validate(QString& text, int&) const {
    // Nine digits at most, so `toInt` cannot overflow. The range is not checked here: with a
    // maximum of 100, typing 250 is accepted and `valueFromText` makes it 100.
    static const QRegularExpression kNumber(R"(^-?\d{1,9}$)");
    if (shownText_ || kNumber.match(text).hasMatch()) return QValidator::Acceptable;
    return text.isEmpty() || text == "-" ? QValidator::Intermediate : QValidator::Invalid;
}

int SpinBox::valueFromText(const QString& text) const {
    return shownText_ ? value() : std::clamp(text.toInt(), minimum(), maximum());
}

QString SpinBox::textFromValue(int value) const {
    return shownText_.value_or(QString::number(value));
}

QAbstractSpinBox::StepEnabled SpinBox::stepEnabled() const {
    // With a text shown, the number's limits mean nothing, so both arrows stay usable.
    return shownText_ ? StepUpEnabled | StepDownEnabled : QSpinBox::stepEnabled();
}

}  // namespace kv::qt

namespace kv {

using qt::SpinBox;
using qt::widgetOf;

void Button::setChecked(bool checked) const {
    if (auto* button = widgetOf<QAbstractButton>(*this)) button->setChecked(checked);
}

bool Button::isChecked() const {
    const auto* button = widgetOf<QAbstractButton>(*this);
    return button && button->isChecked();
}

bool Button::isHeld() const {
    const auto* button = widgetOf<QAbstractButton>(*this);
    return button && button->property(qt::kHeld).toBool();
}

void SpinButton::setRange(int low, int high) const {
    auto* spin = widgetOf<SpinBox>(*this);
    if (!spin || (spin->minimum() == low && spin->maximum() == high)) return;
    // A narrower range may pull the value in, say from 80 to a new maximum of 50, and that would
    // be reported as `SpinChanged`.
    const QSignalBlocker quiet(spin);
    spin->setRange(low, high);
}

void SpinButton::setValue(int value) const {
    if (auto* spin = widgetOf<SpinBox>(*this)) spin->setQuietly(value);
}

int SpinButton::value() const {
    const auto* spin = widgetOf<SpinBox>(*this);
    return spin ? spin->value() : 0;
}

bool SpinButton::isBeingTyped() const {
    const auto* spin = widgetOf<SpinBox>(*this);
    return spin && spin->isBeingTyped();
}

void SpinButton::showText(std::string_view text) const {
    if (auto* spin = widgetOf<SpinBox>(*this)) spin->showText(qt::toQt(text));
}

void ListBox::setItems(const std::vector<std::string>& items) const {
    QStringList lines;
    for (const std::string& item : items) lines << qt::toQt(item);
    const QSignalBlocker quiet(widgetOf(*this));
    if (auto* list = widgetOf<QListWidget>(*this)) {
        list->clear();
        list->addItems(lines);
    } else if (auto* combo = widgetOf<QComboBox>(*this)) {
        combo->clear();
        combo->addItems(lines);
        // Qt selects the first item added to an empty combo box; this leaves nothing selected, as
        // in a list.
        combo->setCurrentIndex(-1);
    }
}

void ListBox::select(int index, bool selected) const {
    const QSignalBlocker quiet(widgetOf(*this));
    if (auto* list = widgetOf<QListWidget>(*this); list && list->item(index)) {
        // `Select` adds to what is selected, so the old row is cleared first where just one is
        // allowed.
        if (selected && list->selectionMode() == QAbstractItemView::SingleSelection) list->clearSelection();
        list->setCurrentRow(index, selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
    } else if (auto* combo = widgetOf<QComboBox>(*this)) {
        combo->setCurrentIndex(selected ? index : -1);
    }
}

int ListBox::selection() const {
    const std::vector<int> all = selections();
    return all.empty() ? -1 : all.front();
}

// Rows come in ascending order, so `selection` returns the lowest one, or -1 if there is none. A
// combo box gives one at most.
std::vector<int> ListBox::selections() const {
    std::vector<int> selected;
    if (const auto* list = widgetOf<QListWidget>(*this)) {
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->isSelected()) selected.push_back(row);
        }
    } else if (const auto* combo = widgetOf<QComboBox>(*this); combo && combo->currentIndex() >= 0) {
        selected.push_back(combo->currentIndex());
    }
    return selected;
}

void ListBox::takeEnterKey() const {
    if (QWidget* list = widgetOf(*this)) list->setProperty(qt::kTakesEnter, true);
}

void TextArea::append(std::string_view text, int limit) const {
    auto* area = widgetOf<QPlainTextEdit>(*this);
    if (!area) return;
    area->setUndoRedoEnabled(false);
    // A cursor of its own, so the user's selection is not what gets replaced.
    QTextCursor cursor(area->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(qt::toQt(text));
    // After the insertion the cursor's position is the length of the whole text. With a limit of
    // 1000 and a position of 1200, the oldest 200 characters are removed from the front.
    if (const int excess = cursor.position() - limit; excess > 0) {
        cursor.setPosition(0);
        cursor.setPosition(excess, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    if (area->isVisible()) area->moveCursor(QTextCursor::End);
}

}  // namespace kv
