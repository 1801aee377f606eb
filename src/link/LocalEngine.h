#pragma once

#include "link/LinkFrame.h"
#include "link/LinkState.h"
#include "link/LocalTime.h"
#include "link/ReplyCheck.h"
#include "link/StatusView.h"
#include "text/LinkTexts.h"

#include <cstdint>
#include <span>
#include <string>

// What the local link engine needs of the main window.
class LocalLinkWindow {
public:
    virtual ~LocalLinkWindow() = default;
    // panel 0 of StatusBar1
    virtual void ShowLinkStatus(const std::string& text) = 0;
    // ExtPageControl1Change: redraws the pages and puts the engine back to the
    // start state of the active tab
    virtual void RefreshPages() = 0;
    // ComboBox1 back to its first item, without its change event
    virtual void ResetLinkSelector() = 0;
    // the keypad process selector ComboBox8 back to its first item, likewise
    virtual void ResetKeypadSelector() = 0;
    // the link log Memo2
    virtual int LogLineCount() const = 0;
    virtual void ClearLog() = 0;
    virtual void AddLogLine(const std::string& line) = 0;
    // SendBytes of LocalPort: the number the port gave the block, which its
    // report of putting it on the line will carry; 0 when the port took
    // nothing (no open port)
    virtual std::uint64_t SendLocal(const std::uint8_t* data, int count) = 0;
    virtual LocalTime Now() const = 0;

    // the status tab TabSheet15: what one poll's reply repaints
    virtual void PaintStatus(const StatusPaint& paint) = 0;
    // the hardware-test page: the check box and the result label of a test
    // (by its place in HardwareTestSteps), Button7 back to "Run TEST" once a
    // run is complete, and the beep that ends it (MB_ICONHAND)
    virtual bool TestBoxChecked(std::size_t test) const = 0;
    virtual void ShowTestResult(std::size_t test, const std::string& text) = 0;
    virtual void EndTestRun() = 0;
    virtual void Beep() = 0;
};

// The local link engine: one step of the current process per tick of Timer1,
// chosen by LinkMode and LinkState, at most one request per step. Replies
// arrive between ticks and are looked at on the next one.
class LocalEngine {
public:
    LocalEngine(LocalLinkState& state, LocalLinkWindow& window);

    void Timer1Timer();
    // LocalPort's delivery of one received chunk, with the moment each of the
    // reads that took it off the line ran.
    void Comm321ReceiveData(const std::uint8_t* data, std::uint16_t count, const LineReads& reads);
    // LocalPort's report that its writer is about to put block `block` on the
    // line. It comes before the delivery of anything the line carried after.
    void Comm321Written(std::uint64_t block, LineTime at);

    const LinkFrames& frames() const { return frames_; }
    const StatusView& statusView() const { return statusView_; }

private:
    struct Step {
        int state;
        void (*run)(LocalEngine&);
    };
    // A transfer under the two-tick retry rule.
    struct Transfer {
        int firstState;
        int secondState;
        std::uint8_t code;
        int lastRead; // last reply position the accept step reads
        std::string (*errorText)(const LocalLinkState& state);
        void (LocalEngine::*retry)(); // after the error text: the same request again, or a fallback
        void (LocalEngine::*accept)(int address);
    };

    static const Step* FindStep(int state);
    static const Step* FindIn(std::span<const Step> steps, int state);
    static const Step* FindPanelStep(int state);
    static const Step* FindKeypadStep(int state);
    static const Transfer ReadTransfer, BlockWriteTransfer, ByteWriteTransfer, GprsTransfer,
        JournalTransfer;
    static const Transfer KeypadBlockRead, KeypadByteRead, KeypadBlockWrite, KeypadByteWrite;

    // frames
    void Prepare(std::uint8_t code);
    void PutAccessCode(const std::uint8_t code[2]);
    void Send();
    void SendFrame();
    void Log(const std::string& line);
    bool Valid(std::uint8_t code, int lastRead = 0) const;
    bool Answered(std::uint8_t code, int lastRead = 0);
    bool Answered(const Transfer& t);

    // the retry rule
    void FirstTick(const Transfer& t);
    void SecondTick(const Transfer& t);
    void ShowProgress(const char* session, int done, int total);
    void Finish();

    void SendReadBlock(const std::uint8_t accessCode[2]);
    void SendWriteBlock();

    // connection check
    void IdentifyPanel();
    void CheckIdentity();
    void CheckPoll();

    // read configuration
    void StartRead();
    void SendRead();
    void AcceptRead(int address);

    // write configuration and the GPRS area
    void StartWrite();
    void SendBlock();
    void AcceptBlock(int address);
    void SendByte();
    void AcceptByte(int address);
    void StartGprsWrite();
    void SendGprsBlock();
    void AcceptGprsBlock(int address);
    void EndGprsWrite();
    const std::uint8_t* WriteCode(int address) const;

    // clock
    void SendClock();
    void CheckClock();

    // journal
    void StartJournal();
    void SendJournalRead();
    void AcceptJournal(int address);

    // the status view (StatusProcesses.cpp) and the hardware test
    // (HardwareTestProcesses.cpp)
    friend struct StatusProcess;
    friend struct HardwareTestProcess;
    static const Step* FindStatusStep(int state);
    void RunHardwareTest();

    // LCD keypad (KeypadProcesses.cpp): the identify cycle, the memory read
    // and write with their byte fallback
    void SendKeypadIdentify(int subCommand);
    bool ValidKeypadId(int lastRead) const;
    void AppendKeypadText(int from);
    void KeypadIdFailed();
    void IdentifyKeypad();
    void CheckKeypadFirstId();
    void CheckKeypadSecondId();
    void CheckKeypadThirdId();
    void CheckKeypadIdEnd();
    void PrepareKeypadRequest(std::uint8_t code);
    void ShowKeypadProgress(const char* session, int address);
    void StartKeypadRead();
    void SendKeypadBlockRead();
    void SendKeypadByteRead();
    void FallBackToByteReads();
    void AcceptKeypadBlock(int address);
    void AcceptKeypadByte(int address);
    void NextKeypadByte(void (LocalEngine::*sendBlock)(), void (LocalEngine::*sendByte)());
    void StartKeypadWrite();
    void SendKeypadBlockWrite();
    void SendKeypadByteWrite();
    void FallBackToByteWrites();
    void AcceptKeypadBlockWrite(int address);
    void AcceptKeypadByteWrite(int address);

    LocalLinkState& state_;
    LocalLinkWindow& window_;
    LinkFrames frames_;
    StatusView statusView_;

    std::string keypadIdText_; // KeypadIdText, assembled over the identify cycle
    ReplyCheck replies_; // which delivery answers which request
};
