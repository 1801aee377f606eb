#pragma once

#include "ui/editor/EditorPage.h"

class UserCodePage : public EditorPage {
    Q_OBJECT
public:
    explicit UserCodePage(ConfigEditor& editor);
    void Fill() override { FillUserCodePage(); }

private:
    void FillUserCodePage();
};
