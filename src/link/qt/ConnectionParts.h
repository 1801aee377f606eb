#pragma once

#include <array>
#include <functional>

class QDialog;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QRadioButton;
class QWidget;

// The pieces that both connection dialogs share.

// The port buttons that both connection dialogs share: GroupBox1 holding
// PortDisable ("none") and Port1..Port8 for COM1..COM8.
struct PortChoice {
    explicit PortChoice(QWidget* dialog);

    // Checks the button of the port in use (PortDisable when there is none)
    // and greys out every other port that cannot be opened now, among them the
    // one that the other link holds.
    void ShowCurrent(int portNumber);
    // The checked port, 1..8, or 0 for none.
    int Chosen() const;

    QGroupBox* GroupBox1;
    QRadioButton* PortDisable;
    std::array<QRadioButton*, 8> Ports;
};

// OK and btCancel ("Zrušiť"), Cancel the default button. The dialog closes
// on OK also when its handler met an error, as the choice was made.
struct DialogButtons {
    DialogButtons(QDialog* dialog, const std::function<void()>& okClick);

    QPushButton* OK;
    QPushButton* btCancel;
    QHBoxLayout* Row;
};
