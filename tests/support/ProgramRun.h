#pragma once
// Runs the whole program in this process, exactly as its entry does (terminal::runProgram: the menu
// resource registered, then AppEngine::run), on the headless backend.
//
// Use:
//   testsupport::TestDirectory dir;            // the working directory: .env, the system log, assets/
//   kit::headless::reset();                    // then script the run:
//   kit::headless::pressKey(2, kit::KEY_F1);   //   F1 in frame 2
//   kit::headless::closeWindow(5);             //   the close button in frame 5
//   int exitCode = testsupport::runProgram();  // 0 or 1, as the process would exit
// and read the record afterwards (kit::headless::pictureOfFrame, messageBoxes, window, ...).
//
// Frame n is the n-th message processing of the frame loop; what is scripted for it happens before
// the frame's drawing. A run that the script does not end is closed after `frameLimit` frames.
#include <string>

namespace testsupport {

constexpr int DEFAULT_FRAME_LIMIT = 300;

int runProgram(const std::wstring& commandLine = L"", int frameLimit = DEFAULT_FRAME_LIMIT);

}  // namespace testsupport
