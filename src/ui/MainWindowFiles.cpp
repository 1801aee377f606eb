#include "ui/MainWindow.h"

#include "config/qt/Admin.h"
#include "config/qt/FileCommands.h"
#include "config/qt/Login.h"
#include "ui/ObjectTab.h"

#include <QAction>

// The File menu's load and save, and the User menu: log-in and user
// administration. The work is done in config/qt; these handlers hand it the
// window's premises texts, its page refresh, its caption and its data folder.

namespace {

FileCommandTarget FileTarget(TForm1* form)
{
    return {form, form->TabSheet14->Texts(), [form] { form->ExtPageControl1Change(); }};
}

} // namespace

void TForm1::ConnectFileCommands()
{
    connect(Loa1, &QAction::triggered, this, &TForm1::Loa1Click);
    connect(Save2, &QAction::triggered, this, &TForm1::Save2Click);
    connect(Registration, &QAction::triggered, this, &TForm1::RegistrationClick);
    connect(UserCfg, &QAction::triggered, this, &TForm1::UserCfgClick);
}

void TForm1::Loa1Click() { LoadConfigurationFile(FileTarget(this)); }

void TForm1::Save2Click() { SaveConfigurationFile(FileTarget(this)); }

void TForm1::RegistrationClick() { RunLogin(this, TitlePrefix, Settings.DataDir); }

void TForm1::UserCfgClick() { RunUserAdministration(this, Settings.DataDir); }
