#pragma once

#include <QDialog>

class QPushButton;
class TAnimated;

// The wait window of a modem process: a book whose pages turn while the
// engine works, and "&STOP", which ends the process. The starter shows it
// modally; the engine closes it when the process is over.
class TFormDownload : public QDialog {
    Q_OBJECT
public:
    explicit TFormDownload(QWidget* parent = nullptr);

    TAnimated* Animated1;
    QPushButton* BitBtn1;
};
