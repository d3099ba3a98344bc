// The main window's first frame: work held back until it is on screen, and the start-up
// measurement that quits once it is.
#pragma once

#include <functional>

class QWidget;

namespace ritora {

// Runs `then` once, right after the first frame of the window has been painted whole.
void afterFirstFrame(QWidget* window, std::function<void()> then);

// When RITORA_EXIT_AFTER_FIRST_FRAME is "1": quits the application with status 0 right after
// the first frame of the window has been painted whole. Nothing else changes.
void exitAfterFirstFrameIfAsked(QWidget* window);

} // namespace ritora
