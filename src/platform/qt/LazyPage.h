#pragma once

#include <QWidget>

// A page of a page control that makes its controls when it is first needed:
// when it is first shown, or when its owner asks for it with Build(). A
// program with many pages is then up without building the pages nobody
// opens. Until it is built a page is an empty widget with its name.
class TLazyPage : public QWidget {
    Q_OBJECT
public:
    explicit TLazyPage(QWidget* parent = nullptr);

    // Makes the page's controls, once; a page that is on screen shows them.
    void Build();
    bool Built() const { return built_; }

protected:
    // Makes the page's controls; called once, by Build.
    virtual void BuildControls() = 0;
    // Called after the controls were made.
    virtual void ControlsBuilt() {}

    // A page can come on screen without its owner asking for it (its page
    // control moves off a page that is hidden), so the first show builds it.
    void showEvent(QShowEvent* event) override;

private:
    bool built_ = false;
};
