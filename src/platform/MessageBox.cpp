#include "platform/MessageBox.h"

#include "kit/backend/Backend.h"

namespace platform {

int messageBox(WindowHandle owner, const wchar_t* text, const wchar_t* caption, unsigned style) {
    return kit::backend::showMessageBox(owner, text == nullptr ? L"" : text,
                                        caption == nullptr ? L"" : caption, style);
}

}  // namespace platform
