/*
 * Builds the main window: a menu bar, a tab control with five pages, a status bar and three
 * timers, then wires the link, modem and file commands. FormCreate then reads the settings file,
 * opens the COM ports, sets the baud rates, shows the zone page of the configuration editor and
 * starts Timer1. The login runs only after the window has been both activated and painted once.
 * The Link state and the two ports are members handed to the pages and the startup code, and the
 * destructor closes both ports.
 */
#include "ui/MainWindow.h"

#include "config/AccessSettings.h"
#include "config/CfgImage.h"
#include "config/SettingsFile.h"
#include "config/qt/Login.h"
#include "platform/ComPorts.h"
#include "platform/qt/ErrorReport.h"
#include "platform/qt/ExtPageControl.h"
#include "platform/qt/FormPosition.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/Shell.h"
#include "platform/qt/SpinEdit.h"
#include "platform/qt/StatusBar.h"
#include "platform/qt/Widgets.h"
#include "text/Edition.h"
#include "text/MainTexts.h"
#include "ui/AboutBox.h"
#include "ui/HardwareTestTab.h"
#include "ui/ObjectTab.h"
#include "ui/StatusTab.h"
#include "ui/editor/ConfigEditor.h"
#include "ui/lcd/LcdKeypadTab.h"

#include <QDir>
#include <QEvent>
#include <QMenuBar>
#include <QTimer>

namespace {

// PreciseTimer asks Qt to keep millisecond accuracy, where the default coarse timers may drift by
// up to 5%.
QTimer* NewTimer(QObject* parent, const char* name, int interval)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(name);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(interval);
    return timer;
}

// With the default empty key sequence the action gets no shortcut.
QAction* NewAction(QMenu* menu, const QString& name, const char* caption,
                   const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(Q(caption));
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName("Form1");
    // The flag list leaves out the maximize button, which matches the fixed size set in
    // FormCreate.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    setFont(font);

    Timer1 = NewTimer(this, "Timer1", 200);
    ModemTimer = NewTimer(this, "ModemTimer", 200);
    TimeOut = NewTimer(this, "TimeOut", 100);

    // The menu and pages are built before the Connect calls and FormCreate, because FormCreate
    // uses ExtPageControl1, TabSheet4 and N4, which are made here, and Timer1, made above.
    BuildMenu();
    BuildPages();
    StatusBar1 = new TStatusBar(this, "StatusBar1", {315, 50});
    setStatusBar(StatusBar1);
    ConnectLink();
    ConnectModem();
    ConnectFileCommands();
    FormCreate();

    CenterOnScreen(this);
}

// Both ports are closed when the window is destroyed.
TForm1::~TForm1() { FormDestroy(); }

void TForm1::BuildMenu()
{
    const auto& t = txt::mainTexts();
    QMenuBar* bar = menuBar();
    bar->setObjectName("MainMenu1");

    QMenu* file = bar->addMenu(Q(t.FileMenu));
    Loa1 = NewAction(file, "Loa1", t.Loa1, Qt::Key_F2);
    Save2 = NewAction(file, "Save2", t.Save2, Qt::Key_F3);
    file->addSeparator();
    Exit2 = NewAction(file, "Exit2", t.Exit2);
    connect(Exit2, &QAction::triggered, this, &TForm1::Exit2Click);

    QMenu* mode = bar->addMenu(Q(t.ModeMenu));
    Connection1 = NewAction(mode, "Connection1", t.Connection1);
    mode->addSeparator();
    Test1 = NewAction(mode, "Test1", t.Test1);
    connect(Connection1, &QAction::triggered, this, &TForm1::Connection1Click);
    connect(Test1, &QAction::triggered, this, &TForm1::Test1Click);

    QMenu* options = bar->addMenu(Q(t.OptionsMenu));
    LocalCfg = NewAction(options, "LocalCfg", t.LocalCfg, Qt::Key_F5);
    ModemCfg = NewAction(options, "ModemCfg", t.ModemCfg, Qt::Key_F6);

    QMenu* user = bar->addMenu(Q(t.UserMenu));
    Registration = NewAction(user, "Registration", t.Registration, Qt::Key_F1);
    user->addSeparator();
    UserCfg = NewAction(user, "UserCfg", t.UserCfg, Qt::CTRL | Qt::Key_F1);

    QMenu* help = bar->addMenu(Q(t.HelpMenu));
    // The manual item takes its object name from the edition rather than from a fixed name.
    Manul1 = NewAction(help, txt::edition().manualItem, t.Manul1);
    help->addSeparator();
    About1 = NewAction(help, "About1", t.About1);
    connect(Manul1, &QAction::triggered, this, &TForm1::Manul1Click);
    connect(About1, &QAction::triggered, this, &TForm1::About1Click);

    // This menu is blanked and hidden again in FormCreate.
    N4 = bar->addMenu(Q(t.N4));
    N4->setObjectName("N4");
    N4->menuAction()->setObjectName("N4");
}

void TForm1::BuildPages()
{
    const auto& t = txt::mainTexts();
    auto* client = new QWidget(this);
    setCentralWidget(client);
    ExtPageControl1 = new TExtPageControl(client, "ExtPageControl1");
    ExtPageControl1->setGeometry(14, 6, 610, 401);

    // TabSheet1 and TabSheet5 share the same Link state object with this window.
    TabSheet1 = new HardwareTestTab(nullptr, Link);
    TabSheet4 = new ConfigEditor(nullptr, ExtPageControl1);
    TabSheet5 = new LcdKeypadTab(nullptr, Link);
    TabSheet14 = new ObjectTab(nullptr);
    TabSheet15 = new StatusTab(nullptr);
    // The order of the AddPage calls sets the order of the tabs.
    ExtPageControl1->AddPage(TabSheet1, Q(t.TabSheet1));
    ExtPageControl1->AddPage(TabSheet4, Q(t.TabSheet4));
    ExtPageControl1->AddPage(TabSheet5, Q(t.TabSheet5));
    ExtPageControl1->AddPage(TabSheet14, Q(t.TabSheet14));
    ExtPageControl1->AddPage(TabSheet15, Q(t.TabSheet15));
    connect(ExtPageControl1, &TExtPageControl::Change, this, &TForm1::ExtPageControl1Change);
}

void TForm1::FormCreate()
{
    // The settings file is opened once, and the same ini object feeds both the install code and
    // the startup settings.
    platform::IniFile ini = SettingsFile();
    LoadInitInstallCode(ini);

    setFixedSize(640, 480);
    CreatePorts();

    // The startup reader receives the current directory and three callbacks, and the lambdas open
    // the named port number on this window's LocalPort or ModemPort.
    Settings = ReadStartupSettings(
        ini, QDir::currentPath().toStdString(),
        StartupPorts{
            .Probe = platform::ProbeComPort,
            .OpenLocal = [this](int port) { return OpenPortAtStart(LocalPort, port); },
            .OpenModem = [this](int port) { return OpenPortAtStart(ModemPort, port); },
        });
    // the speeds stored take effect when a connection dialog reopens a port
    ModemPort.BaudRate = Settings.PcModem;
    LocalPort.BaudRate = Settings.VelorModem;

    Connection1Click();
    ExtPageControl1->SetActivePage(TabSheet4);
    // The link fields are set after the connection handler and the page switch, so these are the
    // values in force when Timer1 starts.
    Link.LinkMode = 3;
    Link.LinkState = 0;
    Link.LinkStep = 0;
    // Selects the zone page, points its spin edit at 1 and calls the change handler so the page is
    // filled.
    TabSheet4->ShowPage("Zone");
    TabSheet4->SpinEdit1->SetValue(1);
    TabSheet4->ExtPageControl2Change();

    Timer1->setInterval(200);
    Timer1->start();

    // The image is cleared after the first page was filled from the still empty
    // image; the pages show the defaults when they are filled again.
    StartupReset();

    // Empties and hides the N4 menu built in BuildMenu.
    N4->setTitle(QString());
    N4->menuAction()->setVisible(false);

    // The prefix is kept because FormActivate passes it to the login.
    TitlePrefix = Q(txt::mainTexts().TitlePrefix);
    setWindowTitle(TitlePrefix);
    TabSheet4->SetPhonePageShown(Settings.PhoneTab);

    // A settings write error is reported only once the window is fully set up.
    if (!Settings.WriteError.empty())
        ReportError(this, QString::fromStdString(Settings.WriteError));
}

// Each flag is set once and never cleared, so each event type reaches LoginWhenUp at most once.
bool TForm1::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        LoginWhenUp();
    } else if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        LoginWhenUp();
    }
    return QMainWindow::event(event);
}

// After the first activation has been handled and the window has painted its
// first frame, so that the log-in's dialogs open over a window that is up.
void TForm1::LoginWhenUp()
{
    // Only the second of the two events finds both flags set, so FormActivate is queued exactly
    // once. The zero-delay timer runs it from the event loop after the current event is done.
    if (activated_ && painted_)
        QTimer::singleShot(0, this, &TForm1::FormActivate);
}

// Runs the login with the saved title prefix and the data directory from the startup settings.
void TForm1::FormActivate() { RunLogin(this, TitlePrefix, Settings.DataDir); }

void TForm1::FormDestroy()
{
    // Both ports are closed, the local one first.
    LocalPort.ClosePort();
    ModemPort.ClosePort();
}

void TForm1::Exit2Click() { close(); }

void TForm1::Manul1Click()
{
    // When the shell cannot open the manual, a message box with the application title reports it.
    if (!platform::ShellOpen(QString::fromUtf8(txt::edition().manualPath)))
        platform::MessageBox(this, Q(txt::mainTexts().ManualError), Q(txt::mainTexts().ApplicationTitle));
}

void TForm1::About1Click()
{
    // The dialog lives on the stack and runs modally, so it is destroyed when exec returns.
    TAboutBox box(this);
    box.exec();
}
