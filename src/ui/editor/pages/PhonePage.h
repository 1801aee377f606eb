#pragma once

#include "ui/editor/EditorPage.h"

class TExtPageControl;

// The telephone line page: its sub-pages set the item selector themselves.
class PhonePage : public EditorPage {
    Q_OBJECT
public:
    explicit PhonePage(ConfigEditor& editor);
    void Fill() override { ExtPageControl4Change(); }

    TExtPageControl* ExtPageControl4;
    QWidget* LineOptions;
    QWidget* LineVoiceCall;
    QWidget* LineDataCall;
    QWidget* LinePhoneNumber;
    QWidget* LineDataCodes;
    QWidget* LineModem;

private:
    void ExtPageControl4Change();
};
