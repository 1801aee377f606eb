#include "ui/editor/pages/GprsPage.h"

GprsPage::GprsPage(ConfigEditor& editor)
    : EditorPage(editor, "GPRS", 8)
{
}

void GprsPage::FillGprsPage()
{
}
