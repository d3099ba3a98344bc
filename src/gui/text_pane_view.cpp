// The text pane widget kept in step with the engine: sheets appended by the engine show at
// once, the user's edits and selection go back to it.
#include "gui/text_pane_view.h"

#include "gui/binding.h"
#include "sheets/text_pane.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

namespace ritora {

namespace {

// The engine counts the selection in code points, the widget in UTF-16 units.
std::size_t toCodePoints(const QString& text, int position) {
    std::size_t count = 0;
    for (int i = 0; i < position && i < text.size(); ++i)
        if (!text.at(i).isLowSurrogate())
            ++count;
    return count;
}

int toUnits(const QString& text, std::size_t codePoints) {
    int i = 0;
    for (std::size_t n = 0; n < codePoints && i < text.size(); ++n)
        i += text.at(i).isHighSurrogate() ? 2 : 1;
    return std::min<int>(i, static_cast<int>(text.size()));
}

} // namespace

TextPaneView::TextPaneView(QPlainTextEdit* edit, TextPane& pane) : QObject(edit), m_edit(edit), m_pane(pane) {
    connect(edit, &QPlainTextEdit::textChanged, this, &TextPaneView::userEdited);
    connect(edit, &QPlainTextEdit::cursorPositionChanged, this, &TextPaneView::selectionMoved);
    connect(edit, &QPlainTextEdit::selectionChanged, this, &TextPaneView::selectionMoved);
    m_pane.onChange = [this] { sync(); };
    m_pane.onAppend = [this](const std::string& line) { lineAppended(line); };
    sync();
}

TextPaneView::~TextPaneView() {
    m_pane.onChange = nullptr;
    m_pane.onAppend = nullptr;
}

void TextPaneView::sync() {
    m_updating = true;
    const QString text = toQt(m_pane.text());
    if (text != m_shown) {
        QTextCursor cursor(m_edit->document());
        if (!m_shown.isEmpty() && text.startsWith(m_shown) && text.at(m_shown.size()) == u'\n') {
            // Lines added at the end (a paste there): insert the tail and keep the undo history.
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(text.mid(m_shown.size()));
        } else {
            m_edit->setPlainText(text);
        }
        m_shown = text;
    }
    m_shownLines = m_pane.lines().size();
    m_updating = false;
    showState();
}

void TextPaneView::lineAppended(const std::string& line) {
    if (m_pane.lines().size() != m_shownLines + 1) {
        sync();
        return;
    }
    m_updating = true;
    // The first line has no break before it; after it each line starts with one.
    const QString tail = (m_shownLines == 0 ? QString() : QStringLiteral("\n")) + toQt(line);
    QTextCursor cursor(m_edit->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(tail);
    m_shown += tail;
    m_shownLines = m_pane.lines().size();
    m_updating = false;
    showState();
}

// The selection, the modified mark and the paste state, after the text is shown.
void TextPaneView::showState() {
    m_updating = true;
    const int start = toUnits(m_shown, m_pane.selectionStart());
    const int end = toUnits(m_shown, m_pane.selectionEnd());
    QTextCursor cursor = m_edit->textCursor();
    if (cursor.selectionStart() != start || cursor.selectionEnd() != end) {
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        m_edit->setTextCursor(cursor);
    }
    m_edit->document()->setModified(m_pane.modified());
    m_updating = false;
    if (onPasteEnabled)
        onPasteEnabled(m_pane.pasteEnabled());
}

void TextPaneView::userEdited() {
    if (m_updating)
        return;
    m_shown = m_edit->toPlainText();
    m_pane.setTextByUser(fromQt(m_shown));
    m_shownLines = m_pane.lines().size();
    m_edit->document()->setModified(m_pane.modified());
    // The widget moves the caret before it reports the new text, so the caret was counted in
    // the old text; count it again in the new one.
    selectionMoved();
}

void TextPaneView::selectionMoved() {
    if (m_updating)
        return;
    const QTextCursor cursor = m_edit->textCursor();
    m_pane.setSelection(toCodePoints(m_shown, cursor.selectionStart()),
                        toCodePoints(m_shown, cursor.selectionEnd()));
}

} // namespace ritora
