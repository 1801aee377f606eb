#pragma once

#include "ui/editor/EditorPage.h"

#include <array>

class BitBoxes;
class MaskStrip;
class QCheckBox;
class QGroupBox;
class QLabel;
class SpinByte;
class TExtPageControl;
class TSpinEdit;
namespace txt {
struct OutputBitGroup;
}

// One of the panel's eight programmable outputs: its function, and on the
// sub-tabs the function calls for, the bytes of its record. One panel of
// controls serves every sub-tab: the sub-tab shown decides which controls the
// panel shows, how they are captioned and which byte of the record they edit.
class OutputPage : public EditorPage {
    Q_OBJECT
public:
    explicit OutputPage(ConfigEditor& editor);
    void Fill() override { FillOutputPage(); }

    // Shows the sub-tabs that the mask's bits select (the options always) and
    // makes the options sub-tab the active one.
    void ShowOutputTabs(int mask);
    void HideOutputControls();
    // Lays the panel onto the active sub-tab and fills it from the record.
    void ExtPageControl3Change();

    TSpinEdit* SpinEdit15;
    QLabel* Label54;
    TExtPageControl* ExtPageControl3;
    QWidget* TabSheet10; // options
    QWidget* TabSheet11; // trouble
    QWidget* TabSheet12; // partition state
    QWidget* TabSheet13; // zone state
    QWidget* TabSheet6;  // zone assign
    QWidget* TabSheet7;  // partition assign
    QWidget* TabSheet8;  // timer

    QWidget* Panel1;
    QLabel* Label55;
    TSpinEdit* SpinEdit16;
    QLabel* Label56;
    QLabel* Label57;
    TSpinEdit* SpinEdit17;
    QLabel* Label58;
    QGroupBox* O1;
    QGroupBox* O2;
    QLabel* Label59;
    MaskStrip* O_ZoneBox;

private:
    void BuildControls() override;
    void FillOutputPage();
    void SpinEdit15Change(int value);
    void O1_Change();

    int Record() const;
    QWidget* PanelTab() const;
    ImageAddress OnPanelTab(QWidget* tab, int byte) const;
    std::optional<int> O1Address() const;
    void ShowBitGroup(const txt::OutputBitGroup& texts, int top);
    void ShowNumberedGroup(QGroupBox* group, const std::array<QCheckBox*, 8>& boxes, BitBoxes* bits,
                           const char* caption, const char* prefix, int top);
    void ShowOptionsTab();

    SpinByte* function_;     // SpinEdit15Change
    SpinByte* cutOffTime_;   // OEdit16_Change
    SpinByte* restoreDelay_; // OEdit17_Change
    std::array<QCheckBox*, 8> o1Boxes_;
    std::array<QCheckBox*, 8> o2Boxes_;
    BitBoxes* o1_;    // O1_Change
    BitBoxes* o2_;    // O2_Change
    BitBoxes* zones_; // O1_ZoneBoxClick
};
