#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class TLabelEffect;

// The About box of the Help menu: product, version, rights, date and the
// maker's web address, which opens when clicked.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent);

    QFrame* Panel1;
    QLabel* Image1;
    QFrame* Bevel1;
    TLabelEffect* LabelEffect1; // the web address
    TLabelEffect* LabelEffect2; // the product
    TLabelEffect* LabelEffect3; // the version
    TLabelEffect* LabelEffect4; // the rights
    TLabelEffect* LabelEffect5; // the date
    QPushButton* OKButton;

private:
    void FormCreate();
    void LabelEffect1Click();
};
