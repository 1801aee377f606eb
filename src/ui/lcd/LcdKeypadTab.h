#pragma once

#include "config/KeypadImage.h"
#include "config/KeypadNames.h"

#include "platform/qt/LazyPage.h"

#include <array>
#include <optional>
#include <span>

class ClickLabel;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class TExtPageControl;
class TSpinEdit;
struct LocalLinkState;

// The top tab " LCD Klávesnica ": the memory images of up to four LCD keypads
// in name banks 1..4, the keypad process selector and the keypad selector.
// Its sub-pages show the selected keypad's names, its options and the bank
// buttons; every control writes into the selected keypad's bank at once, and
// nothing reaches a keypad until a write runs.
// LcdKeypadTab.cpp: selectors, sub-page switch and bank buttons;
// LcdKeypadOptions.cpp: the options; KeypadNamesGrid.cpp: the names.
// Its controls are made when it is first shown or asked for by Build.
class LcdKeypadTab : public TLazyPage {
    Q_OBJECT
public:
    LcdKeypadTab(QWidget* parent, LocalLinkState& link);

    // The process selector: starts a read or (after two questions) a write
    // of the selected keypad, or the identify cycle.
    void ComboBox8Change();
    // Fills the active sub-page from the selected keypad's bank.
    void ExtPageControl6Change();
    void FillLcdKeypadPage();
    // Rebuilds the names grid for the active names sub-tab.
    void ExtPageControl7Change();

    QLabel* Label106 = nullptr;
    QComboBox* ComboBox8 = nullptr;
    QLabel* Label66 = nullptr;
    TSpinEdit* SpinEdit37 = nullptr;
    TExtPageControl* ExtPageControl6 = nullptr;
    QWidget* Names = nullptr;
    TExtPageControl* ExtPageControl7 = nullptr;
    QWidget* ZoneName = nullptr;
    QWidget* PartName = nullptr;
    QWidget* OutName = nullptr;
    QWidget* UserName = nullptr;
    QFrame* Panel4 = nullptr;
    QWidget* Options = nullptr;
    QComboBox* ComboBox9 = nullptr;
    QWidget* Func = nullptr;

private:
    void BuildControls() override;
    // A spin field of the options with its value label: the texts by value,
    // the last one for every value above.
    struct OptionSpin {
        TSpinEdit* field;
        QLabel* valueLabel;
        KeypadOption option;
        std::span<const char* const> texts;
    };
    struct OptionBox {
        QCheckBox* box;
        KeypadOption option;
    };
    // One item's two labels of the names grid.
    struct GridItem {
        ClickLabel* number;
        ClickLabel* name;
    };

    int Keypad() const;
    bool ConfirmWrite();

    void BuildOptions();
    void OptionSpinChange(const OptionSpin& spin);
    void OptionBoxClick(const OptionBox& box);
    void ComboBox9Change();

    void BuildFunctions();
    void BankButtonClick(void (*operation)(int selected, int k), int k);

    void BuildNamesGrid();
    std::optional<NameGroup> ActiveNameGroup() const;
    void ClearKeypadNameLabels();
    void ShowGridItem(int item, int column, int row, NameGroup group, int keypad);
    void EditKeypadName(int item);

    LocalLinkState& link_;
    std::array<OptionSpin, 5> spins_{}; // SpinEdit38, 39, 40, 41, 42
    std::array<OptionBox, 3> boxes_{};  // CheckBox37, 38, 39
    std::array<GridItem, 24> grid_{};
};
