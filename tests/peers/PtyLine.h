#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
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
    // Reads from the master end until count bytes have come or the time is
    // up; returns what came.
    std::vector<std::uint8_t> Read(std::size_t count, std::chrono::milliseconds timeout);

    // Hangs the line up: closes both ends held here, so the port object sees
    // the device go away.
    void HangUp();

    // The speed the port object set (0 when unknown), and whether it holds
    // the terminal in exclusive mode.
    std::uint32_t Speed() const;
    bool Exclusive() const;

private:
    int Master = -1;
    int SlaveHeld = -1;
    std::string Slave;
};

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
