// The text pane: the plain-text document the sheets are appended to, and its file commands.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ritora {

class UserInterface;
struct WindowState;

inline constexpr const char* kTextFilter = "テキスト(*.txt)|*.txt";
inline constexpr const char* kTextPattern = "*.txt";
// Asked before a pane that was changed since its last open or save is thrown away.
inline constexpr const char* kDiscardTextQuestion = "現在の内容を破棄します。よろしいですか。";

class TextPane {
public:
    TextPane(UserInterface& ui, WindowState& window) : m_ui(ui), m_window(window) {}

    const std::vector<std::string>& lines() const { return m_lines; }
    // Lines joined by "\n", as the widget shows them.
    std::string text() const;
    // The user's edit: the widget's whole text. Sets the modified mark.
    void setTextByUser(const std::string& text);
    // Appends a sheet line and marks the pane modified: a written sheet is text not yet saved.
    void appendLine(const std::string& line);
    // The header of a sheet is written only while this is empty.
    std::string firstLine() const { return m_lines.empty() ? std::string() : m_lines.front(); }

    bool modified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    // Selection in code points of text(), kept by the front end.
    void setSelection(std::size_t start, std::size_t end);
    std::size_t selectionStart() const { return m_selStart; }
    std::size_t selectionEnd() const { return m_selEnd; }

    // The save dialog's file name: "*.txt" until a file is opened or saved under a name.
    const std::string& fileName() const { return m_fileName; }

    void open();
    void save();
    void saveAs();
    void print();
    void clear();
    void cut();
    void copy();
    void paste();
    // Whether the paste command is usable: the clipboard holds text.
    bool pasteEnabled() const { return m_pasteEnabled; }
    void updatePasteEnabled();

    // Everything of the pane that commands change, put aside and put back.
    struct Contents {
        std::vector<std::string> lines;
        bool modified = false;
        std::size_t selStart = 0;
        std::size_t selEnd = 0;
        std::string fileName;
        bool pasteEnabled = false;
    };
    Contents contents() const {
        return {m_lines, m_modified, m_selStart, m_selEnd, m_fileName, m_pasteEnabled};
    }
    void setContents(const Contents& contents);

    // Called after the engine changed the text, the selection or the paste state.
    std::function<void()> onChange;
    // Called instead of onChange after appendLine, with the line, so that a front end can add
    // the line alone rather than show the whole text again for each line of a sheet.
    std::function<void(const std::string& line)> onAppend;

private:
    void setLines(std::vector<std::string> lines);
    void replaceSelection(const std::u32string& with);
    bool writeTo(const std::string& path);
    void changed();

    UserInterface& m_ui;
    WindowState& m_window;
    std::vector<std::string> m_lines;
    bool m_modified = false;
    std::size_t m_selStart = 0;
    std::size_t m_selEnd = 0;
    std::string m_fileName = kTextPattern;
    bool m_pasteEnabled = false;
};

} // namespace ritora
