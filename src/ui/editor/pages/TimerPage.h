#pragma once

#include "ui/editor/EditorPage.h"

class TimerPage : public EditorPage {
    Q_OBJECT
public:
    explicit TimerPage(ConfigEditor& editor);
    void Fill() override { FillTimerPage(); }

private:
    void FillTimerPage();
};
