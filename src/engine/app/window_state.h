// What the engine decides about the main window: its caption and size.
#pragma once

#include <functional>
#include <string>

namespace ritora {

struct WindowState {
    // The design size is the client area; the sheet and text commands set the window's outer
    // size, frame included, as the original's Width and Height did.
    int width = 929;
    int height = 619;
    bool outerWidth = false;
    bool outerHeight = false;
    std::string caption = "Ritora";
    std::function<void()> onChange;

    void setClientSize(int w, int h) {
        width = w;
        height = h;
        outerWidth = outerHeight = false;
        changed();
    }
    void setSize(int w, int h) {
        width = w;
        height = h;
        outerWidth = outerHeight = true;
        changed();
    }
    void setWidth(int w) {
        width = w;
        outerWidth = true;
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
