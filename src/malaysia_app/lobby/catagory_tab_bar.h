#pragma once
// The lobby's hall bar: one tab per hall of the site, all of one width, each with the picture
// and the title of its hall kind (my_type_util), the chosen one lit by a glow in the theme's
// colour. A tap reports the hall; which tab shows as chosen is the lobby's to say
// (setSelectedPosition), once the hall's games are there to show.

#include "kit/tappable.h"
#include "model/game_catagory.h"

#include <QImage>
#include <QList>
#include <QWidget>
#include <optional>

namespace kit {
class OutlinedText;
}

class CatagoryTabBar : public kit::Tappable<QWidget> {
    Q_OBJECT
public:
    explicit CatagoryTabBar(QWidget* parent = nullptr);

    void setHalls(QList<GameHall> halls);
    const QList<GameHall>& halls() const { return halls_; }
    void setSelectedPosition(int position);
    int selectedPosition() const { return selected_; }

    // Where the tab of a hall is, in the bar.
    QRect tabRect(int position) const;
    // The label of a tab.
    kit::OutlinedText* label(int position) const { return labels_.value(position); }

    QSize sizeHint() const override;

signals:
    void hallChosen(qint64 hallId);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int tabAt(const QPoint& point) const;
    QRect pictureRect(int position) const;
    QPainterPath highlightShape(int position) const;
    void placeLabels();
    void paintGlow(QPainter& painter);

    QList<GameHall> halls_;
    QList<std::optional<TopGameCatagory>> looks_;
    QList<kit::OutlinedText*> labels_;
    int selected_ = 0;
    QImage glow_;  // the chosen tab's glow, made again when the tab or the size changes
    QPointF glowOrigin_;
    QString glowKey_;
};
