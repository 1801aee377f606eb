#include "ui/editor/Bindings.h"

#include "config/CfgImage.h"
#include "platform/qt/SpinEdit.h"

#include <QCheckBox>

SpinByte::SpinByte(TSpinEdit* field, ImageAddress at, Stored stored)
    : QObject(field)
    , field_(field)
    , at_(std::move(at))
    , stored_(std::move(stored))
{
    connect(field_, &TSpinEdit::Change, this, &SpinByte::Store);
}

void SpinByte::Fill() { field_->SetValue(CfgImage[at_()]); }

void SpinByte::Store()
{
    const bool empty = field_->IsEmpty();
    const int value = empty ? field_->MinValue() : field_->Value();
    CfgImage[at_()] = std::uint8_t(value);
    if (stored_)
        stored_(value, empty);
}

BitBoxes::BitBoxes(std::array<QCheckBox*, 8> boxes, ImageAddress at)
    : QObject(boxes[0])
    , boxes_(boxes)
    , at_(std::move(at))
{
    for (QCheckBox* box : boxes_)
        connect(box, &QCheckBox::toggled, this, &BitBoxes::Store);
}

std::uint8_t BitBoxes::Composed() const
{
    std::uint8_t bits = 0;
    for (int i = 0; i < 8; ++i)
        if (boxes_[i]->isChecked())
            bits |= std::uint8_t(0x80 >> i);
    return bits;
}

void BitBoxes::Show(std::uint8_t bits)
{
    for (int i = 0; i < 8; ++i)
        boxes_[i]->setChecked(bits & (0x80 >> i));
}

void BitBoxes::Fill() { Show(CfgImage[at_()]); }

void BitBoxes::Store() { CfgImage[at_()] = Composed(); }
