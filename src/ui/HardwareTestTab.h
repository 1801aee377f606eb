#pragma once

#include <QWidget>

class QPlainTextEdit;

// The top tab " Test Ústredne ": the panel's hardware test and the log of the
// local link's requests and replies.
class HardwareTestTab : public QWidget {
    Q_OBJECT
public:
    explicit HardwareTestTab(QWidget* parent);

    QPlainTextEdit* Memo2;
};
