/*
 * Shows one popup with help for a control or a menu. A hovered control's handler finds the
 * instance through ui() and calls onHover, which shows the bubble at once or starts the show
 * timer; once it is up, the poll timer checks whether to take it away. A menu's text comes through
 * showNow, without a window or timers. Both ways run layOut before showAt, since paint draws the
 * lines_ that layOut leaves.
 */
#include "ui/bubble_help.h"

#include "config/settings.h"
#include "platform/desktop.h"
#include "ui/bubble_text.h"
#include "ui/debug_panel.h"
#include "ui/ui_state.h"

namespace kv {
namespace {

enum TimerId { kPollTimer = 7, kShowTimer = 8 };
constexpr int kPollInterval = 300;
constexpr int kShowDelay = 2000;

constexpr int kMargin = 2;
constexpr Color kYellow = Color::rgb(255, 255, 0);

bool isAskedForByKeys() {
    const InputState keys = currentInput();
    return keys.ctrl && keys.shift;
}

bool isWanted() {
    return settings().useBubbleHelp || isAskedForByKeys();
}

}  // namespace

BubbleHelp::BubbleHelp() : bubble_(Canvas::createPopup()), font_(Font::of(bubbleFont())) {
    bubble_.setHandler([this](const Message& message) {
        match(
            message, [&](const Paint&) { paint(); }, [&](const Timer& timer) { onTimer(timer.id); });
    });
}

BubbleHelp::~BubbleHelp() {
    // The handler holds this, so the window and its timers have to go before the members do.
    bubble_.destroy();
}

void BubbleHelp::registerWin(const Window& window, std::string_view helpKey) {
    const char* found = settings().languageTexts.getString(helpKey);
    if (!found) return;
    // The text is copied, so a window keeps the one it was registered with. The instance is looked
    // up at each hover, so windows may be registered before there is one.
    window.setHoverHandler([window, text = std::string(found)] {
        if (ui().bubbleHelp) ui().bubbleHelp->onHover(window, text);
    });
}

void BubbleHelp::unRegisterWin(const Window& window) {
    window.setHoverHandler(nullptr);
    BubbleHelp* help = ui().bubbleHelp.get();
    // An empty handle would equal the empty currentWindow_ of a menu's bubble, and take that
    // bubble away.
    if (!help || !window || help->currentWindow_ != window) return;
    // While the bubble is still awaited, lines_ holds no wrapping of its text yet, and the log
    // needs the first line.
    help->layOut();
    DebugPanel::log(2, "unRegisterWin: " + (help->lines_.empty() ? "" : help->lines_.front()));
    hide();
}

void BubbleHelp::showNow(const Rect& menu, std::string_view helpKey) {
    BubbleHelp* help = ui().bubbleHelp.get();
    const char* text = settings().languageTexts.getString(helpKey);
    if (!help || !text || !isWanted()) return hide();
    // Stops the poll timer too, which would find no hovered window and hide the menu's bubble.
    help->forgetWindow();
    help->text_ = text;
    const Size size = help->layOut();
    // Centred, with its top at the menu's bottom, as y grows upwards. A menu at 100 that is 200
    // wide and a bubble of 120 give 100 + 100 - 60 = 140.
    const Point corner{menu.left + menu.width() / 2 - size.width / 2, menu.bottom - size.height};
    help->showAt(Rect::at(corner, size), menu.corner());
}

void BubbleHelp::hide() {
    if (BubbleHelp* help = ui().bubbleHelp.get()) {
        help->forgetWindow();
        help->bubble_.setVisible(false);
    }
}

void BubbleHelp::setFont(const Font& font) {
    hide();
    font_ = font;
    // These widths were measured in the old font.
    characterWidths_.clear();
}

void BubbleHelp::forgetWindow() {
    bubble_.stopTimer(kShowTimer);
    bubble_.stopTimer(kPollTimer);
    currentWindow_ = {};
}

void BubbleHelp::onHover(const Window& window, const std::string& text) {
    // Each move over the window comes here, and must not start the delay anew.
    if (window == currentWindow_ || !isWanted()) return;
    forgetWindow();
    currentWindow_ = window;
    text_ = text;
    if (bubble_.isVisible() || isAskedForByKeys()) {
        showBesideControl();
    } else {
        bubble_.startTimerOnce(kShowTimer, kShowDelay);
    }
}

void BubbleHelp::onTimer(int id) {
    const bool due = isWanted() && currentWindow_.isHovered();
    if (id == kShowTimer && due) showBesideControl();
    // When the pointer leaves for a place without help, this poll notices it, after about 300
    // milliseconds at most.
    if (id == kPollTimer && !due) hide();
}

void BubbleHelp::showBesideControl() {
    const Rect control = currentWindow_.screenRect();
    const Size size = layOut();
    const Point corner{currentWindow_.enclosingDialog().screenRect().right,
                       control.bottom + control.height() / 2 - size.height / 2};
    showAt(Rect::at(corner, size), control.corner());
    bubble_.startTimer(kPollTimer, kPollInterval);
}

Size BubbleHelp::layOut() {
    lines_ = wrapBubbleText(text_, [this](std::string_view character) { return characterWidth(character); });
    int width = 0;
    for (const std::string& line : lines_) width = std::max(width, textWidth(font_, line));
    return {width + 2 * kMargin, findFontMetrics(font_).lineHeight * int(lines_.size()) + 2 * kMargin};
}

int BubbleHelp::characterWidth(std::string_view character) {
    const auto [entry, isNew] = characterWidths_.try_emplace(std::string(character));
    if (isNew) entry->second = textWidth(font_, character);
    return entry->second;
}

void BubbleHelp::showAt(const Rect& place, Point origin) const {
    const Rect screen = screenAround(origin);
    // The right and top limits are applied last. On a screen from 0 to 1920 a bubble 200 wide at
    // 1800 moves to 1720.
    const Point corner{std::min(std::max(place.left, screen.left), screen.right - place.width()),
                       std::min(std::max(place.bottom, screen.bottom), screen.top - place.height())};
    bubble_.setFont(font_);
    bubble_.setScreenRect(Rect::at(corner, place.size()));
    bubble_.setVisible(true);
    bubble_.invalidate();
}

void BubbleHelp::paint() const {
    const Rect whole = Rect::at({}, bubble_.size());
    bubble_.fill(whole, kYellow);
    bubble_.drawBorder(whole, kBlack);
    const FontMetrics metrics = findFontMetrics(font_);
    // With a height of 49, a line height of 15 and a descender of 3 the baselines are 35, 20 and
    // 5, so the third line's box ends at 2, the margin.
    int baseline = whole.top - kMargin + metrics.descender;
    for (const std::string& line : lines_) {
        baseline -= metrics.lineHeight;
        bubble_.drawText({kMargin, baseline}, line, kBlack);
    }
}

}  // namespace kv
