#include "ui/editor/pages/UartPage.h"

UartPage::UartPage(ConfigEditor& editor)
    : EditorPage(editor, "UART", NoItems)
{
}

void UartPage::FillUartPage()
{
}
