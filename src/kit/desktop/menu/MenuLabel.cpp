/*
 * Parses a wide menu text into a MenuLabel. Everything after the first tab becomes the shortcut;
 * the part before it is copied to UTF-8 one character at a time, with each '&' dropped. The
 * character after the first single '&' becomes the access key, and its byte offset and length in
 * the converted text are recorded for the underline.
 */
#include "kit/desktop/menu/MenuLabel.h"

#include "platform/Text.h"

namespace kit::desktop {

char accessKeyOf(wchar_t character) {
    if (character >= L'a' && character <= L'z') {
        return static_cast<char>(character - L'a' + 'A');
    }
    if ((character >= L'A' && character <= L'Z') || (character >= L'0' && character <= L'9')) {
        return static_cast<char>(character);
    }
    return 0;
}

MenuLabel parseMenuLabel(const std::wstring& text) {
    MenuLabel label;
    const std::size_t tab = text.find(L'\t');
    // Without a tab, the count is npos and the whole text is kept.
    const std::wstring shown = text.substr(0, tab);
    if (tab != std::wstring::npos) {
        label.shortcut = platform::wideToUtf8(std::wstring_view(text).substr(tab + 1));
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] != L'&') {
            label.text += platform::wideToUtf8(std::wstring_view(&shown[i], 1));
            continue;
        }
        ++i;  // the mark itself is not shown
        // A trailing '&' with nothing after it is dropped.
        if (i == shown.size()) {
            break;
        }
        const std::string character = platform::wideToUtf8(std::wstring_view(&shown[i], 1));
        // Only the first mark counts, and "&&" shows an '&' without making a key. Example: L"Save
        // &As" gives text "Save As", accessKey 'A', offset 5 and length 1.
        if (shown[i] != L'&' && label.accessKeyOffset == MenuLabel::NO_ACCESS_KEY) {
            // A character that is neither a letter nor a digit gives accessKey 0, but its offset
            // is still recorded, so it is underlined even though no key press matches it.
            label.accessKey = accessKeyOf(shown[i]);
            label.accessKeyOffset = label.text.size();
            label.accessKeyLength = character.size();
        }
        label.text += character;
    }
    return label;
}

}  // namespace kit::desktop
