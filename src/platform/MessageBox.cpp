#include "platform/MessageBox.h"

#include <cstdio>
#include <utility>

#include "platform/Text.h"

namespace platform {

namespace {

// Constant-initialised, so that a hook installed by another file's static initialiser is never lost.
MessageBoxHook installedHook = nullptr;

}  // namespace

MessageBoxHook setMessageBoxHook(MessageBoxHook hook) {
    return std::exchange(installedHook, hook);
}

int messageBox(WindowHandle owner, const wchar_t* text, const wchar_t* caption, unsigned style) {
    text = text == nullptr ? L"" : text;
    caption = caption == nullptr ? L"" : caption;
    if (installedHook == nullptr) {
        std::fprintf(stderr, "%s: %s\n", wideToUtf8(caption).c_str(), wideToUtf8(text).c_str());
        return 0;
    }
    return installedHook(owner, text, caption, style);
}

}  // namespace platform
