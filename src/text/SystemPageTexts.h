#pragma once

// Texts of the editor's System page.
namespace txt {

struct SystemPageTexts {
    const char* OptionsGroup;
    const char* Options[8]; // CheckBox17..CheckBox24, bit 7 first
    const char* Label34;    // the installer access code of the links
    const char* Label32;    // INSTALL code
    const char* Label33;    // MASTER code
};

const SystemPageTexts& systemPageTexts();

} // namespace txt
