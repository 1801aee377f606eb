#pragma once

#include "config/Cipher.h"
#include "link/LocalTime.h"
#include "link/ModemScripts.h"
#include "link/ModemTransport.h"

#include <cstdint>
#include <initializer_list>
#include <string>

// The two timers of the modem link: ModemTimer (200 ms) steps the engine,
// TimeOut (100 ms) counts the transport's time-outs.
enum class ModemTimerId { ModemTimer, TimeOut };

// What the modem engine needs of the main window.
class ModemLinkWindow {
public:
    virtual ~ModemLinkWindow() = default;
    // panel 1 of StatusBar1
    virtual void ShowModemStatus(const std::string& text) = 0;
    // SendBytes of ModemPort; with no open port the bytes go nowhere
    virtual void SendModem(const std::uint8_t* data, int count) = 0;
    // Starts a timer, or restarts its period when it runs; stops one.
    virtual void StartTimer(ModemTimerId timer) = 0;
    virtual void StopTimer(ModemTimerId timer) = 0;
    // ExtPageControl1Change, after a read
    virtual void RefreshPages() = 0;
    // TForm1.BitBtn1, TForm1.BitBtn2 and BitBtn15
    virtual void EnableModemButtons(bool enabled) = 0;
    // whether the telephone line page shows its Modem sub-page
    virtual bool LineModemShown() const = 0;
    // an OK / Cancel question with Cancel the default; true for OK
    virtual bool Confirm(const char* text, const char* title) = 0;
    // TFormDownload, shown modally: returns when it has closed, by "&STOP",
    // Esc, its close box or CloseWaitWindow; the timers tick meanwhile
    virtual void ShowWaitWindow() = 0;
    // closes the wait window when it is open
    virtual void CloseWaitWindow() = 0;
    // a message box with an error icon
    virtual void ShowFailure(const char* text, const char* title) = 0;
    // the program's report of an error, titled with the application's title
    virtual void ReportError(const std::string& message) = 0;
    virtual void Beep() = 0;
    virtual LocalTime Now() const = 0;
    // milliseconds since an arbitrary start, for the request tags
    virtual std::uint32_t TickCount() const = 0;
    // a number in 0..range-1 from the program's pseudo-random generator, for
    // the request tags
    virtual int Random(int range) = 0;
};

// The processes the three starters ask for, by the state a passed access
// test continues in.
enum class ModemProcessKind { Read = 40, Write = 50, Clock = 80 };

// The modem engine's shared state.
struct ModemLinkState {
    int ModemState = 1000;   // 1000: idle
    int ModemProcess = 1000; // where a passed access test goes on: 40, 50, 70 (store), 80
    bool ModemFailed = false;// on from a starter until the process has succeeded
    int ModemStep = 0;       // script position; hang-up attempts; bad replies in a row
    ModemBytes ModemCommand; // command text or request packet from its length byte on
    int ModemStepTimeout = 0;
    std::uint8_t ModemSendFlags = 0;
    std::uint16_t ModemTag = 0;
    bool ModemTagInCall = false; // ModemTag is that of a request of the call in progress
    int ModemPreviousTag = -1; // of the call's request before this one; -1: none
    bool ModemLatePassed = false; // a late reply was let pass since the request went out
    std::uint16_t ModemBlockAddr = 0;
    std::uint8_t ModemPacketCmd = 0;
    ModemBytes ModemLastPacket; // the last complete answer
    ModemBytes ModemChallenge;  // the last access-test request, plain
    LocalTime ModemNow{};
};

// The modem engine: a PC modem on ModemPort is initialised and dials the
// panel, which sends its hello; after an access test the engine reads image
// addresses 0..2047, writes 0..1279 and has the panel store them, or sets the
// panel's clock, in 64-byte packets; then it ends the connection, escapes to
// command mode and hangs up. One step per tick of ModemTimer; the wait window
// is up while a process runs.
//
// The timers rest while they have nothing to do: ModemTimer once the engine
// is idle and has shown so, TimeOut once its tick would change nothing. Every
// tick that can change what is shown or sent comes as if they always ran.
class ModemEngine : private ModemLine {
public:
    explicit ModemEngine(ModemLinkWindow& window);

    // The start of the program: idle, with the timers running until they may rest.
    void Start();

    void ModemTimerTimer();
    void TimeOutTimer();
    // ModemPort's delivery of one received chunk.
    void Modem321ReceiveData(const std::uint8_t* data, std::uint16_t count);

    // The starters of the three buttons: the questions, the process under the
    // wait window, the hang-up, the failure message and the beep.
    void RunProcess(ModemProcessKind process);

    bool TimerRunning(ModemTimerId timer) const;

    ModemLinkState Link;
    ModemTransport Transport{*this};
    ModemScripts Scripts;
    CipherKey ModemCipherKey{};

private:
    void SendModem(const std::uint8_t* data, int count) override;
    void RestartTimeOut() override;
    void Rest();
    void SetTimer(ModemTimerId timer, bool& running, bool needed);

    bool Ask(ModemProcessKind process);
    void OpenWaitWindow();
    void Step();
    void Status(const std::string& text);

    // scripts
    void NextScriptPosition();
    void FinishScript();
    void AwaitScriptAnswer();
    void TakeEntry(const ModemScriptEntry& entry);
    void SendScriptCommand(std::uint8_t flags);
    void HangUpAfterFailedScript();
    void EscapeStep();
    void HangUpStep();
    void FinalHangUp();

    // packets
    void AwaitHello();
    void NewTag();
    void Request(std::uint8_t command, std::initializer_list<std::uint8_t> head,
                 const std::uint8_t* payload = nullptr);
    void SendPacket();
    void AwaitReply(int process, int compareState, std::size_t lastByte);
    bool Answers(std::size_t lastByte) const;
    bool LateReply() const;
    void BadReply(int process);
    void LoadAccessKey();
    void LoadSessionKey();

    // processes
    void SendEnd();
    void SendAccessTest();
    void AcceptAccessTest();
    void SendRead();
    void AcceptRead();
    void SendWrite();
    void AcceptWrite();
    void SendStore();
    void AcceptStore();
    void SendClock(std::uint8_t command, int nextState);

    ModemLinkWindow& window_;
    bool modemTimerRunning_ = false;
    bool timeOutRunning_ = false;
    bool idleShown_ = false; // a tick in the idle state has run since the engine went idle
};
