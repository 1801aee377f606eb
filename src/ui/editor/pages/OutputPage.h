#pragma once

#include "ui/editor/EditorPage.h"

class TExtPageControl;

class OutputPage : public EditorPage {
    Q_OBJECT
public:
    explicit OutputPage(ConfigEditor& editor);
    void Fill() override { FillOutputPage(); }

    TExtPageControl* ExtPageControl3;
    QWidget* TabSheet10; // options
    QWidget* TabSheet11; // trouble
    QWidget* TabSheet12; // partition state
    QWidget* TabSheet13; // zone state
    QWidget* TabSheet6;  // zone assign
    QWidget* TabSheet7;  // partition assign
    QWidget* TabSheet8;  // timer

private:
    void FillOutputPage();
};
