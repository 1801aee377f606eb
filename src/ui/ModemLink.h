#pragma once

#include "link/ModemEngine.h"

#include <QElapsedTimer>
#include <QObject>

class PhonePage;
class TForm1;
class TFormDownload;

// The main window's side of the modem link: the engine, and what it shows,
// asks and sends through the window: the second panel of the status bar, the
// modem sub-page's three buttons, the wait window, the message boxes, the
// beep and ModemPort.
class TModemLink : public QObject, private ModemLinkWindow {
    Q_OBJECT
public:
    explicit TModemLink(TForm1& form);

    ModemEngine Engine{*this};
    // the wait window while a process runs
    TFormDownload* FormDownload = nullptr;

private:
    void ShowModemStatus(const std::string& text) override;
    void SendModem(const std::uint8_t* data, int count) override;
    void StartTimer(ModemTimerId timer) override;
    void StopTimer(ModemTimerId timer) override;
    void RefreshPages() override;
    void EnableModemButtons(bool enabled) override;
    bool LineModemShown() const override;
    bool Confirm(const char* text, const char* title) override;
    void ShowWaitWindow() override;
    void CloseWaitWindow() override;
    void ShowFailure(const char* text, const char* title) override;
    void ReportError(const std::string& message) override;
    void Beep() override;
    LocalTime Now() const override;
    std::uint32_t TickCount() const override;
    int Random(int range) override;

    PhonePage& Phone() const;

    TForm1& form_;
    QElapsedTimer sinceStart_;
};
