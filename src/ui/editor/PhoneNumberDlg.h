#pragma once

#include <QDialog>
#include <QString>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

// What the phone-line page hands the number dialog: the number's first byte
// as a 1-based image index, its NumberKind and the dialog's caption.
struct PhoneEdit {
    int PhoneEditIndex;
    int PhoneEditKind;
    QString PhoneEditCaption;
};

// Edits a number or code of 16 signs in place in the image, one nibble per
// box: every change is in the image at once, so there is no OK, no copy and
// no undo, and closing the dialog in any way leaves the same image.
class TPhoneNumberDlg : public QDialog {
    Q_OBJECT
public:
    TPhoneNumberDlg(QWidget* parent, const PhoneEdit& edit);

    std::array<QLabel*, 5> Label;  // Label1..Label5: what the special signs mean
    std::array<QComboBox*, 16> N;  // N1..N16: sign 0..15
    QPushButton* CancelBtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void NChange(int k);

    PhoneEdit edit_;
};
