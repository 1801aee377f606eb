#pragma once

// Texts of the editor's GPRS page and of the APN editor, with the two things
// the editions lay out differently: the name of the flag group box and the
// tab order of its boxes.
namespace txt {

struct GprsPageTexts {
    // a connection record
    const char* Label183; // IP address
    const char* Label186; // station number
    const char* Label187; // object number
    const char* Label184; // source port
    const char* Label185; // destination port
    const char* FlagGroup;
    const char* FlagGroupName;  // component name of the flag group box
    const char* Flags[8];       // GPRS_1 .. GPRS_8, bit 7 first
    int FlagTabOrder[8];        // box numbers in tab order

    // the four global bytes
    const char* Label188; // ISP connection test
    const char* Label189; // periodic test with the station
    const char* Label198; // repeats of an unconfirmed message
    const char* Label200; // ISP restart
    const char* Minutes;
    const char* TwelveHours; // a test interval of 0
    const char* Times;

    // the four strings
    const char* Label181; // APN name
    const char* Label182; // APN password
    const char* Label202; // user name
    const char* Label203; // user password

    const char* ModemList[5]; // GPRS_ModemSupportListBox

    // TEditorAPN: its caption by string, and for any other index
    const char* EditorCaptions[4];
    const char* EditorCaption;
    const char* Cancel;
    const char* Delete;
    const char* Save;
};

const GprsPageTexts& gprsPageTexts();

} // namespace txt
