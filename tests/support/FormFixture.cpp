/*
 * Builds a main window for editor tests behind a volume-serial hook that reports no disk, and
 * finds its controls by object name, building every lazy page when a name is not found. Free
 * helpers copy the configuration image, compare it byte by byte, and show a page at each selector
 * item to record what that writes to the image.
 */
#include "support/FormFixture.h"

#include "config/CfgImage.h"
#include "platform/VolumeSerial.h"
#include "platform/qt/ExtPageControl.h"
#include "platform/qt/LazyPage.h"
#include "platform/qt/SpinEdit.h"
#include "ui/MainWindow.h"
#include "ui/editor/ConfigEditor.h"
#include "ui/editor/EditorPage.h"

#include <QCheckBox>

#include <cstring>
#include <stdexcept>
#include <vector>

FormFixture::FormFixture()
{
    // a PC without a fixed disk: the log-in at the window's first activation
    // says that coded files are off and asks for no password
    platform::SetVolumeSerialHook([] { return std::optional<std::uint32_t>(); });
    form_ = std::make_unique<TForm1>();
}

FormFixture::~FormFixture()
{
    // The window goes before the hook is cleared, so nothing it does while closing reads the real
    // volume serial; dir_ and boxes outlive it, being members declared before form_.
    form_.reset();
    platform::SetVolumeSerialHook({});
}

ConfigEditor& FormFixture::editor() { return *form_->TabSheet4; }

void FormFixture::show(const QString& page, int item)
{
    editor().ShowPage(page);
    // If another page is active after ShowPage, the test fails here rather than checking the wrong
    // page.
    if (editor().ActivePage()->objectName() != page)
        throw std::runtime_error("page not shown: " + page.toStdString());
    editor().SpinEdit1->SetValue(item);
    editor().ExtPageControl2Change();
}

QObject* FormFixture::findObject(const QString& name) const
{
    QObject* found = form_->findChild<QObject*>(name);
    if (!found) {
        // a control of a page that has not been opened yet: pages make
        // their controls when first needed
        for (TLazyPage* page : form_->findChildren<TLazyPage*>())
            page->Build();
        found = form_->findChild<QObject*>(name);
    }
    if (!found)
        throw std::runtime_error("no component " + name.toStdString());
    return found;
}

TSpinEdit* FormFixture::spin(const QString& name) const { return find<TSpinEdit>(name); }

QCheckBox* FormFixture::box(const QString& name) const { return find<QCheckBox>(name); }

QStringList VisibleTabs(TExtPageControl* tabs)
{
    QStringList names;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i))
            names << tabs->widget(i)->objectName();
    return names;
}

ImageCopy CopyOfImage() { return {CfgImage, CfgImage + mm::ImageSize}; }

ImageChanges ChangesSince(const ImageCopy& before)
{
    ImageChanges changes;
    for (int i = 0; i < mm::ImageSize; ++i)
        if (before[i] != CfgImage[i])
            changes[i] = {before[i], CfgImage[i]};
    return changes;
}

ImageChanges SweepPage(FormFixture& fixture, const QString& page)
{
    const ImageCopy before = CopyOfImage();
    fixture.editor().ShowPage(page);
    const int items = fixture.editor().ActivePage()->ItemCount();
    // A page with no selector items is still shown once, at item 1; one with 3 items is shown at
    // 1, 2 and 3.
    for (int item = 1; item <= std::max(items, 1); ++item)
        fixture.show(page, item);
    return ChangesSince(before);
}
