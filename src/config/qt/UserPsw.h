#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The password question of the log-in: one entry of at most 16 characters,
// shown as '*'. However the dialog is closed, the entry goes into LoginState.
class TUserPsw : public QDialog {
    Q_OBJECT
public:
    explicit TUserPsw(QWidget* parent);

    QLineEdit* Edit1;
    QPushButton* BitBtn1;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void CopyEntry();
};
