#include "ui/editor/pages/KeypadPage.h"

KeypadPage::KeypadPage(ConfigEditor& editor)
    : EditorPage(editor, "Keypad", 4)
{
}

void KeypadPage::FillKeypadPage()
{
}
