#pragma once

// Texts of the dialog that edits a 16-sign number or code of the phone-line page.
namespace txt {

struct PhoneNumberTexts {
    const char* CancelBtn;
    const char* NumberCaption;   // a number the panel or the PC modem dials
    const char* CodeCaption;     // the remote access code
    // Label1..Label5: what the special signs mean
    const char* PanelLegend[5];  // a number the panel dials
    const char* ModemLegend[5];  // the panel's own number, dialled by the PC modem
};

const PhoneNumberTexts& phoneNumberTexts();

} // namespace txt
