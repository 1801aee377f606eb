#pragma once

#include "ui/editor/EditorPage.h"

#include <array>
#include <optional>

class BitBoxes;
class ClickLabel;
class MaskStrip;
class QCheckBox;
class QFrame;
class QGroupBox;
class SpinByte;
class TExtPageControl;
class TSpinEdit;
namespace txt {
struct RadioBitGroup;
}

// The panel's radio module: its options and monitoring-station addresses, its
// four repeaters, and the zone masks of its eight alarm inputs, each on a
// sub-tab. One panel of controls serves the three sub-tabs: the sub-tab shown
// places and captions them and decides which byte each edits. The alarm inputs
// are rows of marks, edited like the Partition page's rows in a strip of boxes
// laid over the row in editing (the editor's EditRow 8..15).
class RadioPage : public EditorPage {
    Q_OBJECT
public:
    explicit RadioPage(ConfigEditor& editor);
    void Fill() override { ExtPageControl5Change(); }
    void StoreEditRow(int row) override;

    void HideRadioControls();
    // Lays the panel onto the active sub-tab and fills it from the image.
    void ExtPageControl5Change();

    // The strip: zone 1 is the top bit.
    void ShowRadioZoneMask(int mask);
    int ReadRadioZoneMask() const;

    TExtPageControl* ExtPageControl5;
    QWidget* RadioOption;
    QWidget* RadioRepeater;
    QWidget* RadioInput;

    QWidget* Panel3;
    QGroupBox* RB;
    QFrame* Bevel7;
    QFrame* Bevel8;
    MaskStrip* RadioZoneBox;

private:
    void BuildControls() override;
    ClickLabel* Label(int number) const { return labels_[number - FirstLabel]; }
    TSpinEdit* SpinEdit(int number) const { return spinEdits_[number - FirstSpinEdit]; }
    QWidget* PanelTab() const;
    std::optional<int> FieldByte(int field) const;
    void ShowValueLabel(int field, int value);
    // Label90Click .. Label97Click: opens alarm input `input` (1..8) for editing.
    void SelectInput(int input);

    void ShowLabel(int number, const QString& text, int x, int y);
    void ShowField(int number, int x, int y);
    void ShowBitGroup(const txt::RadioBitGroup& texts, int top, int columns);
    void ShowOptionTab();
    void ShowRepeaterTab();
    void ShowInputTab();

    static constexpr int FirstLabel = 89;    // Label89 .. Label105
    static constexpr int FirstSpinEdit = 29; // SpinEdit29 .. SpinEdit36
    std::array<ClickLabel*, 17> labels_;
    std::array<TSpinEdit*, 8> spinEdits_;
    std::array<SpinByte*, 8> fields_; // SpinEdit29Change .. SpinEdit36Change
    std::array<QCheckBox*, 8> rbBoxes_;
    BitBoxes* rb_; // RB_Change
};
