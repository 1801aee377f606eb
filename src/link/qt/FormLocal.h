#pragma once

#include "link/qt/ConnectionParts.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QTimer;
class TComm32;

// The local link's connection settings: the COM port and the line speed of
// LocalPort. OK reopens the port with them, sets the engine's tick to suit
// the speed and stores the choice in the settings file; Cancel changes nothing.
class TFormLocal : public QDialog {
    Q_OBJECT
public:
    TFormLocal(TComm32& localPort, QTimer& timer1, QWidget* parent = nullptr);

    PortChoice Ports;
    QGroupBox* ComSpeed;
    DialogButtons Buttons;

private:
    void FormCreate();
    void OKClick();
    int SpeedItem() const;

    TComm32& localPort_;
    QTimer& timer1_;
    QButtonGroup* speedItems_;
};
