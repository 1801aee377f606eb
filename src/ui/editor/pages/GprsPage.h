#pragma once

#include "ui/editor/EditorPage.h"

class GprsPage : public EditorPage {
    Q_OBJECT
public:
    explicit GprsPage(ConfigEditor& editor);
    void Fill() override { FillGprsPage(); }

private:
    void FillGprsPage();
};
