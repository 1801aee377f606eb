#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace peers {

// A pseudo-terminal standing in for a serial cable: a device sits on the
// master end, and the program's port object opens the slave end by its path.
// The line starts raw, so nothing echoes or translates bytes before a port
// object has set it up. The slave end is also held open here, so the master
// never sees a hang-up when a port object closes and reopens the device.
//
// Unlike a real line a pty does not pace bytes and forces 8 data bits without
// parity: a device must pace its own replies.
class PtyLine {
public:
    PtyLine();
    ~PtyLine();
    PtyLine(const PtyLine&) = delete;
    PtyLine& operator=(const PtyLine&) = delete;

    const std::string& SlavePath() const { return Slave; }
    int MasterFd() const { return Master; }
    bool IsOpen() const { return Master >= 0; }

    // Writes all bytes to the master end; false when the line is closed.
    bool Write(const std::vector<std::uint8_t>& bytes);

    // Every write to the master end so far, with when it began and when it
    // returned: its bytes went onto the line in between. What a device put on
    // the line and when is known exactly here, whatever the load; when the
    // reader at the other end got it is not.
    struct Written {
        std::vector<std::uint8_t> bytes;
        std::chrono::steady_clock::time_point began, returned;
    };
    std::vector<Written> Writes() const;
    // Reads from the master end until count bytes have come or the time is
    // up; returns what came.
    std::vector<std::uint8_t> Read(std::size_t count, std::chrono::milliseconds timeout);

    // What a device on the line hears next: waits until bytes come (they are
    // put into `bytes`), stopFd is signalled or the line closes (Stop), or
    // timeoutMs pass without a byte (Quiet; -1 waits without limit).
    enum class Heard { Bytes, Quiet, Stop };
    Heard Listen(int stopFd, int timeoutMs, std::vector<std::uint8_t>& bytes);

    // Hangs the line up: closes both ends held here, so the port object sees
    // the device go away.
    void HangUp();

    // The speed the port object set, as the terminal reports it (0 when
    // unknown), and whether the port object holds it in exclusive mode.
    std::uint32_t Speed() const;
    bool Exclusive() const;

private:
    int Master = -1;
    int SlaveHeld = -1;
    std::string Slave;
    mutable std::mutex LogMutex; // the device writes while a test reads the log
    std::vector<Written> Log;
};

// Sleeps until `when`; false when stopFd becomes readable first (the device
// is being stopped).
bool PauseUntil(std::chrono::steady_clock::time_point when, int stopFd);

// Writes bytes to the line at the pace of byteTime per byte, each in its own
// time slot, so that the gaps stay far below the 50 ms that would end a chunk;
// all at once when byteTime is zero. False when the line is closed or stopFd
// is signalled.
bool WritePaced(PtyLine& line, const std::vector<std::uint8_t>& bytes, std::chrono::nanoseconds byteTime,
                int stopFd);

// The time one byte takes at bitsPerSecond (start bit, 8 data bits, stop
// bit); zero for 0 or less.
std::chrono::nanoseconds ByteTimeAt(int bitsPerSecond);

// Makes COMn of the device map lead to target: the symbolic link
// <Windows directory>/dosdevices/comN. A link that leads nowhere (left by an
// earlier run) is replaced; false, with nothing changed, when comN is taken.
bool LinkComPort(int port, const std::string& target);
// Removes comN of the device map when it still leads to target.
void UnlinkComPort(int port, const std::string& target);

// Waits until condition holds or the time is up; pump runs between looks (a
// test on the GUI thread passes one that runs the Qt events, so deliveries and
// timers go on while it waits).
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               const std::function<void()>& pump = {});

} // namespace peers
