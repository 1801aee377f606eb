#pragma once

#include "ui/editor/EditorPage.h"

#include <array>
#include <cstdint>

class BitBoxes;
class MarkRow;
class MaskStrip;
class SpinByte;
class TSpinEdit;

// One partition of the panel: its five zone masks and two timer masks as rows
// of marks, its exit time and its keypad sound options. The item is the
// partition. A mask row is edited in a strip of check boxes laid over it: a
// click on a row's text opens the row, a double click on the strip's frame
// closes it; every tick stores the whole row.
class PartitionPage : public EditorPage {
    Q_OBJECT
public:
    explicit PartitionPage(ConfigEditor& editor);
    void Fill() override { FillPartitionPage(); }
    void StoreEditRow(int row) override;

    // The strips: zone 1 and timer 1 are the top bits.
    void ShowZoneMask(int mask);
    void ShowTimerMask(std::uint8_t mask);
    int ReadZoneMask() const;
    std::uint8_t ReadTimerMask() const;

    MaskStrip* ZoneBox;
    MaskStrip* TimerBox;
    TSpinEdit* SpinEdit6; // exit time

private:
    void BuildControls() override;
    void FillPartitionPage();
    // The click on a row's text (L_Z_assignedClick .. L_P_TimDISARMDblClick):
    // stores the row in editing and opens this one.
    void RowTextClick(int row);
    void LayOutStrips();

    std::array<MarkRow*, 7> rowTexts_;
    SpinByte* exitTime_;
    BitBoxes* sound_;
};
