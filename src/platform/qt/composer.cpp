/*
 * Runs key symbols through libxkbcommon's compose state, one `feed` for each key pressed. If the
 * context, table or state could not be made, `state_` stays null and keys pass unchanged.
 */
#include "platform/qt/composer.h"

#include <array>
#include <cstdlib>

#include <xkbcommon/xkbcommon-compose.h>

namespace kv::qt {

Composer::Composer() {
    const char* locale = nullptr;
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        locale = std::getenv(name);
        // The first variable that is set and not empty decides the locale.
        if (locale && *locale) break;
    }
    context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (context_) {
        table_ = xkb_compose_table_new_from_locale(context_, locale && *locale ? locale : "C",
                                                   XKB_COMPOSE_COMPILE_NO_FLAGS);
    }
    if (table_) state_ = xkb_compose_state_new(table_, XKB_COMPOSE_STATE_NO_FLAGS);
}

Composer::~Composer() {
    xkb_compose_state_unref(state_);
    xkb_compose_table_unref(table_);
    xkb_context_unref(context_);
}

Composer::Result Composer::feed(quint32 symbol) {
    // The library ignores modifier keys, so Shift pressed within a sequence passes through without
    // breaking it off.
    if (!state_ || symbol == 0 || xkb_compose_state_feed(state_, symbol) != XKB_COMPOSE_FEED_ACCEPTED)
        return {};
    switch (xkb_compose_state_get_status(state_)) {
        case XKB_COMPOSE_NOTHING: return {};
        case XKB_COMPOSE_COMPOSED: {
            std::array<char, 64> text{};
            xkb_compose_state_get_utf8(state_, text.data(), text.size());
            // Without the reset, the finished sequence would remain the current status.
            xkb_compose_state_reset(state_);
            return {false, QString::fromUtf8(text.data())};
        }
        default: return {false, {}};
    }
}

}  // namespace kv::qt
