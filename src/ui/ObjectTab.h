#pragma once

#include "platform/qt/LazyPage.h"

#include <array>

class QLineEdit;

// The top tab "Objekt": the thirteen premises texts. They live only in these
// edit boxes and in configuration files. The boxes are made when the tab is
// first shown or its texts are first asked for.
class ObjectTab : public TLazyPage {
    Q_OBJECT
public:
    explicit ObjectTab(QWidget* parent);

    static constexpr int TextCount = 13;
    static constexpr int MaxTextLength = 255;

    // Edit2 .. Edit14, premises text 1 .. 13
    const std::array<QLineEdit*, TextCount>& Texts();

private:
    void BuildControls() override;

    std::array<QLineEdit*, TextCount> texts_{};
};
