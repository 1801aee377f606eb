#pragma once

#include "ui/editor/EditorPage.h"

class SystemPage : public EditorPage {
    Q_OBJECT
public:
    explicit SystemPage(ConfigEditor& editor);
    void Fill() override { FillSystemPage(); }

private:
    void FillSystemPage();
};
