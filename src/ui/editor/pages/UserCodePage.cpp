#include "ui/editor/pages/UserCodePage.h"

UserCodePage::UserCodePage(ConfigEditor& editor)
    : EditorPage(editor, "UserCode", 24)
{
}

void UserCodePage::FillUserCodePage()
{
}
