#include "ui/editor/pages/TimerPage.h"

TimerPage::TimerPage(ConfigEditor& editor)
    : EditorPage(editor, "Timer", 8)
{
}

void TimerPage::FillTimerPage()
{
}
