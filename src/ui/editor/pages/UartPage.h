#pragma once

#include "ui/editor/EditorPage.h"

class UartPage : public EditorPage {
    Q_OBJECT
public:
    explicit UartPage(ConfigEditor& editor);
    void Fill() override { FillUartPage(); }

private:
    void FillUartPage();
};
