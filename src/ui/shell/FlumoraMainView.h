#pragma once

#include "platform/view/Assets.h"
#include "platform/view/View.h"

class QLabel;

// The main menu, the app's first screen: the six areas of the app and the version label.
class FlumoraMainView : public View {
    Q_OBJECT
public:
    FlumoraMainView();
    void creationComplete() override;

    // "Version: " + number + "-" + label; without a label, the number alone.
    static QString versionText(const QString& number, const QString& label);
    // The pictures the menu shows, so that they can be loaded ahead of it.
    static QList<AssetRequest> pictures();

private:
    void btnReferences_clickHandler();
    void btnGuides_clickHandler();
    void btnDiagrams_clickHandler();
    void btnPhones_clickHandler();
    void btnCalc_clickHandler();
    void btnInspections_clickHandler();

    QLabel* m_version;
};
