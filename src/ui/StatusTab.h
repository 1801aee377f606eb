#pragma once

#include "link/StatusView.h"

#include "platform/qt/LazyPage.h"

#include <array>

class QCheckBox;
class QLabel;
class TShape;

// The top tab " Stav ": the panel's live state as the status view polls it,
// partitions, zones, troubles and outputs. It only paints what the engine
// decoded. Its controls are made when it is first shown or painted.
class StatusTab : public TLazyPage {
    Q_OBJECT
public:
    explicit StatusTab(QWidget* parent);

    void Paint(const StatusPaint& paint);

    std::array<TShape*, StatusPartitions> State_Part{};
    std::array<QLabel*, StatusPartitions> State_LabelPart{};
    std::array<TShape*, StatusZones> State_Zone{};
    std::array<QCheckBox*, TroubleBoxCount> Troubles{};
    std::array<TShape*, StatusOutputs> State_Out{};

private:
    void BuildControls() override;
    void BuildPartitions();
    void BuildZones();
    void BuildTroubles();
    void BuildOutputs();
};
