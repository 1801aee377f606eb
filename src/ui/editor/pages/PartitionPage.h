#pragma once

#include "ui/editor/EditorPage.h"

class PartitionPage : public EditorPage {
    Q_OBJECT
public:
    explicit PartitionPage(ConfigEditor& editor);
    void Fill() override { FillPartitionPage(); }

private:
    void FillPartitionPage();
};
