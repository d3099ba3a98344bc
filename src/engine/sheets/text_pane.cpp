// The text pane's document and its file and clipboard commands.
#include "sheets/text_pane.h"

#include "app/user_interface.h"
#include "app/window_state.h"
#include "files/text_file.h"
#include "sheets/utf.h"

namespace ritora {

// Keeps the document as a list of lines and turns it into one string joined by line breaks
// whenever an edit needs positions. Cut and paste change that string in code points and split it
// back into lines, which also sets the modified mark. Opening and saving pass the lines to the
// file functions and show a failure to the user as a message. The front end hears of changes
// through the callbacks, so a method that alters the state without calling them leaves that to its
// caller.
std::string TextPane::text() const {
    std::string out;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (i)
            out += '\n';
        out += m_lines[i];
    }
    return out;
}

void TextPane::setLines(std::vector<std::string> lines) {
    m_lines = std::move(lines);
    // Positions in the old text mean nothing in the new one.
    m_selStart = m_selEnd = 0;
}

void TextPane::setTextByUser(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Runs one step past the end so that the last line is stored too: "a\n" gives "a" and an empty
    // line.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    // The inverse of text(): a final line break is an empty last line, so that an edit or a
    // cut elsewhere does not eat the empty lines a sheet ends with.
    if (text.empty())
        lines.clear();
    m_lines = std::move(lines);
    m_modified = true;
}

void TextPane::appendLine(const std::string& line) {
    m_lines.push_back(line);
    m_modified = true;
    if (onAppend)
        onAppend(line);
    else
        changed();
}

void TextPane::setSelection(std::size_t start, std::size_t end) {
    // Only the order is settled here, so 7 and 3 become 3 to 7; the length of the text is checked
    // when the selection is used.
    m_selStart = std::min(start, end);
    m_selEnd = std::max(start, end);
}

void TextPane::open() {
    m_window.setWidth(900);
    // Opening replaces the pane: changes not saved are not thrown away unasked, as on closing.
    if (m_modified && !m_ui.ask(kDiscardTextQuestion, "確認", Icon::Question, YesMeans::Discard))
        return;
    const auto path = m_ui.chooseOpenFile({kTextPattern, kTextFilter});
    if (!path)
        return;
    try {
        // A failed read throws before anything is stored, so the old lines, name and modified mark
        // survive the error.
        setLines(readLines(*path));
    } catch (const FileError& e) {
        m_ui.error(e.what());
        return;
    }
    m_fileName = *path;
    m_modified = false;
    changed();
}

bool TextPane::writeTo(const std::string& path) {
    try {
        writeLines(path, m_lines);
        return true;
    } catch (const FileError& e) {
        m_ui.error(e.what());
        return false;
    }
}

void TextPane::save() {
    // The bare pattern as name means that no file has been chosen yet.
    if (m_fileName != kTextPattern) {
        writeTo(m_fileName);
        return;
    }
    saveAs();
}

void TextPane::saveAs() {
    m_fileName = kTextPattern;
    const auto path = m_ui.chooseSaveFile({kTextPattern, kTextFilter});
    if (!path)
        return;
    m_fileName = *path;
    // After a failed write the mark stays set, so the next open still asks before discarding.
    if (writeTo(*path)) {
        m_modified = false;
        changed();
    }
}

void TextPane::print() {
    m_ui.printText(m_lines);
}

void TextPane::clear() {
    if (!m_ui.ask("現在のテキスト内容を消去します。よろしいですか。", "確認", Icon::Question,
                  YesMeans::Discard))
        return;
    setLines({});
    m_window.setSize(601, 655);
    changed();
}

void TextPane::copy() {
    const std::u32string all = utf8To32(text());
    const std::size_t end = std::min(m_selEnd, all.size());
    const std::size_t start = std::min(m_selStart, end);
    if (end > start)
        m_ui.setClipboardText(utf32To8(all.substr(start, end - start)));
    updatePasteEnabled();
}

void TextPane::cut() {
    // Copying comes first because the replacement collapses the selection.
    copy();
    if (m_selEnd > m_selStart)
        replaceSelection({});
}

void TextPane::paste() {
    const std::string clip = m_ui.clipboardText();
    if (clip.empty())
        return;
    // The pane's lines hold no line break: CR LF and a lone CR become one break each.
    std::u32string with;
    bool afterCr = false;
    for (const char32_t c : utf8To32(clip)) {
        // A CR gives the break at once and an LF right after it is dropped: "a\r\nb\rc" becomes
        // "a\nb\nc".
        if (!(c == U'\n' && afterCr))
            with += c == U'\r' ? U'\n' : c;
        afterCr = c == U'\r';
    }
    replaceSelection(with);
}

void TextPane::replaceSelection(const std::u32string& with) {
    std::u32string all = utf8To32(text());
    // The end is limited first and the start then to the end, so the length cannot wrap below
    // zero. Replacing 1 to 3 of "abcd" by "X" gives "aXd" with the caret at 2.
    const std::size_t end = std::min(m_selEnd, all.size());
    const std::size_t start = std::min(m_selStart, end);
    all.replace(start, end - start, with);
    setTextByUser(utf32To8(all));
    m_selStart = m_selEnd = start + with.size();
    changed();
}

void TextPane::updatePasteEnabled() {
    m_pasteEnabled = !m_ui.clipboardText().empty();
    changed();
}

void TextPane::setContents(const Contents& contents) {
    // Assigned directly, since setLines would reset the selection; the callback comes once, after
    // every field is back.
    m_lines = contents.lines;
    m_modified = contents.modified;
    m_selStart = contents.selStart;
    m_selEnd = contents.selEnd;
    m_fileName = contents.fileName;
    m_pasteEnabled = contents.pasteEnabled;
    changed();
}

void TextPane::changed() {
    // Calling an empty std::function would throw.
    if (onChange)
        onChange();
}

} // namespace ritora
