#pragma once

#include "config/StartupSettings.h"
#include "link/LinkState.h"
#include "link/LocalEngine.h"
#include "link/qt/Comm32.h"
#include "link/qt/PortWatch.h"

#include <QMainWindow>

class ConfigEditor;
class HardwareTestTab;
class LcdKeypadTab;
class ObjectTab;
class QAction;
class QMenu;
class QTimer;
class StatusTab;
class TExtPageControl;
class TModemLink;
class TStatusBar;

// The main window. Its creation sets up everything that lives for the whole
// run; its handlers are split over several files by what they serve:
// MainWindow.cpp (start, menu, life cycle), Modes.cpp (the two working modes
// and the top tab switch), MainWindowLink.cpp (the local link and the
// connection settings), MainWindowModem.cpp (the modem link),
// MainWindowFiles.cpp (configuration files, log-in and user administration).
class TForm1 : public QMainWindow, private LocalLinkWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The top tab switch, and the page refresh that everybody calls to redraw
    // the pages from memory: it has the effect of switching to the active tab
    // again, which also puts the local link engine back to that tab's start state.
    void ExtPageControl1Change();
    void Connection1Click();
    void Test1Click();
    void Exit2Click();
    void Manul1Click();
    void About1Click();
    void Loa1Click();
    void Save2Click();
    void RegistrationClick();
    void UserCfgClick();

    // The local link: its engine ticks on Timer1 and takes LocalPort's deliveries.
    void Timer1Timer();
    void Comm321ReceiveData(const std::uint8_t* data, std::uint16_t count, const LineReads& reads);
    void ComboBox1Change();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void LocalCfgClick();
    void ModemCfgClick();

    // The modem link's starters on the telephone line page's modem sub-page
    // (MainWindowModem.cpp); its engine ticks on ModemTimer and TimeOut.
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn15Click();
    TModemLink* ModemLink;

    // The local link engine's shared state.
    LocalLinkState Link;
    LocalEngine Engine{Link, *this};
    TComm32 LocalPort;
    TComm32 ModemPort;
    // each reopens its port by itself after a line fault
    TPortWatch LocalWatch{LocalPort};
    TPortWatch ModemWatch{ModemPort};

    StartupSettings Settings;  // what the start read from the settings file
    QString TitlePrefix;

    TExtPageControl* ExtPageControl1;
    HardwareTestTab* TabSheet1;
    ConfigEditor* TabSheet4;
    LcdKeypadTab* TabSheet5;
    ObjectTab* TabSheet14;
    StatusTab* TabSheet15;
    TStatusBar* StatusBar1;

    QTimer* Timer1;     // local link engine
    QTimer* ModemTimer; // modem engine
    QTimer* TimeOut;    // modem time-out counts

    QAction* Loa1;
    QAction* Save2;
    QAction* Exit2;
    QAction* Connection1;
    QAction* Test1;
    QAction* LocalCfg;
    QAction* ModemCfg;
    QAction* Registration;
    QAction* UserCfg;
    QAction* Manul1;
    QAction* About1;
    QMenu* N4;

protected:
    bool event(QEvent* event) override;

private:
    void FormCreate();
    void SelectMode(bool test);
    void FormActivate();
    void FormDestroy();
    void BuildMenu();
    void ConnectFileCommands();
    void BuildPages();
    // Opens a serial port at start, as soon as the settings name it.
    bool OpenPortAtStart(TComm32& port, int number);
    void CreatePorts();
    void ConnectLink();
    void ConnectModem();
    void SelectLinkItem(int item);

    // what the engine shows and sends (MainWindowLink.cpp)
    void ShowLinkStatus(const std::string& text) override;
    void RefreshPages() override;
    void ResetLinkSelector() override;
    void ResetKeypadSelector() override;
    int LogLineCount() const override;
    void ClearLog() override;
    void AddLogLine(const std::string& line) override;
    std::uint64_t SendLocal(const std::uint8_t* data, int count) override;
    LocalTime Now() const override;
    void PaintStatus(const StatusPaint& paint) override;
    bool TestBoxChecked(std::size_t test) const override;
    void ShowTestResult(std::size_t test, const std::string& text) override;
    void EndTestRun() override;
    void Beep() override;

    // The log-in waits for the window to be active and on screen.
    void LoginWhenUp();
    bool activated_ = false;
    bool painted_ = false;
};
