#pragma once

#include "link/qt/ConnectionParts.h"

#include <QDialog>

class QComboBox;
class QLabel;
class TComm32;

// The modem link's connection settings: the COM port of the PC modem and the
// rate between PC and modem. OK reopens ModemPort with them and stores the
// choice in the settings file; Cancel changes nothing.
class TFormModem : public QDialog {
    Q_OBJECT
public:
    TFormModem(TComm32& modemPort, QWidget* parent = nullptr);

    PortChoice Ports;
    QLabel* Label1;
    QLabel* Label2;
    QComboBox* ComboBox1;
    DialogButtons Buttons;

private:
    void FormCreate();
    void OKClick();
    int RateItem() const;

    TComm32& modemPort_;
    int openedItem_ = 12;
};
