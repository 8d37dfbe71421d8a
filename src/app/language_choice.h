#pragma once

namespace kv {

/// Takes the language from the start options, else from the configuration, else asks; then builds its texts.
void chooseLanguage();

}  // namespace kv
