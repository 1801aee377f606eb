#pragma once

#include <QDialog>

#include <cstdint>
#include <span>

class QLineEdit;
class QPushButton;

// The editor of one GPRS string of the image (APN name or password, user name
// or password): 16 characters, stored as keypad codes up to the first space.
// "Delete" empties the string in the image at once; saving stores the text and
// closes; cancelling closes and stores nothing itself.
class TEditorAPN : public QDialog {
    Q_OBJECT
public:
    // editField: the 1-based image index of the string (offset + 1).
    TEditorAPN(QWidget* parent, int editField);

    const int EditField;
    QLineEdit* Edit1;
    QPushButton* Cancel;
    QPushButton* BitBtn_Delete;
    QPushButton* BitBtn_Save;

private:
    void FormCreate();
    void BitBtn_DeleteClick();
    void BitBtn_SaveClick();

    std::span<std::uint8_t, 16> String() const;
};
