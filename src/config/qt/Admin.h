#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class TSpinEdit;

// The user administration: a logged-in user sets his own new password and
// hint; the administrator does so for himself or any user, chosen with
// SpinEdit1. Every change is made on top of the users file as it is on disk.
class TAdmin : public QDialog {
    Q_OBJECT
public:
    TAdmin(QWidget* parent, std::string usersFile);

    QLabel* Label4;
    TSpinEdit* SpinEdit1;
    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QLineEdit* Edit2;
    QLabel* Label5;
    QLineEdit* Edit3;
    QLabel* Label3;
    QLabel* Image1;
    QLabel* Image2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    void SpinEdit1Change();
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();

    std::string usersFile_;
};

// The User menu's configuration command: refused while nobody is logged in;
// the administrator gets the dialog again after every completed save, a user
// sees it once.
void RunUserAdministration(QWidget* mainWindow, const std::string& dataDir);
