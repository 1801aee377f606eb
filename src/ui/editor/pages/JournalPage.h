#pragma once

#include "ui/editor/EditorPage.h"

class QPlainTextEdit;

// The panel's event journal as text, one line per event from the oldest to the
// newest, in a read-only memo. Nothing here edits the image.
class JournalPage : public EditorPage {
    Q_OBJECT
public:
    explicit JournalPage(ConfigEditor& editor);
    void Fill() override { FillJournalPage(); }

    QPlainTextEdit* MemoJournal;

private:
    void BuildControls() override;
    void FillJournalPage();
};
