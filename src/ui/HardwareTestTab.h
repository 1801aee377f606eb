#pragma once

#include "link/HardwareTest.h"

#include "platform/qt/LazyPage.h"

#include <QStringList>

#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TBitCheckBox;
struct LocalLinkState;

// The top tab " Test Ústredne ": the panel's hardware test, with the log of
// the local link's requests and replies above it. Its controls are made
// when it is first shown or first asked for a test box or result.
class HardwareTestTab : public TLazyPage {
    Q_OBJECT
public:
    HardwareTestTab(QWidget* parent, LocalLinkState& link);

    // The link log. Every request of every mode is logged, also while the
    // page is hidden; the memo takes the lines only while it is shown.
    int LogLineCount() const { return int(log_.size()); }
    void ClearLog();
    void AddLogLine(const QString& line);
    const QStringList& LogLines() const { return log_; }

    // what the engine reads and shows, by the test's place in HardwareTestSteps
    bool TestBoxChecked(std::size_t test);
    void ShowTestResult(std::size_t test, const QString& text);
    void EndTestRun();
    // A mode command has ended the run under way.
    void RunStoppedByMode();

    void Button6Click();
    void Button7Click();
    void Button8Click();

    QPlainTextEdit* Memo2 = nullptr;
    std::array<TBitCheckBox*, HardwareTestSteps.size()> Boxes{};
    std::array<QLabel*, HardwareTestSteps.size()> Results{};
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls() override;
    void BuildTests();
    void CheckAll(bool checked);

    LocalLinkState& link_;
    QStringList log_;
    // lines of log_ the memo holds; -1 when the memo still holds lines that
    // were cleared while it was hidden
    int shown_ = 0;
};
