// What the engine decides about the main window: its caption and size.
#pragma once

#include <functional>
#include <string>

namespace ritora {

struct WindowState {
    // The design size is the client area; the sheet and text commands set the window's outer
    // size, frame included.
    int width = 929;
    int height = 619;
    bool outerWidth = false;
    bool outerHeight = false;
    // The last size command set the width alone: the window keeps the height it has.
    bool widthOnly = false;
    std::string caption = "Ritora";
    // Counts the size commands, so that a front end tells them from a caption change even
    // when the caption comes back unchanged (the chart page keeps the last one).
    int sizeCommands = 0;
    std::function<void()> onChange;

    void setClientSize(int w, int h) {
        width = w;
        height = h;
        outerWidth = outerHeight = false;
        widthOnly = false;
        ++sizeCommands;
        changed();
    }
    void setSize(int w, int h) {
        width = w;
        height = h;
        outerWidth = outerHeight = true;
        widthOnly = false;
        ++sizeCommands;
        changed();
    }
    void setWidth(int w) {
        width = w;
        outerWidth = true;
        widthOnly = true;
        ++sizeCommands;
        changed();
    }
    void setCaption(std::string text) {
        caption = std::move(text);
        changed();
    }
    void changed() const {
        if (onChange)
            onChange();
    }
};

} // namespace ritora
