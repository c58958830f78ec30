#include "ui/guides/MainHomeView.h"

#include "ui/shell/Chrome.h"

MainHomeView::MainHomeView() {
    setTitle(QStringLiteral("Wood Stove Trouble Shooting"));
    Chrome::standard(this);
}
