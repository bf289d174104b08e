/*
 * Checks platform::messageBox with and without a hook: with none it prints "caption: text" to
 * standard error as UTF-8 and answers 0, and with one the hook gets the owner, text, caption and
 * style and its return value becomes the answer.
 */
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Shown {
    platform::WindowHandle owner = nullptr;
    std::wstring text;
    std::wstring caption;
    unsigned style = 0;
};
Shown shown;

int recordingHook(platform::WindowHandle owner, const wchar_t* text, const wchar_t* caption, unsigned style) {
    shown = {owner, text, caption, style};
    // Any distinct value would do; 7 lets the test see that the hook's return reaches the caller.
    return 7;
}

// Each test puts back the hook that the kit installed for the whole program.
class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        shown = {};
        // setMessageBoxHook answers the hook it replaces, which is kept here for TearDown.
        kitHook = platform::setMessageBoxHook(nullptr);
    }
    void TearDown() override { platform::setMessageBoxHook(kitHook); }

    platform::MessageBoxHook kitHook = nullptr;
};

TEST_F(MessageBoxTest, WithoutAHookTheBoxGoesToStandardErrorAndAnswersFailure) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(0, platform::messageBox(nullptr, L"caf\u00E9", L"error information", platform::MB_OK));
    EXPECT_EQ(0, platform::messageBox(nullptr, nullptr, nullptr, platform::MB_ICONINFORMATION));
    // The é becomes its two UTF-8 bytes, and the null text and caption print as empty around the
    // colon.
    EXPECT_EQ("error information: caf\xC3\xA9\n: \n", testing::internal::GetCapturedStderr());
}

TEST_F(MessageBoxTest, TheHookShowsTheBoxAndItsAnswerIsTheBoxs) {
    // Null because SetUp removed the kit's hook.
    EXPECT_EQ(nullptr, platform::setMessageBoxHook(recordingHook));
    const platform::WindowHandle owner =
        platform::createWindow([](platform::WindowHandle, unsigned, platform::WParam,
                                  platform::LParam) -> platform::LResult { return 0; });
    EXPECT_EQ(7,
              platform::messageBox(owner, L"Start in debug mode.", L"Message", platform::MB_ICONINFORMATION));
    EXPECT_EQ(owner, shown.owner);
    EXPECT_EQ(L"Start in debug mode.", shown.text);
    EXPECT_EQ(L"Message", shown.caption);
    EXPECT_EQ(platform::MB_ICONINFORMATION, shown.style);
    platform::destroyWindow(owner);

    platform::messageBox(nullptr, nullptr, nullptr, platform::MB_OK);
    EXPECT_EQ(L"", shown.text) << "a null text reaches the hook as empty";
    EXPECT_EQ(L"", shown.caption);
    EXPECT_EQ(recordingHook, platform::setMessageBoxHook(nullptr)) << "the replaced hook is answered";
}

}  // namespace
