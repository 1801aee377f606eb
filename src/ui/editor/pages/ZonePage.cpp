#include "ui/editor/pages/ZonePage.h"

ZonePage::ZonePage(ConfigEditor& editor)
    : EditorPage(editor, "Zone", 24)
{
}

void ZonePage::FillZonePage()
{
}
