/*
 * Converts between controls and the bytes of CfgImage for the binding classes. Each filler and
 * writer first asks its address function and does nothing when it yields none. Values run high
 * byte first over as many bytes as the binding covers, and a writer runs its callback after
 * storing.
 */
#include "ui/editor/Bindings.h"

#include "config/CfgImage.h"
#include "platform/qt/SpinEdit.h"

#include <QCheckBox>
#include <QString>

int FieldValue(const TSpinEdit& field)
{
    return field.IsEmpty() ? field.MinValue() : field.Value();
}

char TypedSign(const QString& text)
{
    if (text.isEmpty())
        return '0';
    const char16_t c = text.front().unicode();
    // A character below 0x80 is returned as its own byte; for example 'é' (0xE9) gives NUL.
    return c < 0x80 ? char(c) : '\0';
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
    : SpinByte(field, std::move(at), std::move(stored), 1)
{
}

SpinByte::SpinByte(TSpinEdit* field, ImageAddress at, Stored stored, int bytes)
    : QObject(field)
    , field_(field)
    , at_(std::move(at))
    , stored_(std::move(stored))
    , bytes_(bytes)
{
    connect(field_, &TSpinEdit::Change, this, &SpinByte::Store);
}

void SpinByte::Fill()
{
    const auto at = at_();
    if (!at)
        return;
    int value = 0;
    for (int i = 0; i < bytes_; ++i)
        value = value << 8 | CfgImage[*at + i];
    field_->SetValue(value);
}

void SpinByte::Store()
{
    const auto at = at_();
    if (!at)
        return;
    const bool empty = field_->IsEmpty();
    const int value = FieldValue(*field_);
    for (int i = 0; i < bytes_; ++i)
        CfgImage[*at + i] = std::uint8_t(value >> 8 * (bytes_ - 1 - i));
    if (stored_)
        stored_(value, empty);
}

BitBoxes::BitBoxes(std::span<QCheckBox* const> boxes, ImageAddress at, Stored stored)
    : QObject(boxes.front())
    , boxes_(boxes.begin(), boxes.end())
    , at_(std::move(at))
    , stored_(std::move(stored))
{
    for (QCheckBox* box : boxes_)
        connect(box, &QCheckBox::toggled, this, &BitBoxes::Store);
}

void BitBoxes::Fill()
{
    const auto at = at_();
    if (!at)
        return;
    std::uint32_t bits = 0;
    for (int i = 0; i < Bytes(); ++i)
        bits = bits << 8 | CfgImage[*at + i];
    // Store returns at once while this is set, because each box that changes emits toggled.
    filling_ = true;
    ShowBits(boxes_, bits);
    filling_ = false;
}

void BitBoxes::Store()
{
    const auto at = at_();
    if (filling_ || !at)
        return;
    const std::uint32_t bits = ComposeBits(boxes_);
    for (int i = 0; i < Bytes(); ++i)
        CfgImage[*at + i] = std::uint8_t(bits >> 8 * (Bytes() - 1 - i));
    if (stored_)
        stored_();
}
