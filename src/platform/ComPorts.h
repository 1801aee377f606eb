#pragma once

#include <string>

namespace platform {

// The device behind "COMn": <Windows directory>/dosdevices/comN when that link
// exists, else /dev/ttyS(N-1).
std::string ComDevicePath(int port);

// The free-port probe: the device of COMn can be opened for reading and
// writing and nobody holds it (our own port objects lock the devices they
// hold). The device is closed again at once.
bool ProbeComPort(int port);

} // namespace platform
