#pragma once

#include "ui/editor/EditorPage.h"

class KeypadPage : public EditorPage {
    Q_OBJECT
public:
    explicit KeypadPage(ConfigEditor& editor);
    void Fill() override { FillKeypadPage(); }

private:
    void FillKeypadPage();
};
