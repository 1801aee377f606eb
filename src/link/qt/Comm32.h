#pragma once

#include "link/LineClock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

// A serial port failure that the owner must show: the device cannot be opened,
// is no serial device, or the port is already open. The texts are the same in
// both editions.
class ECommsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TNotifyWindow;
struct TCommLine;

// One COM port. The owner sets the five settings, then OpenPort starts a
// reader thread and a writer thread on the device. Every chunk the reader
// collects (it ends when no character has come for 50 ms after its last one,
// or at 10000 bytes) is handed to OnReceiveData on the thread that created
// the object, in the order it was read; SendBytes queues numbered blocks that
// the writer puts on the line in the order of the calls, and the writer
// reports each block to OnWritten as it begins to write it. Only queued
// events cross between the threads, each carrying what its receiver needs.
//
// Create, open, close and destroy the object on the GUI thread, which must run
// a Qt event loop (a QCoreApplication is enough): deliveries, the writer's
// reports and the start-up reports of the threads arrive as queued events.
// Whatever a worker of an earlier opening still reports is dropped.
class TComm32 {
public:
    TComm32();
    ~TComm32(); // closes the port when the owner has not
    TComm32(const TComm32&) = delete;
    TComm32& operator=(const TComm32&) = delete;

    // Settings; a change takes effect at the next OpenPort.
    std::int32_t PortNumber = 1; // COMn, 1..8; its device is platform::ComDevicePath(n)
    std::uint32_t BaudRate = 9600;
    std::uint8_t Parity = 0;   // 0 none, 1 odd, 2 even
    std::uint8_t StopBits = 0; // 0 one, 2 two
    std::uint8_t ByteSize = 8; // data bits, 5..8

    // Called on the GUI thread once per received chunk, with the reads that
    // took its bytes off the line: where each read's bytes begin in the chunk
    // and when it ran (the first begins at 0). The bytes are followed by one
    // zero byte that Count does not include; the buffer and the reads are
    // freed when the handler returns, so a handler copies what it keeps.
    std::function<void(const std::uint8_t* Data, std::uint16_t Count, const LineReads& Reads)> OnReceiveData;
    // Called on the GUI thread for every block the writer takes from its
    // queue, an empty one too, with the block's number (see LastQueued) and
    // the moment the writer took it, just before its first byte went to the
    // line: whatever the line carried from then on came after the block went
    // out. The writer posts the report before it writes, and Qt hands the
    // events posted to one receiver over in order, so the report reaches the
    // GUI thread before the delivery of anything the line carried after the
    // block's write began.
    std::function<void(std::uint64_t Block, LineTime At)> OnWritten;
    // Called on the GUI thread when the reader or the writer of the current
    // opening meets a failure it cannot go on from (the line hung up, the
    // device vanished); that worker has ended, so nothing more is received, or
    // SendBytes fails, until the port is closed and opened again.
    std::function<void(TComm32& Sender)> OnLinkError;

    // Opens the device of PortNumber for this program alone, applies the four
    // line settings on top of what the device holds (raw, so every byte passes
    // as it is), starts both threads and waits, running the GUI thread's
    // events meanwhile, until both report that they run or one reports a
    // fault. Raises ECommsError "Already have a comm file open", "Error opening
    // com port" (absent, held by another port object, no rights, no serial
    // line, or one that cannot take BaudRate) or "File handle is not a comm
    // handle. " (not a character device), "Unable to create Read thread" or
    // "Unable to create Write thread" (the port is then closed again). Returns
    // false only when the close signal cannot be made; the port is then closed.
    bool OpenPort();

    // Opens again the device that the port last opened, by the same path (the
    // same link of the device map, or the same device), as OpenPort does.
    // PortNumber is not resolved anew: when that link or device is missing or
    // leads nowhere, the opening fails with "Error opening com port" instead
    // of taking whatever device the number would lead to now.
    bool ReopenPort();

    // Stops the reader, then the writer, drops what is still queued or unread,
    // and closes the device. Nothing happens when the port is closed.
    void ClosePort();

    // Queues a copy of Count bytes for the writer and returns before anything
    // is written; Count 0 queues an empty block. False, with nothing queued,
    // when the port is closed or its writer has ended.
    bool SendBytes(const void* Data, std::uint16_t Count);
    // The number of the block that the last successful SendBytes queued; 0
    // before any. Blocks are numbered 1, 2, 3, ... over the object's whole
    // life, across closing and opening again, so a number names one block.
    std::uint64_t LastQueued() const { return Queued; }

    bool IsOpen() const { return Line != nullptr; }
    // The device that the port last opened; empty before its first opening.
    const std::string& DevicePath() const { return Device; }
    // Whether the reader and the writer of the current opening have reported
    // that they run.
    bool ReadStarted() const { return ReadStartedFlag; }
    bool WriteStarted() const { return WriteStartedFlag; }

private:
    friend class TNotifyWindow;
    bool Open(const std::string& device);
    void HandleData(int opening, const std::uint8_t* data, std::uint16_t count, const LineReads& reads);
    void HandleWritten(int opening, std::uint64_t block, LineTime at);
    void HandleFault(int opening);
    void HandleReady(int opening, bool writer);
    void StartThreads();
    void StopThreads();

    std::unique_ptr<TNotifyWindow> NotifyWindow;
    std::shared_ptr<TCommLine> Line; // the device and threads of the current opening
    std::string Device;
    int Opening = 0;                 // counts openings, so a report of an earlier one is ignored
    std::uint64_t Queued = 0;        // the number of the last block queued
    bool ReadStartedFlag = false;
    bool WriteStartedFlag = false;
    bool StopWaiting = false;        // a fault report ends OpenPort's wait; reset by each OpenPort
};
