#pragma once

#include "platform/view/View.h"

#include <memory>

class DropDownList;
class ItemList;
class OilChartStore;
class QLabel;

// Oil Lining Charts: the chart value of every liner size for a vent height, lateral length and
// steady-state efficiency, looked up as soon as all three are chosen.
class oilLiningCharts : public View {
    Q_OBJECT
public:
    oilLiningCharts();
    ~oilLiningCharts() override;

    void creationComplete() override;
    void activate() override;
    void deactivate() override;

    void openDB();
    void closeDB();
    void sse_changeHandler();
    void openEfficiency_clickHandler();

private:
    DropDownList* m_cmboHeight;
    DropDownList* m_cmboLateral;
    DropDownList* m_cmboSse;
    ItemList* m_li;
    QLabel* m_note;
    std::unique_ptr<OilChartStore> m_store;
};
