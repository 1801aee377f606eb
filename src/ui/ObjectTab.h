#pragma once

#include <QWidget>

#include <array>

class QLineEdit;

// The top tab "Objekt": the thirteen premises texts. They live only in these
// edit boxes and in configuration files.
class ObjectTab : public QWidget {
    Q_OBJECT
public:
    explicit ObjectTab(QWidget* parent);

    static constexpr int TextCount = 13;
    static constexpr int MaxTextLength = 255;

    // Edit2 .. Edit14, premises text 1 .. 13
    std::array<QLineEdit*, TextCount> Texts;
};
