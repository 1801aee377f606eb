#include "ui/editor/Bindings.h"

#include "config/CfgImage.h"
#include "platform/qt/SpinEdit.h"

#include <QCheckBox>

int FieldValue(const TSpinEdit& field)
{
    return field.IsEmpty() ? field.MinValue() : field.Value();
}

std::uint32_t ComposeBits(std::span<QCheckBox* const> boxes)
{
    std::uint32_t bits = 0;
    for (QCheckBox* box : boxes)
        bits = bits << 1 | (box->isChecked() ? 1 : 0);
    return bits;
}

void ShowBits(std::span<QCheckBox* const> boxes, std::uint32_t bits)
{
    const std::size_t n = boxes.size();
    for (std::size_t i = 0; i < n; ++i)
        boxes[i]->setChecked(bits >> (n - 1 - i) & 1);
}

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
    const int value = FieldValue(*field_);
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

void BitBoxes::Fill() { ShowBits(boxes_, CfgImage[at_()]); }

void BitBoxes::Store() { CfgImage[at_()] = std::uint8_t(ComposeBits(boxes_)); }
