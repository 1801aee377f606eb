#pragma once

#include "support/ScriptedBoxes.h"
#include "support/TempWinDir.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class ConfigEditor;
class TExtPageControl;
class TForm1;
class QCheckBox;
class TSpinEdit;

// A started main window in a Windows directory of its own, with every message
// box recorded and answered as `boxes` scripts it.
class FormFixture {
public:
    FormFixture();
    ~FormFixture();

    TForm1& form() { return *form_; }
    ConfigEditor& editor();

    // Shows an editor page (by its component name) at an item of the selector.
    void show(const QString& page, int item = 1);

    template <class T> T* find(const QString& name) const;
    TSpinEdit* spin(const QString& name) const;
    QCheckBox* box(const QString& name) const;

    ScriptedBoxes boxes;

private:
    QObject* findObject(const QString& name) const;

    TempWinDir dir_;
    std::unique_ptr<TForm1> form_;
};

template <class T> T* FormFixture::find(const QString& name) const
{
    return qobject_cast<T*>(findObject(name));
}

// The component names of the pages a page control shows, in tab order.
QStringList VisibleTabs(TExtPageControl* tabs);

// A copy of the whole image, to compare the image with later.
using ImageCopy = std::vector<std::uint8_t>;
ImageCopy CopyOfImage();

// The bytes of the image that changed since the copy: offset -> (before, after).
using ImageChanges = std::map<int, std::pair<std::uint8_t, std::uint8_t>>;
ImageChanges ChangesSince(const ImageCopy& before);

// Shows the page at every item of its selector (or once when it has none) and
// returns what that did to the image.
ImageChanges SweepPage(FormFixture& fixture, const QString& page);
