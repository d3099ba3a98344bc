// The main window's first frame: work held back until it is on screen, and the start-up
// measurement that quits once it is.
#pragma once

#include <functional>

class QWidget;

namespace ritora {

// Runs `then` once, right after the first frame of the window has been painted whole.
void afterFirstFrame(QWidget* window, std::function<void()> then);

// When RITORA_EXIT_AFTER_FIRST_FRAME is "1": ends the process with status 0 right after the
// first frame of the window has been painted whole and handed to the window system, without
// taking the window down. Nothing else changes.
void exitAfterFirstFrameIfAsked(QWidget* window);

} // namespace ritora
