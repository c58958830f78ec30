#pragma once

#include <QLabel>
#include <QPixmap>

// A chart picture that comes with the app, drawn smoothed at a share of the width it is given and
// at the height that keeps its proportions.
class ChartPicture : public QLabel {
    Q_OBJECT
public:
    ChartPicture(const QString& assetPath, double widthShare = 1.0);

    void setWidthShare(double share);
    double widthShare() const { return m_share; }
    // The size the picture is drawn at.
    QSize drawnSize() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {1, 1}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();

    QPixmap m_source;
    double m_share;
};
