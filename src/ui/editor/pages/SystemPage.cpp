#include "ui/editor/pages/SystemPage.h"

SystemPage::SystemPage(ConfigEditor& editor)
    : EditorPage(editor, "System", NoItems)
{
}

void SystemPage::FillSystemPage()
{
}
