/*
 * Checks the headless message box record: each box is recorded before the hook set with
 * onMessageBox runs, a box shown from inside the hook is recorded and answered at once, and reset
 * clears both the record and the hook.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/headless/Headless.h"
#include "platform/MessageBox.h"

namespace {

// No window is needed: a trapped error may be shown before the kit was ever initialized.
TEST(MessageBoxRecordTest, BoxesWithoutAWindowAreRecordedAndAnsweredAfterTheHook) {
    kit::headless::reset();
    std::vector<std::wstring> events;
    // The hook shows a second box while the first is still open, so the nesting order shows up in
    // events.
    kit::headless::onMessageBox([&events](const kit::headless::MessageBoxRecord& box) {
        events.push_back(L"hook: " + box.text);
        if (box.text == L"outer") {
            events.push_back(L"inner answered " +
                             std::to_wstring(platform::messageBox(nullptr, L"inner", L"", platform::MB_OK)));
        }
    });

    const int answer =
        platform::messageBox(nullptr, L"outer", L"error information", platform::MB_ICONINFORMATION);
    events.push_back(L"outer answered " + std::to_wstring(answer));
    EXPECT_EQ(platform::messageBox(nullptr, nullptr, nullptr, platform::MB_OK), platform::IDOK);

    // The inner box is recorded and answered before the outer call returns; every box answers 1,
    // the value of IDOK checked just above.
    const std::vector<std::wstring> expected = {L"hook: outer", L"hook: inner", L"inner answered 1",
                                                L"outer answered 1", L"hook: "};
    EXPECT_EQ(events, expected);
    const auto& boxes = kit::headless::messageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, L"outer");
    EXPECT_EQ(boxes[0].caption, L"error information");
    EXPECT_EQ(boxes[0].style, platform::MB_ICONINFORMATION);
    EXPECT_EQ(boxes[0].frame, 0);
    EXPECT_EQ(boxes[1].text, L"inner");
    EXPECT_EQ(boxes[2].text, L"") << "a null text shows as empty";
    EXPECT_EQ(boxes[2].caption, L"");

    kit::headless::reset();
    EXPECT_TRUE(kit::headless::messageBoxes().empty());
    platform::messageBox(nullptr, L"after reset", L"", platform::MB_OK);
    // No event is added, so the box shown after reset never reached the old hook.
    EXPECT_EQ(events.size(), expected.size()) << "reset forgot the hook";
}

}  // namespace
