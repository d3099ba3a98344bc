// Start-up measurement: the program quits once its main window's first frame is on screen.
#pragma once

class QWidget;

namespace ritora {

// When RITORA_EXIT_AFTER_FIRST_FRAME is "1": quits the application with status 0 right after
// the first frame of the window has been painted whole. Nothing else changes.
void exitAfterFirstFrameIfAsked(QWidget* window);

} // namespace ritora
