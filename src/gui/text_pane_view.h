// Binds the text pane widget to the engine's text pane: text, selection and modified mark.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QPlainTextEdit;

namespace ritora {

class TextPane;

class TextPaneView : public QObject {
public:
    TextPaneView(QPlainTextEdit* edit, TextPane& pane);
    ~TextPaneView() override;

    // Called after the engine changed the paste command's state.
    std::function<void(bool)> onPasteEnabled;

    // Writes the engine's state into the widget.
    void sync();

private:
    void lineAppended(const std::string& line);
    void showState();
    void userEdited();
    void selectionMoved();

    QPlainTextEdit* m_edit;
    TextPane& m_pane;
    QString m_shown;
    // The engine's line count m_shown stands for; an append that does not follow it on by one
    // means the engine changed the text unannounced, and the whole text is shown again.
    std::size_t m_shownLines = 0;
    bool m_updating = false;
};

} // namespace ritora
