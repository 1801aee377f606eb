#pragma once

#include "peers/LocalStandIn.h"

#include <map>

namespace peers {

// Our own LCD keypad on the local port, in the panel's place. It holds a
// 2048-byte memory, takes no access code, and answers:
//   0x00 identify, sub-command s  s, then its text for s; for s = 10 two bytes
//                                 0 before the text
//   0x01 end of identify          code and checksum
//   0x02 read 1, 0x04 read 16     address echoed, then the data (frame position 4 on)
//   0x03 write 1, 0x05 write 16   code and checksum
// It stays silent to any other request and to a transfer that would run past
// its memory.
class KeypadStandIn final : public LocalStandIn {
public:
    static constexpr int MemorySize = 2048;

    explicit KeypadStandIn(int lineSpeed = 4800);
    ~KeypadStandIn() override;

    // The text that answers identify sub-command 0, 6 or 10.
    std::string IdText(std::uint8_t subCommand) const;
    void SetIdText(std::uint8_t subCommand, const std::string& text);

private:
    void Decode(Request& request) const override;
    std::optional<std::vector<std::uint8_t>> Answer(const Request& request) override;

    std::map<std::uint8_t, std::string> Texts = {{0, "VELOR LCD"}, {6, " KPD"}, {10, " v1.0"}};
};

} // namespace peers
