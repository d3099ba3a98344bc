// What the engine decides about the main window: its caption and size.
#pragma once

#include <functional>
#include <string>

namespace ritora {

struct WindowState {
    // The design client area; the sheet and text commands widen or narrow it.
    int width = 929;
    int height = 619;
    std::string caption = "Ritora";
    std::function<void()> onChange;

    void setSize(int w, int h) {
        width = w;
        height = h;
        changed();
    }
    void setWidth(int w) { setSize(w, height); }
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
