#include "ui/editor/pages/JournalPage.h"

JournalPage::JournalPage(ConfigEditor& editor)
    : EditorPage(editor, "Journal", NoItems)
{
}

void JournalPage::FillJournalPage()
{
}
