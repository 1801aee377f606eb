#pragma once

#include "ui/editor/EditorPage.h"

class ZonePage : public EditorPage {
    Q_OBJECT
public:
    explicit ZonePage(ConfigEditor& editor);
    void Fill() override { FillZonePage(); }

private:
    void FillZonePage();
};
