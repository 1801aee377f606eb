#include "config/qt/UserPsw.h"

#include "config/Users.h"
#include "platform/qt/AnsiString.h"
#include "platform/qt/FormPosition.h"
#include "platform/qt/PasswordChar.h"
#include "platform/qt/Utf8Text.h"
#include "text/ConfigTexts.h"

#include <QLineEdit>
#include <QPushButton>

// A title and no border icon, not even a close box: X11 window managers are
// told the window may only be moved (its size is fixed). Escape or a close by
// the window manager still delivers the entry, as OK does (done()).
TUserPsw::TUserPsw(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("TUserPsw");
    setWindowTitle(Q(txt::configTexts().UserPswCaption));
    setFixedSize(200, 90);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    SetPasswordChar(Edit1);
    Edit1->setMaxLength(ur::FieldSize);
    Edit1->setGeometry(20, 14, 160, 22);

    BitBtn1 = new QPushButton(Q(txt::configTexts().UserPswBitBtn1), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn1->setGeometry(60, 52, 80, 26);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    FormCreate();
}

void TUserPsw::FormCreate()
{
    LoginState.password = {};
    Edit1->clear();
}

void TUserPsw::CopyEntry() { LoginState.password = MakeField(platform::ToAnsi(Edit1->text())); }

void TUserPsw::done(int result)
{
    CopyEntry();
    QDialog::done(result);
}

void TUserPsw::showEvent(QShowEvent* event)
{
    CenterOnScreen(this);
    QDialog::showEvent(event);
}
