#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class TExtPageControl;
class TSpinEdit;

// The top tab " LCD Klávesnica ": the memory images of up to four LCD keypads,
// the keypad process selector and the keypad selector.
class LcdKeypadTab : public QWidget {
    Q_OBJECT
public:
    explicit LcdKeypadTab(QWidget* parent);

    // Fills the active keypad page from its name bank.
    void ExtPageControl6Change();

    QLabel* Label106;
    QComboBox* ComboBox8;
    TSpinEdit* SpinEdit37;
    TExtPageControl* ExtPageControl6;
    QWidget* Names;
    TExtPageControl* ExtPageControl7;
    QWidget* ZoneName;
    QWidget* PartName;
    QWidget* OutName;
    QWidget* UserName;
    QWidget* Options;
    QWidget* Func;
};
