#pragma once

#include "ui/editor/EditorPage.h"

class JournalPage : public EditorPage {
    Q_OBJECT
public:
    explicit JournalPage(ConfigEditor& editor);
    void Fill() override { FillJournalPage(); }

private:
    void FillJournalPage();
};
