#pragma once

#include "ui/editor/EditorPage.h"

class QPushButton;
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

    // The controls below the tab strip, shared by every sub-tab.
    QWidget* Panel2;
    // The modem link's read, write and clock processes, shown on LineModem.
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn15;

private:
    void ExtPageControl4Change();
};
