#pragma once

#include "config/KeypadNames.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// The editor of one keypad name: 16 characters, cleared at once by
// "Vymazať", stored by "Uložiť && Koniec" (Enter), left as it was by
// "Zrušiť" (Escape) unless cleared before.
class TNameEditorDlg : public QDialog {
    Q_OBJECT
public:
    // The name of item `item` (from 0) of a group in keypad `keypad`'s bank.
    TNameEditorDlg(QWidget* parent, int keypad, NameGroup group, int item);

    void BitBtn1Click();
    void BitBtn2Click();

    QLineEdit* Edit1;
    QPushButton* BitBtn2; // save and close
    QPushButton* BitBtn1; // clear
    QPushButton* Cancel;

private:
    void FormCreate(NameGroup group, int item);

    int keypad_;
    int slot_;
};
