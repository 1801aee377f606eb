#pragma once

#include "ui/editor/EditorPage.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BitBoxes;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class SpinByte;
class TExtPageControl;
class TSpinEdit;
struct PhoneEdit;

namespace platform {
class IniFile;
}

// The telephone-line page: the dialler's options, the eight voice and eight
// data numbers, the monitoring-station reporting and the PC side of the modem
// link. Its six sub-tabs own no controls: one set of controls below the tab
// strip serves them all, and each fill hides and clears that set, then shows,
// captions and fills what the active sub-tab needs. So every writer first asks
// which sub-tab the controls show and stores that sub-tab's byte or setting.
class PhonePage : public EditorPage {
    Q_OBJECT
public:
    explicit PhonePage(ConfigEditor& editor);
    ~PhonePage() override;
    void Fill() override { ExtPageControl4Change(); }

    // Fills the active sub-tab from the image and the settings file.
    void ExtPageControl4Change();
    void HidePhoneControls();
    // Whether the event tree's selection is an event, not a group.
    bool IsEventNodeSelected() const;

    TExtPageControl* ExtPageControl4;
    QWidget* LineOptions;
    QWidget* LineVoiceCall;
    QWidget* LineDataCall;
    QWidget* LinePhoneNumber;
    QWidget* LineDataCodes;
    QWidget* LineModem;

    // The controls below the tab strip, shared by every sub-tab.
    QWidget* Panel2;
    QGroupBox* L1;
    QTreeWidget* TreeView1;
    QComboBox* ComboBox7;
    // The modem link's read, write and clock processes, shown on LineModem.
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn15;

    enum SubTab { Options, VoiceCall, DataCall, PhoneNumber, DataCodes, Modem };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls() override;
    struct FieldUse;
    static const std::vector<FieldUse>& FieldsOf(SubTab tab);
    const FieldUse* UseOf(int field) const;
    std::optional<int> FieldByte(int field) const;
    std::optional<int> OptionByte() const;
    int SelectedGroup() const;
    int SelectedEvent() const;
    int SelectedCodeByte() const;

    void BuildEventTree();
    void ShowSelector(bool shown);
    void ShowFields();
    void ShowField(const FieldUse& use);
    void ShowValueLabel(int field, int stored);
    void ShowNumberLabel(int number, const char* caption, const std::string& text, int x, int y);
    void ShowOptionGroup(const QString& caption, const std::array<QString, 8>& bits);
    void CaptionOptionGroup(const QString& caption, const std::array<QString, 8>& bits);
    void ShowObjectId();
    void ShowEventCodes();
    void ShowEventCode();
    void ShowModem();
    void ShowModemList();
    void SetTabOrder(std::initializer_list<QWidget*> order);

    // The writers: each acts for the sub-tab the controls show.
    void SpinEditChange(int field);
    void SettingChange(int field);
    void DigitBoxChange(int box);
    void ComboBox7Change();
    void TreeView1Change();

    // The openers of the number dialog.
    void Label83Click();
    void Label84Click();
    void OpenNumberDialog(const PhoneEdit& edit);

    // The settings file: a fill reads it once and writes it back in one
    // rewrite when it ends, a change writes its one key. A write that fails is
    // reported once, when the fill or the change ends; the page goes on either
    // way.
    struct SettingsBatch;
    platform::IniFile& FillSettings();
    int CheckedSetting(const FieldUse& use);
    void WriteSetting(const char* section, const char* key, const std::string& value);
    void FinishFillSettings();
    void ReportSettingsError();

    int Number() const;
    QLabel* Label(int number) const { return labels_[number - 68]; }
    TSpinEdit* Field(int field) const { return fields_[field - 20]; }
    QLabel* CaptionLabel(int field) const;
    QLabel* ValueLabel(int field) const;

    std::array<TSpinEdit*, 8> fields_;   // SpinEdit20..SpinEdit27
    std::array<SpinByte*, 8> bytes_;     // their image bytes, by the sub-tab shown
    std::array<QLabel*, 19> labels_;     // Label68..Label86
    std::array<QCheckBox*, 8> l1Boxes_;  // L1_1..L1_8
    BitBoxes* options_;                  // L1_Change
    std::array<QComboBox*, 4> digits_;   // ComboBox3..ComboBox6
    std::vector<std::string> modemNames_; // ComboBox7's entries as the settings file holds them
    // The sub-tab and number the controls were last filled for: while the
    // user switches to another, a field left on the way out stores into its
    // own byte.
    SubTab panelTab_ = Options;
    int panelNumber_ = 1;
    int filling_ = 0;
    std::unique_ptr<SettingsBatch> fillSettings_;
    std::string settingsError_;
};
