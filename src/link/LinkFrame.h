#pragma once

#include "link/LineClock.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The frame of the local link to the panel or an LCD keypad:
//   0: command code (a request has bit 7 set, a reply has it clear)
//   1: n, the number of payload bytes
//   2..n+1: payload, values of more than one byte high byte first
//   n+2: checksum, 0xFF xor the XOR of every byte before it
// One request template per command code, 0x00..0x1C and 0x51..0x60: the code
// byte, n and n placeholder payload bytes. The processes overwrite every
// payload field they use, so only the codes and counts reach the wire as they
// stand here.
struct CommandTemplate {
    std::uint8_t code;
    std::vector<std::uint8_t> payload;
};
extern const std::array<CommandTemplate, 45> CommandTemplates;

// The template of a command code; codes outside the table have none.
const CommandTemplate* FindTemplate(std::uint8_t code);

std::uint8_t FrameChecksum(const std::uint8_t* bytes, int count);

// "TxD = ^86^00": every byte of a request but its checksum.
std::string TxLogLine(const std::uint8_t* frame, int length);
// "RxD = _06_03_41_42_43": every byte of a delivery but the last.
std::string RxLogLine(const std::uint8_t* data, int count);

// The request being sent and the last delivery received.
struct LinkFrames {
    // code, n, payload and, once sent, the checksum
    std::array<std::uint8_t, 2 + 255 + 1> TxFrame{};
    int TxLength = 0; // 2 + n, without the checksum
    std::vector<std::uint8_t> RxFrame;
    std::uint8_t RxReady = 0;
    // When the port took the first byte of the reply in RxFrame.
    LineTime RxBegan{};

    // Copies the template of a code into TxFrame.
    void LoadTemplate(std::uint8_t code);
    // A two-byte value at a request position, high byte first.
    void PutWord(int position, int value);
    int WordAt(int position) const;
    // Sets bit 7 of the code and appends the checksum; the request is then
    // the TxLength + 1 bytes of TxFrame.
    void Complete();

    // The delivery holds a whole reply with this code and a good checksum.
    bool CheckReply(std::uint8_t code) const;
    // The reply's own payload reaches this frame position; bytes after the
    // checksum do not count.
    bool ReplyReaches(int position) const;
};
