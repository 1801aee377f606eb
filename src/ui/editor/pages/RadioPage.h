#pragma once

#include "ui/editor/EditorPage.h"

class TExtPageControl;

class RadioPage : public EditorPage {
    Q_OBJECT
public:
    explicit RadioPage(ConfigEditor& editor);
    void Fill() override { ExtPageControl5Change(); }

    TExtPageControl* ExtPageControl5;
    QWidget* RadioOption;
    QWidget* RadioRepeater;
    QWidget* RadioInput;

private:
    void ExtPageControl5Change();
};
