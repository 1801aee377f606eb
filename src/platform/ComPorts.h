#pragma once

#include <string>

namespace platform {

// The device behind "COMn": <Windows directory>/dosdevices/comN when that link
// exists, else the PC's own serial port N-1, /dev/ttyS(N-1).
std::string ComDevicePath(int port);

// Names the PC's own serial ports by another stem than "/dev/ttyS", so that a
// test can put a device where COMn falls back to; an empty stem restores the
// PC's.
void SetSerialPortStem(const std::string& stem);

// Opens a serial device for reading and writing, non-blocking, and takes the
// exclusive lock by which our port objects hold their devices; -1 when either
// fails. The port object and the free-port probe both open this way, so a port
// that one object holds fails the probe and every other opening.
int OpenLockedDevice(const std::string& path);

// The free-port probe: the device of COMn opens as above. It is closed again
// at once.
bool ProbeComPort(int port);

} // namespace platform
